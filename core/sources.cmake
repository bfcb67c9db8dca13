# qd-fenwacore (core services).
set(sources
    fnlocaleunits.h
    fnlocaleunits.cpp
)
