/*
 * Defines the class constants, taking the segment size from the sensor conversions.
 */
#include "kessameasurement.h"

const double KessaMeasurement::s_segmentSize = KessaSensorUtilsBase::segmentSize();
const double KessaMeasurement::s_rollerDiameter = 8.02;
