/*
 * Deletes, searches and dumps the recordings a set owns. The search hands out the set's own
 * pointers, which dangle once the set is destroyed. Searching and dumping both pass over null
 * entries in Recordings, and deleting a null one does nothing.
 */
#include "kessaovrmeasurementset.h"

#include "kessaovrmeasurement.h"

KessaOVRMeasurementSet::~KessaOVRMeasurementSet()
{
    // Take each recording out before deleting it, so the list never holds a
    // recording that is being destroyed.
    while (!Recordings.isEmpty())
        delete Recordings.takeFirst();
}

QList<KessaOVRMeasurement *> KessaOVRMeasurementSet::getMeasurementsByDatasetID(const QString &id) const
{
    QList<KessaOVRMeasurement *> result;
    for (KessaOVRMeasurement *recording : Recordings) {
        // The comparison is exact and heeds case, so "A1" does not find "a1". An ID without a
        // match gives an empty list.
        if (recording && recording->DatasetID == id)
            result.append(recording);
    }
    return result;
}

QString KessaOVRMeasurementSet::toString() const
{
    const QString rule = QStringLiteral("=============================\n");
    QString dump = rule;
    dump += QStringLiteral("SavedOn: ") + SavedOn + QLatin1Char('\n');
    dump += QStringLiteral("Filename: ") + Filename + QLatin1Char('\n');
    dump += QStringLiteral("Fileversion: ") + Fileversion + QLatin1Char('\n');
    dump += QStringLiteral("Items: ") + QString::number(Items) + QLatin1Char('\n');
    dump += QLatin1Char('\n');
    for (const KessaOVRMeasurement *recording : Recordings) {
        if (recording)
            dump += recording->toString();
    }
    dump += rule;
    return dump;
}
