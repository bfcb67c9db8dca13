# Start-up, windows, views and printing (part of kessa14-pc-lib).
set(sources
    kessapcsettings.h
    kessalocaleunits.cpp
    kessalocaleunits.h
    kessapcabout.h
    kessapcabout.cpp
    kessapcabout.ui
    resources/kessa14pc.qrc
)
