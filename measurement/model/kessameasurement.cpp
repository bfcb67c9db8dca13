#include "kessameasurement.h"

const double KessaMeasurement::s_segmentSize = 0.9690605031457746;
const double KessaMeasurement::s_rollerDiameter = 8.02;
