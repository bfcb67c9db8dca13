/*
 * Answers column titles by reusing the row item class with a measurement that starts null. The
 * model's updateHeader() supplies the first row's measurement and the shared VTIR value; without a
 * measurement, the titles that depend on commutator details fall back to neutral ones.
 */
#include "kessaselectedmeasurementsheader.h"

#include <QObject>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementalarms.h"

KessaSelectedMeasurementsHeader::KessaSelectedMeasurementsHeader()
    : KessaSelectedMeasurementModelItem(QSharedPointer<KessaPlotMeasurement>())
{
}

KessaSelectedMeasurementsHeader::~KessaSelectedMeasurementsHeader() = default;

QVariant KessaSelectedMeasurementsHeader::data(int column, int role) const
{
    if (role != Qt::DisplayRole || column < 0 || column > 9)
        return QVariant();
    return title(column);
}

void KessaSelectedMeasurementsHeader::setVtirValue(int value)
{
    vtirValue = value;
}

QString KessaSelectedMeasurementsHeader::title(int column) const
{
    // Tested before measurement is dereferenced, as the plot list is empty at first and may become
    // so again.
    const bool known = !measurement.isNull();
    const bool commutator = known && measurement->getMeasurement()->hasCommutatorDetails;
    switch (column) {
    case 0:
        return QObject::tr("Measurement name");
    case 1:
        return QObject::tr("Color");
    case 2:
        return QObject::tr("Date");
    case 3:
        return QObject::tr("Machine");
    case 4:
        if (!known)
            return QObject::tr("Size");
        return commutator ? QObject::tr("(Actual) #Bars") : QObject::tr("(Actual) Diameter");
    case 5:
        return QObject::tr("TIR");
    case 6:
        // Blank unless the first row is a commutator with VTIR, even if a later row has one.
        return commutator && hasVtir() ? vtirTitle() : QString();
    case 7:
        if (!known)
            return QStringLiteral("---");
        return commutator ? QObject::tr("Max. BTB") : QObject::tr("Lowpoint");
    case 8:
        return QObject::tr("Alarms");
    default:
        return QObject::tr("Remarks");
    }
}

// The span shows only when every row with VTIR shares it.
QString KessaSelectedMeasurementsHeader::vtirTitle() const
{
    // A value of 3 gives "VTIR3"; 0 or less gives plain "VTIR".
    return QObject::tr("VTIR%1").arg(vtirValue >= 1 ? QString::number(vtirValue) : QString());
}
