/*
 * Serves a recorded file as a word source: after open(), each read() continues where the last one
 * ended.
 */
#ifndef KESSARAWDATASOURCEBINARYFILE_H
#define KESSARAWDATASOURCEBINARYFILE_H

#include "kessarawdatasource.h"

#include <QFile>

// Little-endian 32-bit words; read once, without rewinding.
class KESSAWIDGETS_EXPORT KessaRawDataSourceBinaryFile : public KessaRawDataSource
{
public:
    explicit KessaRawDataSourceBinaryFile(const QString &path);

    // Returns false when the file cannot be opened for reading.
    bool open();
    void close();

    int read(QList<unsigned int> &out, int count) override;
    void flush() override {}

private:
    QFile m_file;
};

#endif // KESSARAWDATASOURCEBINARYFILE_H
