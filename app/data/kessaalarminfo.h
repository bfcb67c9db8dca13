#ifndef KESSAALARMINFO_H
#define KESSAALARMINFO_H

#include <QString>

#include <kessainfoitem.h>

// A stored result or error item ready for display: its bar range as shown, its
// value in the current profile-height unit and the difference of its end bars.
class KessaAlarmInfo
{
public:
    KessaInfoItem::Type type = KessaInfoItem::TYPE_UNKNOWN;
    unsigned int firstBar = 0;
    unsigned int length = 0;
    unsigned int lastBar = 0;
    int value = 0;
    bool hasSamplePosition = false;
    unsigned int samplePosition = 0;
    bool hasSampleLength = false;
    unsigned int sampleLength = 0;
    double displayValue = 0.0;
    QString valueText;
    double barDifference = 0.0;
    QString barDifferenceText;
};

#endif // KESSAALARMINFO_H
