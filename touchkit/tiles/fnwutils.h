#ifndef FNWUTILS_H
#define FNWUTILS_H

#include "qdfenwawidgets_export.h"

#include <QObject>
#include <QString>

// The kit's version texts, power formatting and flow-to-speed mapping.
class QD_FENWAWIDGETS_EXPORT FNWUtils : public QObject
{
    Q_OBJECT

public:
    static const double c_kW;

    static QString getDescription();
    static QString getVersion();
    // The sign is never shown: callers show the direction of a flow by other means.
    static QString wattToString(double watt, bool kilo);
    static QString wattToStringAutoScale(double watt);
    // One of FNWAnimatedArrows::Speed (Stopped 0 .. Fast 3) for value as a share of max.
    static int calculateSpeed(double max, double value);
};

#endif // FNWUTILS_H
