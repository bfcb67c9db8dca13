#include "kessaovrfileimporter.h"
#include "kessawidgetslog.h"

#include "kessaovrmeasurement.h"
#include "kessaovrmeasurementset.h"
#include "kessasensorutilsbase.h"

#include <kessaregularfile.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The legacy software wrote its files in the Windows ANSI code page; read them
// that way whatever the locale of this machine is.
const char kLegacyCodec[] = "Windows-1252";

// A refusal names the recording it concerns: a file holds many.
QString recordingLabel(int number, const QString &name)
{
    return name.isEmpty() ? KessaOVRFileImporter::tr("recording %1").arg(number)
                          : KessaOVRFileImporter::tr("recording %1 (\"%2\")").arg(QString::number(number), name);
}

QString shortData(int number, const QString &name, int read, int count)
{
    return KessaOVRFileImporter::tr("Not enough measurement data in file: %1 holds %2 of the %3 values its count gives.")
        .arg(recordingLabel(number, name), QString::number(read), QString::number(count));
}

QString badValue(int number, const QString &name, const QString &text)
{
    return KessaOVRFileImporter::tr("A value of %1 is no whole number: \"%2\".").arg(recordingLabel(number, name), text);
}

bool isRecordingNameChar(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    return u < 128 && QByteArrayLiteral(" -_!#$%&'(){}~").contains(char(u));
}

// qRound's rule (halves upward) without its overflow at the bottom of the int range.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// Plain decimals such as "-12.5", "0,5" or "315", nearly every value of a data block,
// read without Qt's general number parser and to the same double: up to 15
// digits are an exact integer and 1e15 an exact power of ten, so the one
// division rounds correctly, as the general parser does. Other text: false.
bool plainDecimal(const QStringRef &text, double *value)
{
    static const double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QChar *c = text.unicode();
    const QChar *const end = c + text.size();
    const bool negative = c != end && *c == QLatin1Char('-');
    if (negative)
        ++c;
    // Unsigned, so that a long run of digits wraps instead of overflowing
    // before it is refused below.
    quint64 mantissa = 0;
    const auto digits = [&]() {
        const QChar *first = c;
        for (; c != end; ++c) {
            const unsigned digit = unsigned(c->unicode()) - '0';
            if (digit > 9)
                break;
            mantissa = mantissa * 10 + digit;
        }
        return int(c - first);
    };
    const int integerDigits = digits();
    if (integerDigits == 0)
        return false;
    int fractionDigits = 0;
    if (c != end) {
        if (*c != QLatin1Char('.') && *c != QLatin1Char(',')) // a comma reads as a point
            return false;
        ++c;
        fractionDigits = digits();
        if (fractionDigits == 0 || c != end)
            return false;
    }
    if (integerDigits + fractionDigits > 15)
        return false;
    const double magnitude = double(mantissa) / powersOfTen[fractionDigits];
    *value = negative ? -magnitude : magnitude;
    return true;
}

// parseYUnitsValue on a piece of a line, so that a data line is not copied
// piece by piece: the micrometres floored, ok false for text that is no number
// or no int.
int yUnitsValue(const FNLocaleUnits &units, const QStringRef &text, bool *ok)
{
    bool converted = false;
    double value = 0.0;
    if (plainDecimal(text, &value)) {
        converted = true;
    } else if (text.contains(QLatin1Char(','))) {
        QString number = text.toString();
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        value = number.toDouble(&converted);
    } else {
        value = text.toDouble(&converted);
    }
    int result = 0;
    if (converted) {
        const double micrometres = units.convertInValue(value);
        // The mil factor leaves exact values a hair below the integer (315 mil
        // comes out as 8000.9999...): snap to 1e-6 before flooring.
        const double floored = std::floor(std::round(micrometres * 1e6) / 1e6);
        if (floored >= double(std::numeric_limits<int>::min())
            && floored <= double(std::numeric_limits<int>::max()))
            result = int(floored);
        else
            converted = false; // not a number we can hold (out of range, inf or nan)
    }
    if (ok)
        *ok = converted;
    return result;
}

// Reads the values of one high-resolution line onto the end of block, x
// running on: the line is trimmed and split at every single blank, so two
// blanks make an empty value. False at the first value that is no number, with
// that value's text in error.
bool readRawLine(const FNLocaleUnits &units, const QString &line, std::vector<KessaOVRSample> &block, QString *error)
{
    const QChar *c = line.constData();
    int begin = 0;
    int end = line.size();
    while (begin < end && c[begin].isSpace())
        ++begin;
    while (end > begin && c[end - 1].isSpace())
        --end;
    int start = begin;
    while (true) {
        int stop = start;
        while (stop < end && c[stop] != QLatin1Char(' '))
            ++stop;
        const QStringRef piece(&line, start, stop - start);
        bool ok = false;
        const int value = yUnitsValue(units, piece, &ok);
        if (!ok) {
            *error = piece.toString();
            return false;
        }
        block.push_back(KessaOVRSample{int(block.size()), value});
        if (stop >= end)
            return true;
        start = stop + 1;
    }
}

// One group per run of samples, each run ending before the next of ends.
QList<QList<KessaOVRSample *> *> groupsEndingAt(const QList<KessaOVRSample *> &samples, const QVector<int> &ends)
{
    QList<QList<KessaOVRSample *> *> groups;
    groups.reserve(ends.size());
    int first = 0;
    for (const int end : ends) {
        groups.append(new QList<KessaOVRSample *>(samples.mid(first, end - first)));
        first = end;
    }
    return groups;
}

// Legacy high-resolution samples lie 0.52125 mm apart; regroup them into
// segments of one distance pulse. The spacing stays single precision, as the
// legacy device held it.
QList<QList<KessaOVRSample *> *> shapeSegments(const QList<KessaOVRSample *> &samples)
{
    const double segmentSize = KessaSensorUtilsBase::segmentSize();
    static const float shapeSpacing = 0.52125f;

    QVector<int> ends;
    double acc = segmentSize;
    for (int k = 0; k < samples.size(); ++k) {
        acc -= shapeSpacing;
        if (acc < shapeSpacing) {
            acc += segmentSize;
            ends.append(k + 1);
        }
    }
    if (ends.isEmpty() ? !samples.isEmpty() : ends.last() < samples.size())
        ends.append(samples.size());
    return groupsEndingAt(samples, ends);
}

void logShapeRegrouping(int oldGroups, int newGroups)
{
    qCDebug(lcKessaWidgets) << "Resampled shape data";
    qCDebug(lcKessaWidgets) << "Old number of segements: " << oldGroups;
    qCDebug(lcKessaWidgets) << "New number of segements: " << newGroups;
    qCDebug(lcKessaWidgets) << "Factor: " << double(newGroups) / double(oldGroups);
}

} // namespace

const char *const KessaOVRFileImporter::kOVRMagic = "OVR-7100 Datafolder.  Edit with Trazer OVR only";

KessaOVRFileImporter::KessaOVRFileImporter()
    : units(nullptr)
{
    units.setInputUnits(FNLocaleUnits::UNITS_UM);
    units.setOutputUnits(FNLocaleUnits::UNITS_UM);
}

KessaOVRMeasurementSet *KessaOVRFileImporter::importOVRFile(QString path)
{
    // Not waiting for a FIFO or device in the file's place.
    QFile file;
    if (KessaRegularFile::open(file, path) != KessaRegularFile::Refusal::None) {
        qCDebug(lcKessaWidgets) << "Error opening file: " << path;
        lastError = QStringLiteral("Error opening file: ") + path;
        return nullptr;
    }

    file.setTextModeEnabled(true);
    QTextStream stream(&file);
    stream.setCodec(kLegacyCodec);

    std::unique_ptr<KessaOVRMeasurementSet> set;
    const auto fail = [&]() -> KessaOVRMeasurementSet * {
        qCDebug(lcKessaWidgets) << "Error parsing file, invalid OVR file?: " << path;
        return nullptr;
    };

    fieldIndex = 0;
    headerIndex = 0;
    // Kept for this import's data blocks only.
    const auto forgetUnits = qScopeGuard([this]() { m_recordingUnits.clear(); });
    if (stream.readLine() != QLatin1String(kOVRMagic)) {
        lastError = QStringLiteral("Magic line not found @ start of file");
        return fail();
    }

    set = std::make_unique<KessaOVRMeasurementSet>();
    set->SourceFileName = QFileInfo(path).fileName();
    const int point = set->SourceFileName.indexOf(QLatin1Char('.'));
    set->SourceBaseName = point < 0 ? set->SourceFileName : set->SourceFileName.left(point);

    bool done = false;
    while (!stream.atEnd() && !done) {
        if (!parseHeaderLine(set.get(), stream.readLine(), &done))
            break;
    }
    if (!done)
        return fail();

    for (int item = 0; item < set->Items; ++item) {
        auto recording = std::make_unique<KessaOVRMeasurement>();
        m_unknownUnit.clear();
        m_recordingNumber = item + 1;
        done = false;
        bool malformed = false;
        while (!stream.atEnd() && !done) {
            const QString line = stream.readLine();
            if (!parseLine(recording.get(), line, &done)) {
                qCDebug(lcKessaWidgets) << "Parsing error, breaking";
                qCDebug(lcKessaWidgets) << "Offending line:" << line;
                malformed = true;
                break;
            }
        }
        // A malformed line says itself what is wrong, and where.
        if (!done) {
            if (!malformed) {
                lastError = tr("Not enough data in file: the file ends inside the description of %1.")
                                .arg(recordingLabel(item + 1, recording->RecordingName));
            }
            return fail();
        }
        const QString refusal = refusalOf(*recording, item + 1);
        if (!refusal.isEmpty()) {
            lastError = refusal;
            return fail();
        }
        if (!set->DatasetIDs.contains(recording->DatasetID))
            set->DatasetIDs.append(recording->DatasetID);
        set->Recordings.append(recording.release());
        m_recordingUnits.append(units.getInputUnits());
    }

    if (set->Recordings.isEmpty())
        return set.release();

    bool failed;
    if (set->Recordings.last()->HighRes) {
        failed = parseRawData(set.get(), stream);
        qCDebug(lcKessaWidgets) << static_cast<const void *>(set.get());
    } else {
        failed = parseBarData(set.get(), stream);
    }
    // The unit the last recording block left in effect carries over to the next import.
    units.setInputUnits(m_recordingUnits.last());
    if (failed)
        return fail();

    file.close();
    return set.release();
}

bool KessaOVRFileImporter::parseHeaderLine(KessaOVRMeasurementSet *set, const QString &line, bool *done)
{
    const QStringList pieces = splitOVREntry(line);
    const QString key = pieces.value(0);
    const QString value = pieces.value(1);

    bool ok = true;
    switch (headerIndex) {
    case 0:
        set->SavedOn = line;
        break;
    case 1:
        set->Filename = value;
        break;
    case 2:
        set->Fileversion = value;
        break;
    default:
        set->Items = value.toInt(&ok, 10);
        break;
    }

    if (headerIndex >= 3) {
        headerIndex = 0;
        *done = true;
    } else {
        ++headerIndex;
    }

    if (!ok) {
        lastError = QStringLiteral("Error parsing int field in header: ") + key + QStringLiteral(": ") + value;
        return false;
    }
    return true;
}

bool KessaOVRFileImporter::parseLine(KessaOVRMeasurement *recording, const QString &line, bool *done)
{
    const QStringList pieces = splitOVREntry(line);
    if (pieces.size() != 2) {
        lastError = tr("A line of %1 is no \"name:value\" pair: \"%2\".")
                        .arg(recordingLabel(m_recordingNumber, recording->RecordingName), line);
        return false;
    }
    const QString &value = pieces.at(1);

    bool ok = true;
    const auto integer = [&](int &field) { field = value.toInt(&ok, 10); };
    const auto yValue = [&](int &field) { field = parseYUnitsValue(value, &ok); };
    const auto flag = [&](bool &field) { field = value != QLatin1String("N"); };

    KessaOVRMeasurement &r = *recording;
    switch (fieldIndex) {
    case 0: flag(r.HighRes); break;
    case 1: r.Company = value; break;
    case 2: r.Operator = value; break;
    case 3: r.DatasetID = value; break;
    case 4: integer(r.DatasetNumber); break;
    case 5: integer(r.RecordingNumber); break;
    case 6: integer(r.ChannelNumber); break;
    case 7: r.RecordType = value.contains(QLatin1String("Commutator")) ? 0 : 1; break;
    case 8:
        r.YUnits = parseYUnits(value);
        if (r.YUnits == 0)
            units.setInputUnits(FNLocaleUnits::UNITS_UM);
        else if (r.YUnits == 1)
            units.setInputUnits(FNLocaleUnits::UNITS_MILS);
        else if (!value.trimmed().isEmpty())
            m_unknownUnit = value;
        break;
    case 9: r.XUnits = parseXUnits(value); break;
    case 10: r.TestTime = value; break;
    case 11: r.MSN = value; break;
    case 12: r.SSN = value; break;
    case 13: r.ModID = value; break;
    case 14: r.HighMicas = value; break;
    case 15: r.Remark = value; break;
    case 16: integer(r.DecimalPlaces); break;
    case 17: r.RWKDownloadKey = value; break;
    case 18: yValue(r.TIRAlarm); break;
    case 19: yValue(r.MaxBTBAlarm); break;
    case 20: r.ChannelLabel = value; break;
    case 21: integer(r.Rotation); break;
    case 22: integer(r.MBTBRange); break;
    case 23: integer(r.RecSize); break;
    case 24: r.XRecordedAs = value; break;
    case 25: r.YRecordedAs = value; break;
    case 26: integer(r.FileFormat); break;
    case 27: r.Module = value; break;
    case 28: r.RecordingName = normalizeRecordingName(value); break;
    case 29: integer(r.ActualNumBars); break;
    case 30: flag(r.Flipped); break;
    default: integer(r.Count); break;
    }

    if (fieldIndex >= 31) {
        fieldIndex = 0;
        *done = true;
    } else {
        ++fieldIndex;
    }

    if (!ok) {
        lastError = tr("%1 of %2 is no number the file can hold: \"%3\".")
                        .arg(pieces.at(0), recordingLabel(m_recordingNumber, recording->RecordingName), value);
        fieldIndex = 0;
        return false;
    }
    return true;
}

QStringList KessaOVRFileImporter::splitOVREntry(const QString &line) const
{
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QStringList(line);
    return QStringList{line.left(colon), line.mid(colon + 1)};
}

// Hand-edited files write the unit in capitals or with blanks around it; an empty
// field names no unit and keeps the one in effect.
int KessaOVRFileImporter::parseYUnits(const QString &text) const
{
    const QString unit = text.trimmed();
    if (unit.compare(QLatin1String("um"), Qt::CaseInsensitive) == 0)
        return 0;
    if (unit.compare(QLatin1String("mil"), Qt::CaseInsensitive) == 0)
        return 1;
    return 2;
}

int KessaOVRFileImporter::parseXUnits(const QString &text) const
{
    if (text == QLatin1String("bars"))
        return 0;
    if (text == QLatin1String("segments"))
        return 1;
    return 2;
}

int KessaOVRFileImporter::parseYUnitsValue(const QString &text, bool *ok) const
{
    return yUnitsValue(units, QStringRef(&text), ok);
}

QString KessaOVRFileImporter::normalizeRecordingName(QString name) const
{
    for (QChar &c : name) {
        if (!isRecordingNameChar(c))
            c = QLatin1Char('_');
    }
    return name;
}

bool KessaOVRFileImporter::parseRawData(KessaOVRMeasurementSet *set, QTextStream &stream)
{
    const int count = qMin(set->Items, set->Recordings.size());
    std::vector<KessaOVRSample> block;
    QString line;
    for (int index = 0; index < count; ++index) {
        KessaOVRMeasurement *recording = set->Recordings.at(index);
        useUnitsOf(index);
        stream.readLine();

        // The samples are read into a buffer that serves every block, and
        // handed to the recording in one piece of their exact size; each line
        // that gave samples is a group of them.
        block.clear();
        QVector<int> lineEnds;
        int i = 0;
        bool ok = true;
        while (!stream.atEnd() && i < recording->Count && ok) {
            stream.readLineInto(&line);
            const int before = int(block.size());
            QString error;
            ok = readRawLine(units, line, block, &error);
            if (!ok)
                lastError = badValue(index + 1, recording->RecordingName, error);
            if (int(block.size()) > before)
                lineEnds.append(int(block.size()));
            ++i;
        }

        const int size = int(block.size());
        KessaOVRSample *samples = recording->adoptSamples(std::vector<KessaOVRSample>(block.begin(), block.end()));
        KessaOVRBarSamples &lists = recording->BarSamples;
        lists.Samples.reserve(size);
        for (int k = 0; k < size; ++k)
            lists.Samples.append(samples + k);
        if (recording->RecordType == 1) {
            // Slip rings are regrouped at once, without the line groups.
            lists.Bars = shapeSegments(lists.Samples);
            logShapeRegrouping(lineEnds.size(), lists.Bars.size());
        } else {
            lists.Bars = groupsEndingAt(lists.Samples, lineEnds);
        }

        // A value that is no number says so itself.
        if (i < recording->Count) {
            if (ok)
                lastError = shortData(index + 1, recording->RecordingName, i, recording->Count);
            return true;
        }
    }
    return false;
}

bool KessaOVRFileImporter::parseBarData(KessaOVRMeasurementSet *set, QTextStream &stream)
{
    const int count = qMin(set->Items, set->Recordings.size());
    for (int index = 0; index < count; ++index) {
        KessaOVRMeasurement *recording = set->Recordings.at(index);
        useUnitsOf(index);
        stream.readLine();

        int i = 0;
        bool ok = true;
        while (!stream.atEnd() && i < recording->Count && ok) {
            const QString line = stream.readLine();
            const int value = parseYUnitsValue(line, &ok);
            if (ok)
                recording->PeakSamples.append(new KessaOVRSample{i, value});
            else
                lastError = badValue(index + 1, recording->RecordingName, line);
            ++i;
        }

        if (recording->RecordType == 1)
            resampleSlipringPeakData(recording);

        // A value that is no number says so itself.
        if (i < recording->Count) {
            if (ok)
                lastError = shortData(index + 1, recording->RecordingName, i, recording->Count);
            return true;
        }
    }
    return false;
}

// A unit the importer does not know would read the values in another recording's
// unit, and a negative number of bars turns into some four billion in the
// measurement's unsigned count.
QString KessaOVRFileImporter::refusalOf(const KessaOVRMeasurement &recording, int number) const
{
    if (!m_unknownUnit.isEmpty())
        return tr("Unknown Y unit \"%1\" in recording %2 (\"%3\").")
            .arg(m_unknownUnit, QString::number(number), recording.RecordingName);
    if (recording.ActualNumBars < 0)
        return tr("Negative number of bars %1 in recording %2 (\"%3\").")
            .arg(QString::number(recording.ActualNumBars), QString::number(number), recording.RecordingName);
    return QString();
}

void KessaOVRFileImporter::useUnitsOf(int index)
{
    // Blocks read without an import of their own keep the unit in effect.
    if (index < m_recordingUnits.size())
        units.setInputUnits(m_recordingUnits.at(index));
}

void KessaOVRFileImporter::resampleSlipringShapeData(KessaOVRMeasurement *recording)
{
    // The samples keep their order and objects; only the groups change.
    KessaOVRBarSamples &samples = recording->BarSamples;
    const int oldGroups = samples.Bars.size();
    qDeleteAll(samples.Bars);
    samples.Bars = shapeSegments(samples.Samples);
    logShapeRegrouping(oldGroups, samples.Bars.size());
}

void KessaOVRFileImporter::resampleSlipringPeakData(KessaOVRMeasurement *recording)
{
    // Legacy peak values lie 4.17 mm apart; expand them to one value per
    // distance pulse by linear interpolation towards the next value.
    const double factor = double(4.17f) / KessaSensorUtilsBase::segmentSize();

    const QList<KessaOVRSample *> old = recording->PeakSamples;
    QList<KessaOVRSample *> expanded;
    double acc = factor;
    for (int k = 0; k < old.size(); ++k) {
        const KessaOVRSample *current = old.at(k);
        const KessaOVRSample *next = k < old.size() - 1 ? old.at(k + 1) : current;
        const int count = int(acc);
        acc = acc - count + factor;
        double y = current->y;
        const double step = (double(next->y) - double(current->y)) / count;
        for (int n = 0; n < count; ++n) {
            expanded.append(new KessaOVRSample{current->x, roundHalfUp(y)});
            y += step;
        }
    }

    qCDebug(lcKessaWidgets).nospace() << "Resampled peak data.\n"
                       << "Original length: " << old.size() << "\n"
                       << "New length: " << expanded.size() << "\n"
                       << "Factor: " << double(expanded.size()) / double(old.size());

    qDeleteAll(old);
    recording->PeakSamples = expanded;
}
