/*
 * Composes the text of a legacy data folder in memory and writes it to disk, so that a test states
 * just the fields it is about. A whole file is header(), one recording() per item and then one
 * dataBlock() per recording in the same order. Callers join these strings themselves, and nothing
 * here compares the item count or a Count field with what follows, which leaves room for files
 * with false counts.
 */
#ifndef OVRTESTFILE_H
#define OVRTESTFILE_H

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// Builds legacy data-folder text for the tests: a header, recording blocks of
// 32 key lines (with chosen fields replaced) and data blocks.
namespace OvrTestFile {

// The index in this list is the position used by Fields and by the defaults in recording(), so all
// three must keep one order: 8 is YUnits, 31 is Count.
inline const QStringList &fieldKeys()
{
    static const QStringList keys{
        "HighRes", "Company", "Operator", "DatasetID", "DatasetNumber", "RecordingNumber",
        "ChannelNumber", "RecordType", "YUnits", "XUnits", "TestTime", "MSN", "SSN", "ModID",
        "HighMicas", "Remark", "DecimalPlaces", "RWKDownloadKey", "TIRAlarm", "MaxBTBAlarm",
        "ChannelLabel", "Rotation", "MBTBRange", "RecSize", "XRecordedAs", "YRecordedAs",
        "FileFormat", "Module", "RecordingName", "ActualNumBars", "Flipped", "Count"};
    return keys;
}

inline const char *magic()
{
    return "OVR-7100 Datafolder.  Edit with Trazer OVR only";
}

inline QString header(int items, const QString &itemsText = QString())
{
    return QString::fromLatin1(magic()) + "\n"
           "Saved on:12/03/2010 10:15\n"
           "Filename:C:\\OVR\\TEST.OVR\n"
           "Fileversion:2.1\n"
           "Items:" + (itemsText.isNull() ? QString::number(items) : itemsText) + "\n";
}

// Field values by position; a line given as "=<text>" replaces the whole key line.
using Fields = QMap<int, QString>;

inline QString recording(const Fields &fields = Fields())
{
    static const QStringList defaults{
        "N", "ACME", "Smith", "D1", "1", "1", "1", "Commutator", "um", "bars",
        "5 Mar 2010 (1:02:03pm)", "MSN-1", "SSN-1", "MOD-1", "0", "none", "0", "KEY",
        "0", "0", "Ch1", "0", "0", "0", "bars", "um", "1", "M1", "R1", "4", "N", "4"};
    QString text;
    for (int pos = 0; pos < 32; ++pos) {
        const QString value = fields.value(pos, defaults.at(pos));
        // An override such as "=Company ACME" yields a line with no key and no colon added, which
        // is how malformed lines are made.
        if (value.startsWith(QLatin1Char('=')))
            text += value.mid(1) + "\n";
        else
            text += fieldKeys().at(pos) + ":" + value + "\n";
    }
    return text;
}

inline QString dataBlock(const QStringList &lines)
{
    QString text = QStringLiteral("DATA\n");
    for (const QString &line : lines)
        text += line + "\n";
    return text;
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool write(const QString &path, const QString &text)
{
    return write(path, text.toLatin1());
}

} // namespace OvrTestFile

#endif // OVRTESTFILE_H
