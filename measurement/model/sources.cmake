# The measurement model (part of kessawidgets).
set(sources
    # The measurement model: plain classes defined in their headers, so that the
    # program can compile them too; only the class constants and the bars' heap
    # blocks live in the library.
    kessaalarm.h
    kessabardata.h
    kessabarsample.h
    kessabarsample.cpp
    kessacommutatordetails.h
    kessaerrordata.h
    kessafile.h
    kessageneralinfo.h
    kessainfoitem.h
    kessalinearcalibrationdata.h
    kessamachinedetails.h
    kessameasurement.h
    kessameasurement.cpp
    kessarawdata.h
    kessashapedata.h
    kessaslipringdetails.h
    kessatriggerdata.h
    kessauserdetails.h
    kessaversion.h
    kessavtirdata.h
    kessasensorutilsbase.h
    kessasensorutilsbase.cpp

    # The observed measurement and CSV raw samples.
    kessacsvmeasurement.h kessacsvmeasurement.cpp
    kessameasurementfromcsv.h kessameasurementfromcsv.cpp
    kessaobservedmeasurement.h kessaobservedmeasurement.cpp
)
