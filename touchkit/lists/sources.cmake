# Paged list and table views and the action list model.
set(sources
    fnwlistviewinterface.h
    fnwtableviewinterface.h
    fnwlistviewlogic.h
    fnwlistviewlogic.cpp
    fnwtableviewlogic.h
    fnwtableviewlogic.cpp
    fnwactionlistmodel.h
    fnwactionlistmodel.cpp
    fnwlistviewpalette_p.h
    fnwlistview.h
    fnwlistview.cpp
    fnwlistview.ui
    fnwsimplelistview.h
    fnwsimplelistview.cpp
    fnwsimplelistview.ui
)
