// XML settings reader: any file opens, and every key it gives, written again
// through a manager, reads back from the written file with the same value, or the
// manager's sync reports that the format could not hold it and the format names
// it. Both reads take the file itself: a manager in this process would get Qt's
// cached map.
#include "kessafuzzinput.h"

#include "fnsettingsmanagerxml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

KessaFuzzInput *s_input = nullptr;
QString s_copy;

[[noreturn]] void fail(const char *why, const QString &key)
{
    kessaFuzzFail(QStringLiteral("%1: key \"%2\"").arg(QLatin1String(why), key).toUtf8().constData());
}

// A key of no parts has no element and is never set.
bool hasParts(const QString &key)
{
    return !key.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty();
}

// An element holds text or elements: the value of a key with a key below it is
// left out, and the sync has to say so.
bool hasSubkeys(const QString &key, const QStringList &keys)
{
    const QString prefix = key + QLatin1Char('/');
    for (const QString &other : keys) {
        if (other.startsWith(prefix))
            return true;
    }
    return false;
}

// A key of one part that no key of the input has or lies below: set on every
// input, so that each sync writes the file and ends the report of the last one.
QString markerKey(const QStringList &keys)
{
    for (int i = 0;; ++i) {
        const QString marker = QStringLiteral("marker%1").arg(i);
        if (!keys.contains(marker) && !hasSubkeys(marker, keys))
            return marker;
    }
}

// QSettings takes a map only from a read that succeeded.
QSettings::SettingsMap readFile(const QString &path)
{
    QFile file(path);
    QSettings::SettingsMap map;
    if (!file.open(QIODevice::ReadOnly) || !FNSettingsManagerXML::readXmlFile(file, map))
        map.clear();
    return map;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kessaFuzzStart("settings xml");
    // Live for the process: libFuzzer never returns from its loop.
    new QCoreApplication(*argc, *argv);
    s_input = new KessaFuzzInput;
    // The manager saves through a temporary file and a rename, which needs a real folder.
    s_copy = QDir(kessaFuzzFolder()).filePath(QStringLiteral("copy.xml"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    s_input->set(data, size);
    const QSettings::SettingsMap input = readFile(s_input->path());
    const QStringList all = input.keys();
    QStringList keys;
    QList<QVariant> values;
    bool withSubkeys = false;
    for (auto it = input.constBegin(); it != input.constEnd(); ++it) {
        if (!it.value().isValid() || !hasParts(it.key()))
            continue;
        keys << it.key();
        values << it.value();
        withSubkeys = withSubkeys || hasSubkeys(it.key(), all);
    }
    QFile::remove(s_copy);
    const QString marker = markerKey(all);
    QSettings::Status status = QSettings::NoError;
    QStringList unwritten;
    {
        FNSettingsManagerXML manager(s_copy, false);
        for (int i = 0; i < keys.size(); ++i)
            manager.setValue(keys.at(i), values.at(i));
        manager.setValue(marker, QStringLiteral("1"));
        manager.sync();
        status = manager.lastSyncStatus();
        unwritten = FNSettingsManagerXML::unwrittenKeys(s_copy);
        // A sync that writes nothing reports the same.
        manager.sync();
        if (manager.lastSyncStatus() != status)
            fail("a second sync reports otherwise", QString());
    }
    if (withSubkeys && status != QSettings::FormatError)
        fail("a value left out without a report", QString());
    if ((status == QSettings::FormatError) != !unwritten.isEmpty())
        fail("the sync's report and the format's unwritten keys disagree", QString());
    const QSettings::SettingsMap copy = readFile(s_copy);
    if (copy.value(marker) != QStringLiteral("1"))
        fail("the marker was not written", marker);
    for (int i = 0; i < keys.size(); ++i) {
        const bool kept = copy.value(keys.at(i)) == values.at(i);
        // Left out (a key with subkeys, or one deeper than is written) and named.
        if (!kept && (!unwritten.contains(keys.at(i)) || copy.contains(keys.at(i))))
            fail("value changed by a write and a read", keys.at(i));
        if (kept && unwritten.contains(keys.at(i)))
            fail("a written value named as unwritten", keys.at(i));
    }
    for (const QString &key : qAsConst(unwritten)) {
        if (!keys.contains(key))
            fail("an unwritten key that was never set", key);
    }
    return 0;
}
