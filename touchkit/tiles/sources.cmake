# Status tiles, indicators and the kit's small utilities.
set(sources
    fnwutils.h
    fnwutils.cpp
    fnwthreestars.h
    fnwthreestars.cpp
    fnwbarindicator.h
    fnwbarindicator.cpp
    fnwanimatedarrows.h
    fnwanimatedarrows.cpp
    fnwanimatedarrows.ui
    fnwcurrentstatuswidget.h
    fnwcurrentstatuswidget.cpp
    fnwcurrentstatuswidget.ui
)
