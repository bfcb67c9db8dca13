/*
 * Runs the external updater program with one command per process and turns its exit state and
 * output into a result or signals. checkForUpdate() blocks and returns the answer, while the slots
 * start processes that report through finish handlers. Each kind of run has its own process
 * pointer: non-null means busy, and the handler frees it at the end. A successful fetch leads on
 * to the install, so slotStartUpdate() covers both steps.
 */
#include "fnupdatemanagerinternet.h"

#include "fncorelogging_p.h"

#include <QStringList>

namespace {

const QString kUpdaterProgram = QStringLiteral("AutoUpdater");
const QString kAvailableKey = QStringLiteral("Available updates");
const int kCheckWaitMs = 30000;
const char kPrefix[] = "FNUpdateManagerInternet:";

bool failed(int exitCode, QProcess::ExitStatus exitStatus)
{
    return exitCode != 0 || exitStatus != QProcess::NormalExit;
}

// A counting line: "<anything>,Available updates: <n>[,...]". The last such line
// wins; the parse succeeds when one of them carried a number.
bool parseAvailableUpdates(QIODevice &output, int &count)
{
    bool found = false;
    // Takes only what is already buffered and does not wait for more output.
    while (output.bytesAvailable() > 0) {
        const QString line = QString::fromLocal8Bit(output.readLine());
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 2)
            continue;
        // From "x,Available updates: 3" the second field splits into the key and " 3", which gives
        // the count 3.
        const QStringList parts = fields.at(1).split(QLatin1Char(':'));
        if (parts.size() < 2 || parts.at(0).simplified() != kAvailableKey)
            continue;
        bool ok = false;
        count = parts.at(1).simplified().toInt(&ok, 10);
        found = found || ok;
    }
    return found;
}

void configure(QProcess &process)
{
    // Error output arrives in the same stream, so the parser sees those lines too.
    process.setProcessChannelMode(QProcess::MergedChannels);
}

} // namespace

FNUpdateManagerInternet::FNUpdateManagerInternet(QObject *parent)
    : QObject(parent)
{
}

bool FNUpdateManagerInternet::checkForUpdate()
{
    QProcess process;
    configure(process);
    process.start(kUpdaterProgram, {QStringLiteral("check")}, QIODevice::ReadWrite);
    // The result is not needed: after a time-out the exit code is still 0, and the output received
    // so far is parsed.
    process.waitForFinished(kCheckWaitMs);
    // An updater that cannot be started reports NormalExit with code 0: still a failure.
    if (process.error() == QProcess::FailedToStart || failed(process.exitCode(), process.exitStatus())) {
        qCCritical(lcCore) << kPrefix << "Update checking process failed";
        return false;
    }
    int count = 0;
    const bool parsed = parseAvailableUpdates(process, count);
    // Only a run that timed out gets here; it is ended after its output was read.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    if (!parsed) {
        qCCritical(lcCore) << kPrefix << "Update checking parsing failed";
        return false;
    }
    return count > 0;
}

bool FNUpdateManagerInternet::updateInstalled() const
{
    return m_installed;
}

int FNUpdateManagerInternet::updateStatus() const
{
    return m_updateStatus;
}

void FNUpdateManagerInternet::updateStatusReset()
{
    m_updateStatus = -1;
}

void FNUpdateManagerInternet::slotCheckAutoUpdate()
{
    // A request during a running check is dropped, not queued.
    if (!m_checkProcess)
        startUpdater(m_checkProcess, QStringLiteral("check"), &FNUpdateManagerInternet::updateCheckProcessFinished);
}

void FNUpdateManagerInternet::slotStartUpdate()
{
    if (!m_fetchProcess)
        startUpdater(m_fetchProcess, QStringLiteral("fetch"), &FNUpdateManagerInternet::updateFetchProcessFinished);
}

void FNUpdateManagerInternet::startUpdater(QProcess *&slot, const QString &command, FinishedHandler handler)
{
    // The slot is taken before the start: a failed start may report at once.
    auto *process = new QProcess(this);
    // slot refers to the member pointer itself, so the handler finds the process there and can
    // free it through release().
    slot = process;
    configure(*process);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, handler);
    // A program that cannot be started never finishes: count it as a failed run,
    // so its slot is freed instead of blocking every later run.
    connect(process, &QProcess::errorOccurred, this, [this, handler](QProcess::ProcessError error) {
        // Other errors are left alone: a crash also emits finished(), and the handler would run
        // twice.
        if (error == QProcess::FailedToStart)
            (this->*handler)(-1, QProcess::CrashExit);
    });
    process->start(kUpdaterProgram, {command}, QIODevice::ReadWrite);
}

void FNUpdateManagerInternet::release(QProcess *&process)
{
    // The handlers run inside a signal of this very process, so its deletion must wait for the
    // event loop.
    if (process)
        process->deleteLater();
    process = nullptr;
}

void FNUpdateManagerInternet::updateCheckProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    int count = 0;
    // A failed or unreadable check is only logged; neither signal is emitted.
    if (failed(exitCode, exitStatus))
        qCDebug(lcCore) << kPrefix << "Update checking process failed";
    else if (!m_checkProcess || !parseAvailableUpdates(*m_checkProcess, count))
        qCDebug(lcCore) << kPrefix << "Update checking parsing failed";
    else if (count >= 1)
        Q_EMIT sigUpdateFound();
    else
        Q_EMIT sigUpdateNotFound();
    // Freed after the signals: a directly connected slot that asks for another check is still
    // turned away.
    release(m_checkProcess);
}

void FNUpdateManagerInternet::updateFetchProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (failed(exitCode, exitStatus)) {
        qCDebug(lcCore) << kPrefix << "Update fetch process failed";
        Q_EMIT sigUpdateError();
        // The sequence ends here, as no install follows; after a good fetch this signal comes from
        // the install handler.
        Q_EMIT sigUpdateFinished();
    } else if (!m_installProcess) {
        startUpdater(m_installProcess, QStringLiteral("install"),
                     &FNUpdateManagerInternet::updateInstallProcessFinished);
    }
    // The install has its own pointer, so it can already be running when the fetch process is
    // released.
    release(m_fetchProcess);
}

void FNUpdateManagerInternet::updateInstallProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (failed(exitCode, exitStatus)) {
        qCDebug(lcCore) << kPrefix << "Update install process failed";
        Q_EMIT sigUpdateError();
    } else {
        Q_EMIT sigUpdateSuccess();
    }
    // Follows both outcomes, so a listener can rely on it to end its waiting state.
    Q_EMIT sigUpdateFinished();
    release(m_installProcess);
}
