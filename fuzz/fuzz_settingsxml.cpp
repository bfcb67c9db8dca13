// XML settings reader: any file opens, and every key it gives, written again
// through a manager, reads back from the written file with the same value. Both
// reads take the file itself: a manager in this process would get Qt's cached map.
#include "kessafuzzinput.h"

#include "fnsettingsmanagerxml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

KessaFuzzInput *s_input = nullptr;
QString s_copy;

[[noreturn]] void fail(const char *why, const QString &key)
{
    kessaFuzzFail(QStringLiteral("%1: key \"%2\"").arg(QLatin1String(why), key).toUtf8().constData());
}

// The writer keeps only the longer of a key and a key below it, and a key of
// no parts has no element: such keys cannot come back.
bool writable(const QString &key, const QStringList &keys)
{
    if (key.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty())
        return false;
    const QString prefix = key + QLatin1Char('/');
    for (const QString &other : keys) {
        if (other.startsWith(prefix))
            return false;
    }
    return true;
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
    // The manager saves through a temporary file and a rename, which needs a real
    // folder; in /dev/shm the copy stays off the disk. Removed when the process exits.
    const QString shm = QStringLiteral("/dev/shm");
    static QTemporaryDir dir(QDir(shm).exists() ? shm + QStringLiteral("/settingsxml-XXXXXX")
                                                : QDir::tempPath() + QStringLiteral("/settingsxml-XXXXXX"));
    if (!dir.isValid())
        fail("no folder for the copy", QString());
    s_copy = dir.filePath(QStringLiteral("copy.xml"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    s_input->set(data, size);
    const QSettings::SettingsMap input = readFile(s_input->path());
    const QStringList all = input.keys();
    QStringList keys;
    QList<QVariant> values;
    for (auto it = input.constBegin(); it != input.constEnd(); ++it) {
        if (!it.value().isValid() || !writable(it.key(), all))
            continue;
        keys << it.key();
        values << it.value();
    }
    QFile::remove(s_copy);
    {
        FNSettingsManagerXML manager(s_copy, false);
        for (int i = 0; i < keys.size(); ++i)
            manager.setValue(keys.at(i), values.at(i));
    }
    const QSettings::SettingsMap copy = readFile(s_copy);
    for (int i = 0; i < keys.size(); ++i) {
        if (copy.value(keys.at(i)) != values.at(i))
            fail("value changed by a write and a read", keys.at(i));
    }
    return 0;
}
