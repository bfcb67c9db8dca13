# Energy histograms of the touch kit: value store, plots, navigation and pages.
set(sources
    qwtpannerbase.h
    qwtpannerbase.cpp
    qwtplotmover.h
    qwtplotmover.cpp
    fnwhistogramdata.h
    fnwhistogramdata.cpp
    fnwcolumnsymbol.h
    fnwcolumnsymbol.cpp
    fnwhistogramlegenditem.h
    fnwhistogramlegenditem.cpp
    fnwhistogramlegend.h
    fnwhistogramlegend.cpp
    fnwhistogramseries.h
    fnwhistogramseries.cpp
)
