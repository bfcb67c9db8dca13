#ifndef KESSAOVRMEASUREMENTSET_H
#define KESSAOVRMEASUREMENTSET_H

#include "kessawidgets_export.h"

#include <QList>
#include <QString>

class KessaOVRMeasurement;

// A parsed legacy OVR-7100 data folder. Owns its recordings: destroying the set
// deletes them, first to last.
class KESSAWIDGETS_EXPORT KessaOVRMeasurementSet
{
public:
    KessaOVRMeasurementSet() = default;
    virtual ~KessaOVRMeasurementSet();

    // The recordings of one dataset, in set order; the set keeps them.
    QList<KessaOVRMeasurement *> getMeasurementsByDatasetID(const QString &id) const;

    QString toString() const;

    QList<KessaOVRMeasurement *> Recordings;
    QList<QString> DatasetIDs;
    QString SavedOn;
    QString Filename;
    QString SourceFileName;
    QString SourceBaseName;
    QString Fileversion;
    int Items = 0;

private:
    Q_DISABLE_COPY(KessaOVRMeasurementSet)
};

#endif // KESSAOVRMEASUREMENTSET_H
