# qd-fenwacore (core services).
set(sources
    fnlocaleunits.h
    fnlocaleunits.cpp
    fnservicelogging_p.h
    fnservicelogging.cpp
    fncore.h
    fncore.cpp
    fnnetwork.h
    fnnetwork.cpp
    fnversion.h
    fnsyncedtimer.h
    fnsyncedtimer.cpp
    fnretrytimer.h
    fnretrytimer.cpp
    fntimeoutmanagerbase.h
    fntimeoutmanagerbase.cpp
)
