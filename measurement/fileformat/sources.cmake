# The measurement file (part of kessawidgets); the messages come from protobuf.cmake.
set(sources
    kessa14fileformat.proto
    ${KESSA_PROTO_OUT}/kessa14fileformat.pb.h
    ${KESSA_PROTO_OUT}/kessa14fileformat.pb.cc

    kessafiletext.h kessafiletext.cpp
    kessanativefilename.h kessanativefilename.cpp
    kessapbfileaccess.h kessapbfileaccess.cpp
    kessaregularfile.h kessaregularfile.cpp
    kessasafefile.h kessasafefile.cpp
    kessafailurereason.h kessafailurereason.cpp

    # Writing: one class per message.
    kessapbalarm.h kessapbalarm.cpp
    kessapbbardata.h kessapbbardata.cpp
    kessapbbarsample.h kessapbbarsample.cpp
    kessapbcommutatordetails.h kessapbcommutatordetails.cpp
    kessapbdatetime.h kessapbdatetime.cpp
    kessapberrordata.h kessapberrordata.cpp
    kessapbfile.h kessapbfile.cpp
    kessapbgeneralinfo.h kessapbgeneralinfo.cpp
    kessapbinfoitem.h kessapbinfoitem.cpp
    kessapblinearcalibrationdata.h kessapblinearcalibrationdata.cpp
    kessapbmachinedetails.h kessapbmachinedetails.cpp
    kessapbmeasurement.h kessapbmeasurement.cpp
    kessapbrawdata.h kessapbrawdata.cpp
    kessapbshapedata.h kessapbshapedata.cpp
    kessapbslipringdetails.h kessapbslipringdetails.cpp
    kessapbtriggerdata.h kessapbtriggerdata.cpp
    kessapbuserdetails.h kessapbuserdetails.cpp
    kessapbversion.h kessapbversion.cpp
    kessapbvtirdata.h kessapbvtirdata.cpp

    # Reading: one class per model type.
    kessaalarmfrompb.h kessaalarmfrompb.cpp
    kessabardatafrompb.h kessabardatafrompb.cpp
    kessabarsamplefrompb.h kessabarsamplefrompb.cpp
    kessacommutatordetailsfrompb.h kessacommutatordetailsfrompb.cpp
    kessaerrordatafrompb.h kessaerrordatafrompb.cpp
    kessafilefrompb.h kessafilefrompb.cpp
    kessageneralinfofrompb.h kessageneralinfofrompb.cpp
    kessainfoitemfrompb.h kessainfoitemfrompb.cpp
    kessalinearcalibrationdatafrompb.h kessalinearcalibrationdatafrompb.cpp
    kessamachinedetailsfrompb.h kessamachinedetailsfrompb.cpp
    kessameasurementfrompb.h kessameasurementfrompb.cpp
    kessarawdatafrompb.h kessarawdatafrompb.cpp
    kessarepeatedcopy.h
    kessashapedatafrompb.h kessashapedatafrompb.cpp
    kessaslipringdetailsfrompb.h kessaslipringdetailsfrompb.cpp
    kessatriggerdatafrompb.h kessatriggerdatafrompb.cpp
    kessauserdetailsfrompb.h kessauserdetailsfrompb.cpp
    kessaversionfrompb.h kessaversionfrompb.cpp
    kessavtirdatafrompb.h kessavtirdatafrompb.cpp

    # Files, readers and writers.
    kessafilefactory.h kessafilefactory.cpp
    kessafilereader.h kessafilereader.cpp
    kessafileprotobufreader.h kessafileprotobufreader.cpp
    kessafilewriter.h kessafilewriter.cpp
    kessafileprotobufwriter.h kessafileprotobufwriter.cpp
    kessameasurementfilereader.h kessameasurementfilereader.cpp
    kessameasurementprotobufreader.h kessameasurementprotobufreader.cpp
    kessameasurementfilewriter.h kessameasurementfilewriter.cpp
    kessameasurementprotobufwriter.h kessameasurementprotobufwriter.cpp

    # Round-trip self-check.
    kessafileiounittest.h kessafileiounittest.cpp
)
