# Start-up, windows, views and printing (part of kessa14-pc-lib).
set(sources
    kessapcsettings.h
    kessalocaleunits.cpp
    kessalocaleunits.h
)
