# Measurement plots and table helpers (part of kessawidgets).
set(sources
    # Measurement plots: linear and polar plots, markers, stylers, scales, series adapters.
    kessaazimuthscaledraw.cpp kessaazimuthscaledraw.h
    kessaclassicplotstyler.cpp kessaclassicplotstyler.h
    kessaclassicpolarstyler.cpp kessaclassicpolarstyler.h
    kessacoordinatetext_p.h
    kessacurvepen_p.h
    kessalinearscaleengine.cpp kessalinearscaleengine.h
    kessamarkerstatisticwidget.cpp kessamarkerstatisticwidget.h
    kessamarkerstatisticwidget.ui
    kessaovrseriescount_p.h
    kessaovrseriesdata.cpp kessaovrseriesdata.h
    kessaovrserieshistogramdata.cpp kessaovrserieshistogramdata.h
    kessaplot.cpp kessaplot.h
    kessaplotcontextmenueventfilter.cpp kessaplotcontextmenueventfilter.h
    kessaplotpointpicker.cpp kessaplotpointpicker.h
    kessaplottracker.cpp kessaplottracker.h
    kessapolarazimuthscaleengine.cpp kessapolarazimuthscaleengine.h
    kessapolarmarkerhandler.cpp kessapolarmarkerhandler.h
    kessapolarplot.cpp kessapolarplot.h
    kessapolarplotcontextmenueventfilter.cpp kessapolarplotcontextmenueventfilter.h
    kessapolarradiusscaledraw.cpp kessapolarradiusscaledraw.h
    kessapolarradiusscaleengine.cpp kessapolarradiusscaleengine.h
    kessapolarroundscaledraw.cpp kessapolarroundscaledraw.h
    kessarotatableseriesdata.h
    kessaseriesbardata.cpp kessaseriesbardata.h
    kessaseriesrawdata.cpp kessaseriesrawdata.h
    kessatouchplotstyler.cpp kessatouchplotstyler.h
    kessatouchpolarstyler.cpp kessatouchpolarstyler.h

    # Table and file helpers: hierarchical header view, data-set folder dialog, icon provider.
    hierarchicalheaderview.h
    hierarchicalheaderview.cpp
    proxymodelwithheadermodels.h
    proxymodelwithheadermodels.cpp
    kessadatasetdialog.h
    kessadatasetdialog.cpp
    kessafileiconprovider.h
    kessafileiconprovider.cpp
)
