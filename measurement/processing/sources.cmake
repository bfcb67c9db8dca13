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

    # Raw-profile chain: sample sources, trigger and Butterworth filters, edge, bar and
    # segment detection, bar processing and VTIR.
    kessarawdatasource.h
    kessarawdatasource.cpp
    kessarawdatasourcecsvfile.h
    kessarawdatasourcecsvfile.cpp
    kessarawdatasourcebinaryfile.h
    kessarawdatasourcebinaryfile.cpp
    kessarawdatafilter.h
    kessarawdatafilter.cpp
    kessarawdatafilterwithouttrigger.h
    kessarawdatafilterwithouttrigger.cpp
    kessabutterworthfilter.h
    kessabutterworthfilter.cpp
    gaussiankernel1d.h
    gaussiankernel1d.cpp
    edgelist.h
    edgelist.cpp
    edgedetector.h
    edgedetector.cpp
    cannyedgedetector.h
    cannyedgedetector.cpp
    bar.h
    histogram.h
    histogram.cpp
    bardetector.h
    bardetector.cpp
    segmentdetector.h
    segmentdetector.cpp
    vtirvalue.h
    vtirvalue.cpp
    vtirprocessor.h
    vtirprocessor.cpp
    barprocessor.h
    barprocessor.cpp
)
