// The program's own settings file: whatever it holds, each setting the program
// reads is one its dialog allows, and a value that the dialog would not write
// reads as the setting's default. The raw values come from Qt's reader; the
// bounds are the target's own.
#include "kessafuzzinput.h"

#include "kessapcsettingkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString s_file;
qint64 s_round = 0;

// Qt keeps a settings file's map until its size or time changes: every input gets
// a time of its own, so that each read is a read of the file.
void writeSettingsFile(const uint8_t *data, size_t size)
{
    QFile file(s_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        kessaFuzzFail("cannot write the settings file");
    file.close();
    const struct timespec times[2] = {{1000000000 + ++s_round, 0}, {1000000000 + s_round, 0}};
    if (utimensat(AT_FDCWD, QFile::encodeName(s_file).constData(), times, 0) != 0)
        kessaFuzzFail("cannot set the settings file's time");
}

// "1" to "10", as the dialog's spin box writes them, or the default 1.
int expectedThickness(const QVariant &raw)
{
    static const QStringList allowed{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const int at = allowed.indexOf(raw.toString());
    return at < 0 ? 1 : at + 1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kessaFuzzStart("settings");
    // Before the application: Qt reads the settings folder once.
    const QString config = kessaFuzzFolder();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    new QCoreApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ulmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovrin14"));
    s_file = QSettings().fileName();
    if (!s_file.startsWith(config + QLatin1Char('/')) || !QDir().mkpath(QFileInfo(s_file).path()))
        kessaFuzzFail("the settings file lies outside the target's folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeSettingsFile(data, size);
    QSettings settings;
    settings.sync();
    const int thickness = kessaStoredLineThickness();
    if (thickness != expectedThickness(settings.value(kGraphLineThicknessKey)))
        kessaFuzzFail("the line thickness is not the stored one in 1-10 or the default");
    if (kessaStoredImperial() != (settings.value(kDefaultUnitsKey).toString() == QStringLiteral("Imperial")))
        kessaFuzzFail("imperial units without \"Imperial\" stored, or metric with it");
    return 0;
}
