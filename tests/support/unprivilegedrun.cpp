/*
 * Reruns the current test case in a child process as uid and gid 65534 and turns the child's
 * outcome into this case's result. runCurrentCase() first probes that setpriv can switch users,
 * then prepareStage() builds a temporary folder with home, temp and runtime folders, plus copies
 * of whatever that user cannot reach. Reach is worked out from mode bits, since root's own access
 * tells nothing about another user. The child's exit code and its PASS or SKIP line decide the
 * result, and a scope guard removes the folder on return.
 */
#include "unprivilegedrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace KessaUnprivileged {

namespace {

const uid_t kUser = 65534;
const gid_t kGroup = 65534;
const int kChildTimeoutMs = 120000;
const int kReadBit = 4;
const int kExecuteBit = 1;

// Whether the user may do what bits asks (read 4, execute or search 1) on a file
// of that mode and owner, by the bits that apply to it.
bool userMay(const struct stat &info, int bits)
{
    // Just one of the three permission groups counts, the owner's first, even if another would
    // grant more. A file of mode 0640 in group 65534 gives (0640 >> 3) & 07 = 4: read is granted,
    // while a request for execute gives 4 & 1 = 0 and fails.
    int granted = int(info.st_mode) & 07;
    if (info.st_uid == kUser)
        granted = (int(info.st_mode) >> 6) & 07;
    else if (info.st_gid == kGroup)
        granted = (int(info.st_mode) >> 3) & 07;
    return (granted & bits) == bits;
}

// Whether the user reaches path: every folder above it searchable, the path itself
// allowing bits.
bool userReaches(const QString &path, int bits)
{
    // Resolving links first makes the walk check the folders the real file lies in. The result is
    // empty for a path that does not exist, which counts as unreachable.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QStringList parts = canonical.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder = QStringLiteral("/");
    struct stat info;
    // Tests a folder before adding the next part, so /a/b/c checks /, /a and /a/b for search
    // permission. The full path is left to the stat below, which tests the requested bits instead.
    for (int i = 0; i < parts.size(); ++i) {
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !userMay(info, kExecuteBit))
            return false;
        folder = QDir(folder).filePath(parts.at(i));
    }
    return ::stat(QFile::encodeName(canonical).constData(), &info) == 0 && userMay(info, bits);
}

// The shared objects this process mapped, as files.
QStringList loadedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList libraries;
    QSet<QString> seen;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int at = line.indexOf(" /");
        if (at < 0)
            continue;
        const QString path = QFile::decodeName(line.mid(at + 1).trimmed());
        const QFileInfo info(path);
        // A library is mapped in several segments and so appears on several lines. The program is
        // left out because prepareStage() checks and copies it separately.
        if (seen.contains(path) || !info.isFile() || info.canonicalFilePath() == program
            || !info.fileName().contains(QLatin1String(".so")))
            continue;
        seen.insert(path);
        libraries.append(path);
    }
    return libraries;
}

// Sets the mode explicitly, because mkpath() is subject to the umask. A folder that stays with
// root gets 0755, so the user can read and enter it but not write there.
bool makeFolder(const QString &path, bool ownedByUser)
{
    if (!QDir().mkpath(path))
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (ownedByUser)
        return ::chown(name.constData(), kUser, kGroup) == 0 && ::chmod(name.constData(), 0700) == 0;
    return ::chmod(name.constData(), 0755) == 0;
}

// QFile::copy() does not overwrite and carries over the source's permissions, so an old target is
// removed first and the mode is opened up afterwards. remove() fails when there is no old target,
// which does not matter here.
bool copyReadable(const QString &source, const QString &target)
{
    QFile::remove(target);
    return QFile::copy(source, target) && ::chmod(QFile::encodeName(target).constData(), 0755) == 0;
}

// Copies a library the user cannot reach into lib, with the links beside it that
// name it (its soname among them), so the loader finds it by any of its names.
bool stageLibrary(const QString &library, const QString &lib)
{
    const QFileInfo info(library);
    if (!copyReadable(library, QDir(lib).filePath(info.fileName())))
        return false;
    const QString canonical = info.canonicalFilePath();
    // The links get a bare file name as target, so they resolve inside lib. If libx.so.1 points to
    // libx.so.1.2 in the source folder, lib receives the file libx.so.1.2 and a link libx.so.1
    // beside it.
    const QFileInfoList siblings = info.absoluteDir().entryInfoList(QDir::Files | QDir::System);
    for (const QFileInfo &sibling : siblings) {
        if (sibling.isSymLink() && sibling.canonicalFilePath() == canonical
            && sibling.fileName() != info.fileName())
            QFile::link(info.fileName(), QDir(lib).filePath(sibling.fileName()));
    }
    return true;
}

// A folder below which the user may go, for the child's own folder.
QString stageBase()
{
    const QStringList candidates{QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"),
                                 QStringLiteral("/dev/shm")};
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir() && userReaches(candidate, kExecuteBit))
            return candidate;
    }
    return QString();
}

// What the child needs to start. An empty error means the stage is usable; a non-empty root means
// a folder exists that the caller has to remove, even if error is set.
struct Stage
{
    QString root;
    QString program;
    QProcessEnvironment environment;
    QString error;
};

Stage prepareStage()
{
    Stage stage;
    const QString base = stageBase();
    if (base.isEmpty()) {
        stage.error = QStringLiteral("no temporary folder that uid %1 may enter").arg(kUser);
        return stage;
    }
    QByteArray pattern = QFile::encodeName(QDir(base).filePath(QStringLiteral("kessa-unprivileged-XXXXXX")));
    if (!::mkdtemp(pattern.data())) {
        stage.error = QStringLiteral("cannot create a folder in %1").arg(base);
        return stage;
    }
    stage.root = QFile::decodeName(pattern);
    const QDir root(stage.root);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // mkdtemp() creates the folder with mode 0700 for root. With 0711 the user can pass through to
    // known names below it but not list it.
    bool ok = ::chmod(pattern.constData(), 0711) == 0;
    for (const char *folder : {"home", "tmp", "runtime", "home/config", "home/data", "home/cache"})
        ok = ok && makeFolder(root.filePath(QLatin1String(folder)), true);
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("home/cache")));

    stage.program = QCoreApplication::applicationFilePath();
    QStringList unreachable;
    for (const QString &library : loadedLibraries()) {
        if (!userReaches(library, kReadBit))
            unreachable.append(library);
    }
    if (ok && (!unreachable.isEmpty() || !userReaches(stage.program, kReadBit | kExecuteBit))) {
        const QString bin = root.filePath(QStringLiteral("bin"));
        const QString lib = root.filePath(QStringLiteral("lib"));
        ok = makeFolder(bin, false) && makeFolder(lib, false);
        const QString program = QDir(bin).filePath(QFileInfo(stage.program).fileName());
        ok = ok && copyReadable(stage.program, program);
        stage.program = program;
        for (const QString &library : qAsConst(unreachable))
            ok = ok && stageLibrary(library, lib);
        // lib goes first so that the copies are found before the originals on an inherited path.
        // Without an inherited path no colon is added, as the loader takes an empty entry for the
        // current directory.
        const QString path = env.value(QStringLiteral("LD_LIBRARY_PATH"));
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), path.isEmpty() ? lib : lib + QLatin1Char(':') + path);
    }
    // A suppressions file the sanitizer cannot read stops the child at start.
    QString leakOptions = env.value(QStringLiteral("LSAN_OPTIONS"));
    const QRegularExpressionMatch suppressions =
        QRegularExpression(QStringLiteral("suppressions=([^:]+)")).match(leakOptions);
    if (ok && suppressions.hasMatch() && !userReaches(suppressions.captured(1), kReadBit)) {
        const QString copy = root.filePath(QStringLiteral("lsan.supp"));
        ok = copyReadable(suppressions.captured(1), copy);
        if (!ok)
            stage.error = QStringLiteral("cannot copy the leak suppressions %1").arg(suppressions.captured(1));
        leakOptions.replace(suppressions.capturedStart(1), suppressions.capturedLength(1), copy);
        env.insert(QStringLiteral("LSAN_OPTIONS"), leakOptions);
    }
    if (!ok && stage.error.isEmpty())
        stage.error = QStringLiteral("cannot prepare %1 for uid %2").arg(stage.root).arg(kUser);
    stage.environment = env;
    return stage;
}

// --clear-groups drops root's supplementary groups, and -- keeps setpriv from reading the
// program's arguments as its own.
QStringList dropArguments()
{
    return {QStringLiteral("--reuid=%1").arg(kUser), QStringLiteral("--regid=%1").arg(kGroup),
            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

} // namespace

// In the child the effective uid is 65534, so KESSA_RUN_UNPRIVILEGED() falls through to the case
// body there instead of starting another child.
bool isPrivileged()
{
    return ::geteuid() == 0;
}

void runCurrentCase()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("root passes this case anyway, and setpriv (util-linux) is missing to run it as another user");
    // A trial with /bin/true tells a setpriv that may not switch users, which skips the case, from
    // a failing child, which fails it.
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(setpriv, dropArguments() << QStringLiteral("/bin/true"));
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        const QByteArray reason = "root passes this case anyway, and setpriv cannot switch to uid 65534: "
                                  + probe.readAll().trimmed();
        QSKIP(reason.constData());
    }

    const Stage stage = prepareStage();
    // Set up before the error check so that a half-built stage is removed too. The test for an
    // empty root matters, because a QDir with an empty path stands for the current directory.
    const auto removeStage = qScopeGuard([&stage] {
        if (!stage.root.isEmpty())
            QDir(stage.root).removeRecursively();
    });
    if (!stage.error.isEmpty())
        QFAIL(qPrintable(stage.error));

    QString testCase = QLatin1String(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        testCase += QLatin1Char(':') + QLatin1String(QTest::currentDataTag());
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setProcessEnvironment(stage.environment);
    child.setWorkingDirectory(QDir(stage.root).filePath(QStringLiteral("home")));
    child.start(setpriv, dropArguments() << stage.program << testCase);
    // After a kill, the second wait lets the process end before its output goes into the message.
    if (!child.waitForFinished(kChildTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the run as uid %1 did not end: %2")
                             .arg(kUser).arg(QString::fromLocal8Bit(child.readAll()))));
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        QFAIL(qPrintable(QStringLiteral("as uid %1:\n%2").arg(kUser).arg(output)));
    // The child's lines for this case: "PASS   : tst_X::function(row)" or "SKIP   : ... reason".
    const QString function = QRegularExpression::escape(QLatin1String(QTest::currentTestFunction()));
    // The skip is looked for before the pass, because a skipped case exits with 0 but prints no
    // PASS line and would fail the check below.
    const QRegularExpressionMatch skip =
        QRegularExpression(QStringLiteral("^SKIP   : \\S*::%1\\(.*$").arg(function),
                           QRegularExpression::MultilineOption).match(output);
    if (skip.hasMatch())
        QSKIP(qPrintable(QStringLiteral("as uid %1: %2").arg(kUser).arg(skip.captured(0))));
    // An exit code of 0 alone does not show that the case ran, so its own PASS line is required.
    if (!output.contains(QRegularExpression(QStringLiteral("^PASS   : \\S*::%1\\(").arg(function),
                                            QRegularExpression::MultilineOption)))
        QFAIL(qPrintable(QStringLiteral("as uid %1 the case did not run:\n%2").arg(kUser).arg(output)));
    qInfo("ran as uid %u through setpriv: passed", unsigned(kUser));
}

} // namespace KessaUnprivileged
