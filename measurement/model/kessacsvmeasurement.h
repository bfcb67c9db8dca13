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

    // Appends the file's samples. False when the file cannot be read, a line does
    // not hold the expected numbers or its sample lies outside 0...4096; nothing of
    // such a file is used, and getLastError() says why.
    bool loadFile(const QString &path);

    QList<int> getData() const;
    int getSamplesPerTrigger() const;
    // Why the last load failed, naming the line; empty after a load that succeeded.
    QString getLastError() const;

private:
    int m_samplesPerTrigger;
    QList<int> m_data;
    QString m_lastError;
};

#endif // KESSACSVMEASUREMENT_H
