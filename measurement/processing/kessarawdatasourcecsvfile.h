#ifndef KESSARAWDATASOURCECSVFILE_H
#define KESSARAWDATASOURCECSVFILE_H

#include "kessarawdatasource.h"

#include <QFile>
#include <QTextStream>

// Tab-separated recording, played in a loop: field 1 the sample, field 3 the
// line type (1 or 2 a trigger), field 4 the trigger value.
class KESSAWIDGETS_EXPORT KessaRawDataSourceCSVFile : public KessaRawDataSource
{
public:
    explicit KessaRawDataSourceCSVFile(const QString &path);

    bool open();
    void close();

    // Returns -1 on a malformed line; words read before it stay in out.
    int read(QList<unsigned int> &out, int count) override;
    void flush() override {}

private:
    // The word of one line, or false when the line is malformed.
    bool parseLine(const QString &line, unsigned int &word) const;

    QFile m_file;
    QTextStream m_stream;
};

#endif // KESSARAWDATASOURCECSVFILE_H
