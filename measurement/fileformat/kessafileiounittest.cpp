/*
 * Runs one measurement through a write and a read and logs how the two compare. The constructor
 * does all the work: it fills a measurement, saves it through the protobuf writer, reads the same
 * path through the protobuf reader and passes pairs of values to the test functions. Those choose
 * between a PASS and a FAIL line, which the local helpers put together and log. No result is
 * returned or stored, so the outcome is seen in the log only.
 */
#include "kessafileiounittest.h"
#include "kessawidgetslog.h"

#include "kessafile.h"
#include "kessameasurementprotobufreader.h"
#include "kessameasurementprotobufwriter.h"

#include <QDebug>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

namespace {

// A relative name, so the current folder must not change between the write and the read.
const QString SelfCheckFile = QStringLiteral("test.tst");

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One debug line with a blank after every item, the trailing one included.
void writeLine(const QStringList &items)
{
    QString line;
    for (const QString &item : items)
        line += item + QLatin1Char(' ');
    // noquote and nospace keep QDebug from adding quotes and blanks of its own, so the logged text
    // is exactly the joined line.
    qCDebug(lcKessaWidgets).noquote().nospace() << line;
}

void pass(const QString &label)
{
    // The item already ends in a blank and writeLine adds another, so two blanks stand between the
    // dash and the quoted label.
    writeLine({QStringLiteral("PASS - "), quoted(label)});
}

// Takes the expected text first, the reverse of testEqual, so the callers swap their two values.
void failEqual(const QString &expected, const QString &got, const QString &label)
{
    writeLine({QStringLiteral("FAIL - expected "), expected, QStringLiteral(", got "), got,
               QStringLiteral(": "), quoted(label)});
}

} // namespace

KessaFileIOUnitTest::KessaFileIOUnitTest()
    : QObject(nullptr)
{
    KessaMeasurementProtoBufWriter writer(SelfCheckFile);

    KessaMeasurement written;
    written.startOffset = 99;
    written.sensorSettled = true;
    // KessaFileText turns an invalid date into an empty text and an empty text into an invalid
    // date, so no clock time enters the comparison.
    written.date = QDateTime();
    KessaCommutatorDetails commutator = written.commutatorDetails;
    commutator.nrBars = 12;
    commutator.hasNrBars = true;
    written.commutatorDetails = commutator;
    written.hasCommutatorDetails = true;

    writer.writeMeasurement(written);

    KessaMeasurementProtoBufReader reader(SelfCheckFile);
    QList<QSharedPointer<KessaFile>> files;
    files.append(reader.readMeasurementFile());
    if (files.first().isNull()) {
        // Nothing to compare with: say why and stop.
        writeLine({QStringLiteral("FAIL - reading back failed: "), quoted(reader.getLastError())});
        return;
    }
    const KessaMeasurement readBack = files.first()->measurement;

    testEqual(readBack.startOffset, written.startOffset, QStringLiteral("Startoffset"));
    testEqual(readBack.commutatorDetails.nrBars, written.commutatorDetails.nrBars,
              QStringLiteral("Commutatordetails, nrofbars"));

    const KessaMachineDetails readMachine = readBack.machineDetails;
    const KessaMachineDetails writtenMachine = written.machineDetails;
    testEqual(readMachine.getDiameter(), writtenMachine.getDiameter(),
              QStringLiteral("m_machineDetails, m_diameter"));
    testEqual(readMachine.getModel(), writtenMachine.getModel(),
              QStringLiteral("m_machineDetails, getModel"));
    testEqual(readMachine.getName(), writtenMachine.getName(),
              QStringLiteral("m_machineDetails, getName"));
    testEqual(readMachine.getManufacturer(), writtenMachine.getManufacturer(),
              QStringLiteral("m_machineDetails, getManufacturer"));

    const KessaCommutatorDetails readCommutator = readBack.commutatorDetails;
    const KessaCommutatorDetails writtenCommutator = written.commutatorDetails;
    testTrue(readCommutator == writtenCommutator, QStringLiteral("Commutatordetails"));
    testFalse(readBack.sensorSettled == written.sensorSettled, QStringLiteral("Sensorsettled"));
    testTrue(readMachine == writtenMachine, QStringLiteral("Machinedetails"));
    // The pointers are dereferenced to compare the contents; the pointers themselves differ, as
    // each measurement has its own data object.
    testTrue(*readBack.getRawData() == *written.getRawData(), QStringLiteral("Rawdata"));
    testTrue(readBack.getBarData()->data == written.getBarData()->data,
             QStringLiteral("Bardata"));

    const KessaSlipRingDetails readSlipRing = readBack.slipRingDetails;
    const KessaSlipRingDetails writtenSlipRing = written.slipRingDetails;
    testTrue(readSlipRing == writtenSlipRing, QStringLiteral("SlipringDetails"));
    testTrue(readBack == written, QStringLiteral("Measurement"));
}

void KessaFileIOUnitTest::testTrue(bool value, const QString &label)
{
    if (value)
        pass(label);
    else
        writeLine({QStringLiteral("FAIL - expected true, got false: "), quoted(label)});
}

void KessaFileIOUnitTest::testFalse(bool value, const QString &label)
{
    if (value)
        pass(label);
    else
        writeLine({QStringLiteral("FAIL - expected false, got true: "), quoted(label)});
}

// Compares without a tolerance but prints six significant digits, so a small difference can fail
// with two equal texts: 1.0000001 and 1.0 both print as 1.
void KessaFileIOUnitTest::testEqual(double got, double expected, const QString &label)
{
    if (got == expected)
        pass(label);
    else
        failEqual(QString::number(expected, 'g', 6), QString::number(got, 'g', 6), label);
}

// The quotes in the failure text make an empty value or a blank at either end visible.
void KessaFileIOUnitTest::testEqual(QString got, QString expected, const QString &label)
{
    if (got == expected)
        pass(label);
    else
        failEqual(quoted(expected), quoted(got), label);
}

// Whole numbers have their own overload so that their digits print in full; through the double
// version 1234567 would print as 1.23457e+06.
void KessaFileIOUnitTest::testEqual(int got, int expected, const QString &label)
{
    if (got == expected)
        pass(label);
    else
        failEqual(QString::number(expected), QString::number(got), label);
}

// Without this overload an unsigned argument would be ambiguous between the int and double
// versions and would not compile.
void KessaFileIOUnitTest::testEqual(unsigned int got, unsigned int expected, const QString &label)
{
    if (got == expected)
        pass(label);
    else
        failEqual(QString::number(expected), QString::number(got), label);
}
