# Start-up, windows, views and printing (part of kessa14-pc-lib).
set(sources
    kessapcsettings.h
    kessalocaleunits.cpp
    kessalocaleunits.h
    kessapcabout.h
    kessapcabout.cpp
    kessapcabout.ui
    kessapcplotstyler.h
    kessapcplotstyler.cpp
    kessapcpolarstyler.h
    kessapcpolarstyler.cpp
    resources/kessa14pc.qrc
)
