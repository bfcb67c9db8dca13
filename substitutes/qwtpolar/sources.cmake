# qwtpolar: our polar plot layer on Qwt.
set(sources
    qwt_polar.h
    qwt_polar_item.h
    qwt_polar_item.cpp
    qwt_polar_plot.h
    qwt_polar_plot.cpp
    qwt_polar_canvas.h
    qwt_polar_canvas.cpp
    qwt_polar_grid.h
    qwt_polar_grid.cpp
    qwt_polar_curve.h
    qwt_polar_curve.cpp
    qwt_polar_marker.h
    qwt_polar_marker.cpp
    qwt_polar_panner.h
    qwt_polar_panner.cpp
)
