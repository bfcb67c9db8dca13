# Sensor conversions and bar-data evaluations (part of kessawidgets).
set(sources
    # The process-wide sensor conversions.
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
