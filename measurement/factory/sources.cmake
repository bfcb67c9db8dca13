# The measurement factory (part of kessawidgets): it builds measurements from
# files, CSV samples and legacy recordings, so it alone sees model/, fileformat/
# and legacy/.
set(sources
    kessameasurementfactory.h kessameasurementfactory.cpp
)
