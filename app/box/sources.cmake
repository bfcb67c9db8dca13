# Box synchronisation and the update check (part of kessa14-pc-lib).
set(sources
    kessaboxlog.h
    kessaboxlog.cpp
    kessaversionchecker.h
    kessaversionchecker.cpp
    kessaversionservice.h
    kessaupdatechecker.h
    kessaupdatechecker.cpp
)
