/*
 * Supplies the default constructor of the error record.
 */
#include "fnerror.h"

Error::Error() = default;
