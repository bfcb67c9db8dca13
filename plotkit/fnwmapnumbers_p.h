#ifndef FNWMAPNUMBERS_P_H
#define FNWMAPNUMBERS_P_H

#include <qwt_scale_map.h>

// Shared by the linear and the polar bar curve; not part of the libraries' API.

// A map's scale and paint intervals into numbers (four of them); whether they
// alone decide where it maps. A map with a transformation does not count: the
// transformation may hold numbers of its own.
inline bool fnwLinearMapNumbers(const QwtScaleMap &map, double *numbers)
{
    numbers[0] = map.s1();
    numbers[1] = map.s2();
    numbers[2] = map.p1();
    numbers[3] = map.p2();
    return !map.transformation();
}

#endif // FNWMAPNUMBERS_P_H
