# Sensor conversions and bar-data evaluations.
set(sources
    # Sensor conversions.
    kessasensorutilsbase.h
    kessasensorutilsbase.cpp
    kessasensorutils.h
    kessasensorutils.cpp

    # Bar-data evaluations: runout, bar-to-bar maximum and low point.
    kessabardataprocessor.h
    kessabardataprocessor.cpp
    kessabartirprocessor.h
    kessabartirprocessor.cpp
    kessamaxbtbprocessor.h
    kessamaxbtbprocessor.cpp
    kessalowpointprocessor.h
    kessalowpointprocessor.cpp
)
