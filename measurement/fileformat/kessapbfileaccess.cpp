#include "kessapbfileaccess.h"

#include "kessaregularfile.h"
#include "kessasafefile.h"

#include <QFile>

#include <google/protobuf/message.h>

#include <limits>
#include <memory>

namespace {

// Room for a file of about a million samples; larger ones add heap blocks.
const size_t kReadingBufferSize = 8 * 1024 * 1024;
const size_t kKeptWritingBufferSize = 8 * 1024 * 1024;

struct ReadingBuffer
{
    std::unique_ptr<char[]> bytes;
    bool inUse = false;
};

ReadingBuffer &readingBuffer()
{
    thread_local ReadingBuffer buffer;
    return buffer;
}

} // namespace

KessaPBFileAccess::Result KessaPBFileAccess::parse(const QString &path, google::protobuf::Message &message,
                              QString &lastError, Preparation prepare)
{
    // Opened by the name's own bytes, which QFile would not find for a name of no UTF-8.
    QFile file;
    switch (KessaRegularFile::open(file, path)) {
    case KessaRegularFile::Refusal::None:
        break;
    case KessaRegularFile::Refusal::CannotOpen:
        lastError = QStringLiteral("Opening file failed");
        return Result::OpenFailed;
    case KessaRegularFile::Refusal::NotRegular:
        // The readers' own text; the result's kind tells a FIFO or a folder apart.
        lastError = QStringLiteral("Opening file failed");
        return Result::NotRegular;
    }
    const int fd = file.handle();
    if (fd <= 0) {
        lastError = QStringLiteral("Invalid file handle");
        return Result::OpenFailed;
    }
    // One read of the whole file and a parse from memory: the stream parser
    // reads in small blocks and handles their borders on every field.
    const QByteArray bytes = file.readAll();
    if (file.error() == QFileDevice::NoError && prepare)
        prepare(message, bytes.size());
    if (file.error() != QFileDevice::NoError || !message.ParseFromArray(bytes.constData(), bytes.size())) {
        lastError = QStringLiteral("Parsing protobuf data failed");
        return Result::ParseFailed;
    }
    file.close();
    return Result::Parsed;
}

KessaPBFileAccess::ReadingArena::ReadingArena()
    : m_usesBuffer(!readingBuffer().inUse)
    , m_arena(options(m_usesBuffer))
{
}

KessaPBFileAccess::ReadingArena::~ReadingArena()
{
    m_arena.Reset();
    if (m_usesBuffer)
        readingBuffer().inUse = false;
}

google::protobuf::ArenaOptions KessaPBFileAccess::ReadingArena::options(bool useBuffer)
{
    google::protobuf::ArenaOptions options;
    if (!useBuffer)
        return options;
    ReadingBuffer &buffer = readingBuffer();
    if (!buffer.bytes)
        buffer.bytes.reset(new char[kReadingBufferSize]);
    buffer.inUse = true;
    options.initial_block = buffer.bytes.get();
    options.initial_block_size = kReadingBufferSize;
    return options;
}

void KessaPBFileAccess::save(const QString &path, const google::protobuf::Message &message,
                             const QString &openFailedText, QString &lastError, KessaSafeFile::Links links)
{
    // One buffer and one write: streaming to the descriptor writes 8 KB blocks,
    // dozens of system calls for a file with shape data.
    const size_t size = message.ByteSizeLong();
    if (size > size_t(std::numeric_limits<int>::max())) {
        lastError = QStringLiteral("Writing file failed");
        return;
    }
    // The serialised bytes go into a buffer kept for the next save of a file
    // of usual size: a fresh one per file costs a page fault per 4 KB.
    thread_local QByteArray kept;
    QByteArray own;
    QByteArray &bytes = size <= kKeptWritingBufferSize ? kept : own;
    bytes.resize(int(size));
    if (!message.SerializeToArray(bytes.data(), bytes.size())) {
        lastError = QStringLiteral("Writing file failed");
        return;
    }
    // The reason follows the failure's own text.
    QString reason;
    switch (KessaSafeFile::replace(path, bytes, &reason, links)) {
    case KessaSafeFile::Result::Saved:
        break;
    case KessaSafeFile::Result::CreateFailed:
        lastError = openFailedText + QStringLiteral(": ") + reason;
        break;
    case KessaSafeFile::Result::WriteFailed:
        lastError = QStringLiteral("Writing file failed: ") + reason;
        break;
    }
}
