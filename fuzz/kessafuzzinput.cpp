/*
 * Gives the fuzz targets their input file, a scratch folder and a way to report a finding. An
 * input object keeps one memory file for its lifetime and refills it for each run, so its path
 * stays the same. The scratch folder is made on the first request and remembered in a static,
 * which both the exit handler and the failure path use to remove it.
 */
#include "kessafuzzinput.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <google/protobuf/stubs/logging.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const char *s_targetName = "fuzz target";
const QString kFolderPrefix = QStringLiteral("kessa-fuzz-");
QString s_folder;

QString folderBase()
{
    const QString shm = QStringLiteral("/dev/shm");
    // Falls back to the system's temporary folder where shared memory is missing or not writable.
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

void removeFolder()
{
    if (!s_folder.isEmpty())
        QDir(s_folder).removeRecursively();
    // Clearing the name makes a second call harmless and lets a later request make a new folder.
    s_folder.clear();
}

// Folders of runs whose process is gone: "kessa-fuzz-<pid>".
void removeStaleFolders(const QString &base)
{
    const QStringList names = QDir(base).entryList({kFolderPrefix + QLatin1Char('*')}, QDir::Dirs);
    for (const QString &name : names) {
        bool ok = false;
        const qint64 pid = name.mid(kFolderPrefix.size()).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == qint64(getpid()))
            continue;
        // Signal 0 only asks whether the process exists. Any error but ESRCH, such as EPERM for
        // another user's process, means that it may still run, so its folder stays.
        if (kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QDir(base + QLatin1Char('/') + name).removeRecursively();
    }
}

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

KessaFuzzInput::KessaFuzzInput()
    : m_fd(memfd_create("kessa-fuzz-input", 0))
{
    if (m_fd < 0) {
        std::perror("memfd_create");
        std::abort();
    }
    m_path = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

KessaFuzzInput::~KessaFuzzInput()
{
    close(m_fd);
}

void KessaFuzzInput::set(const uint8_t *data, size_t size)
{
    // Emptying the file first keeps the tail of a longer earlier input out: after 10 bytes, an
    // input of 4 leaves exactly 4.
    if (ftruncate(m_fd, 0) != 0) {
        std::perror("ftruncate");
        std::abort();
    }
    size_t done = 0;
    // pwrite may take fewer bytes than asked, so the rest is written from where it stopped. An
    // empty input skips the loop and leaves an empty file.
    while (done < size) {
        const ssize_t n = pwrite(m_fd, data + done, size - done, off_t(done));
        if (n <= 0) {
            std::perror("pwrite");
            std::abort();
        }
        done += size_t(n);
    }
}

QString KessaFuzzInput::path() const
{
    return m_path;
}

void KessaFuzzInput::silenceDiagnostics()
{
    qInstallMessageHandler(dropMessage);
    google::protobuf::SetLogHandler(nullptr);
}

QString kessaFuzzFolder()
{
    if (!s_folder.isEmpty())
        return s_folder;
    const QString base = folderBase();
    removeStaleFolders(base);
    const QString folder = base + QLatin1Char('/') + kFolderPrefix + QString::number(getpid());
    // The stale sweep skips this process's own number, so a folder left by an earlier process with
    // the same number is emptied here.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        kessaFuzzFail("cannot make the target's folder");
    s_folder = folder;
    std::atexit(removeFolder);
    return s_folder;
}

void kessaFuzzStart(const char *targetName)
{
    s_targetName = targetName;
    KessaFuzzInput::silenceDiagnostics();
}

void kessaFuzzFail(const char *why)
{
    std::fprintf(stderr, "%s: %s\n", s_targetName, why);
    // abort() does not run atexit handlers, so the folder has to go first.
    removeFolder();
    std::abort();
}
