# qd-fenwacore (core services).
set(sources
    fnlocaleunits.h
    fnlocaleunits.cpp
    fncorelogging_p.h
    fncorelogging.cpp
    fnsettingobject_ro.h
    fnsettingvalue_p.h
    fnsettingobject.h
    fnsettingobject.cpp
    fnsettingsmanager.h
    fnsettingsmanager.cpp
    xmlnode.h
    xmlnode.cpp
    fnsettingsmanagerxml.h
    fnsettingsmanagerxml.cpp
)
