#ifndef KESSAPBFILEACCESS_H
#define KESSAPBFILEACCESS_H

#include "kessasafefile.h"

#include <QString>

#include <google/protobuf/arena.h>

namespace google {
namespace protobuf {
class Message;
}
} // namespace google

// Moves one protobuf message between memory and a whole file for the readers
// and writers. Failures go to lastError with the texts the callers report.
class KessaPBFileAccess
{
public:
    // prepare, when given, gets the message and the file's size in bytes just
    // before the parse.
    using Preparation = void (*)(google::protobuf::Message &message, int bytes);
    // What a parse came to: the callers choose by it what to tell, never by
    // the text in lastError. NotRegular: a FIFO, a device or a folder in the
    // file's place, left unread, as reading it would wait for a writer.
    enum class Result { Parsed, OpenFailed, NotRegular, ParseFailed };
    static Result parse(const QString &path, google::protobuf::Message &message,
                      QString &lastError, Preparation prepare = nullptr);

    // Holds a message while it is read. Its first block is a buffer kept per
    // thread for the next read, so that the parser's growing arrays leave no
    // holes in the heap among the records that are kept (and touch warm
    // memory). A read nested in another takes the heap.
    class ReadingArena
    {
    public:
        ReadingArena();
        ~ReadingArena();
        ReadingArena(const ReadingArena &) = delete;
        ReadingArena &operator=(const ReadingArena &) = delete;

        google::protobuf::Arena *arena() { return &m_arena; }

    private:
        static google::protobuf::ArenaOptions options(bool useBuffer);

        bool m_usesBuffer;
        google::protobuf::Arena m_arena;
    };

    // Writes next to the target and replaces it only once the whole message is
    // on disk, so a failed save leaves the old file as it was.
    static void save(const QString &path, const google::protobuf::Message &message,
                     const QString &openFailedText, QString &lastError,
                     KessaSafeFile::Links links = KessaSafeFile::Links::Follow);
};

#endif // KESSAPBFILEACCESS_H
