# Box synchronisation and the update check (part of kessa14-pc-lib).
set(sources
    syncdirection.h
    syncentry.h
    syncentry.cpp
    machineentry.h
    kessaboxdriveinfo.h
    kessaboxlog.h
    kessaboxlog.cpp
    kessapcboxsyncworker.h
    kessapcboxsyncworker.cpp
    kessapcboxsync.h
    kessapcboxsync.cpp
    kessapcboxsyncwidget.h
    kessapcboxsyncwidget.cpp
    kessapcboxsyncwidget.ui
)
