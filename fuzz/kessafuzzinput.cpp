#include "kessafuzzinput.h"

#include <QtGlobal>

#include <google/protobuf/stubs/logging.h>

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const char *s_targetName = "fuzz target";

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
    if (ftruncate(m_fd, 0) != 0) {
        std::perror("ftruncate");
        std::abort();
    }
    size_t done = 0;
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

void kessaFuzzStart(const char *targetName)
{
    s_targetName = targetName;
    KessaFuzzInput::silenceDiagnostics();
}

void kessaFuzzFail(const char *why)
{
    std::fprintf(stderr, "%s: %s\n", s_targetName, why);
    std::abort();
}
