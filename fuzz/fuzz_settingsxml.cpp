// XML settings reader: any file opens, and every key it gives, written again
// through a second manager, reads back with the same value.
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
    QStringList keys;
    QList<QVariant> values;
    {
        FNSettingsManagerXML first(s_input->path(), false);
        const QStringList all = first.allKeys();
        for (const QString &key : all) {
            const QVariant value = first.value(key);
            if (!value.isValid() || !writable(key, all))
                continue;
            keys << key;
            values << value;
        }
    }
    QFile::remove(s_copy);
    {
        FNSettingsManagerXML second(s_copy, false);
        for (int i = 0; i < keys.size(); ++i)
            second.setValue(keys.at(i), values.at(i));
    }
    FNSettingsManagerXML third(s_copy, false);
    for (int i = 0; i < keys.size(); ++i) {
        if (third.value(keys.at(i)) != values.at(i))
            fail("value changed by a write and a read", keys.at(i));
    }
    return 0;
}
