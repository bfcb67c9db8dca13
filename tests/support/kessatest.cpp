#include "kessatest.h"

QString kessaTestData(const QString &relativePath)
{
    return QStringLiteral(KESSA_TEST_DATA_DIR "/") + relativePath;
}
