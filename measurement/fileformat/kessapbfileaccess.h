#ifndef KESSAPBFILEACCESS_H
#define KESSAPBFILEACCESS_H

#include <QString>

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
    static bool parse(const QString &path, google::protobuf::Message &message,
                      QString &lastError);

    // Writes next to the target and replaces it only once the whole message is
    // on disk, so a failed save leaves the old file as it was.
    static void save(const QString &path, const google::protobuf::Message &message,
                     const QString &openFailedText, QString &lastError);
};

#endif // KESSAPBFILEACCESS_H
