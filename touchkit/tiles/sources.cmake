# Status tiles, indicators and the kit's small utilities.
set(sources
    fnwutils.h
    fnwutils.cpp
)
