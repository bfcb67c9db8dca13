/*
 * Copies the alarm's fields from the message; one that is unset arrives as its protobuf default.
 */
#include "kessaalarmfrompb.h"

#include "kessa14fileformat.pb.h"

KessaAlarmFromPB::KessaAlarmFromPB(const Kessa14FileFormat::Alarm &message)
{
    threshold = message.threshold();
    enable = message.enable();
    triggered = message.triggered();
}
