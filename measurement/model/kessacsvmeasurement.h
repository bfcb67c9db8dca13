#ifndef KESSACSVMEASUREMENT_H
#define KESSACSVMEASUREMENT_H

#include "kessawidgets_export.h"

#include <QList>
#include <QString>

// Raw sensor samples loaded from a tab-separated text file, one sample per
// line, with every trigger period averaged down to a fixed number of samples.
class KESSAWIDGETS_EXPORT KessaCSVMeasurement
{
public:
    explicit KessaCSVMeasurement(int samplesPerTrigger);

    // Appends the file's samples. False when the file cannot be read or a line
    // does not hold the expected numbers; nothing of such a file is used.
    bool loadFile(const QString &path);

    QList<int> getData() const;
    int getSamplesPerTrigger() const;

private:
    int m_samplesPerTrigger;
    QList<int> m_data;
};

#endif // KESSACSVMEASUREMENT_H
