#ifndef KESSAFILEIOUNITTEST_H
#define KESSAFILEIOUNITTEST_H

#include "kessawidgets_export.h"

#include <QObject>
#include <QString>

// Self-check of the measurement file: constructing one writes a known
// measurement to "test.tst" in the current folder, reads it back and writes one
// PASS or FAIL line per check to the debug output. The file stays behind.
class KESSAWIDGETS_EXPORT KessaFileIOUnitTest : public QObject
{
    Q_OBJECT

public:
    KessaFileIOUnitTest();

    void testTrue(bool value, const QString &label);
    // Passes on true like testTrue; only its failure text differs.
    void testFalse(bool value, const QString &label);
    // The value read back comes first, the expected one second.
    void testEqual(double got, double expected, const QString &label);
    void testEqual(QString got, QString expected, const QString &label);
    void testEqual(int got, int expected, const QString &label);
    void testEqual(unsigned int got, unsigned int expected, const QString &label);
};

#endif // KESSAFILEIOUNITTEST_H
