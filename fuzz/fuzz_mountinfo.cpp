// The mount table's parser: for every id a line of the text could name, the root
// and mount point found are those of the first line whose first field is exactly
// that id in decimal digits, with the path fields' octal escapes decoded by the
// target's own rule; an id no line names finds nothing.
#include "kessafuzzinput.h"

#include "kessafoldermount.h"

#include <kessanativefilename.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The id of a field of digits alone; -1 for any other field, or one past qint64.
qint64 idOf(const QByteArray &field)
{
    if (field.isEmpty())
        return -1;
    qint64 id = 0;
    for (const char c : field) {
        if (!isDigit(c) || id > (std::numeric_limits<qint64>::max() - (c - '0')) / 10)
            return -1;
        id = id * 10 + (c - '0');
    }
    return id;
}

// "\ooo" with a first digit 0-3 is the byte of that octal value.
QByteArray decoded(const QByteArray &field)
{
    QByteArray out;
    int i = 0;
    while (i < field.size()) {
        const QByteArray escape = field.mid(i, 4);
        if (escape.size() == 4 && escape.at(0) == '\\' && escape.at(1) >= '0' && escape.at(1) <= '3'
            && escape.at(2) >= '0' && escape.at(2) <= '7' && escape.at(3) >= '0' && escape.at(3) <= '7') {
            out.append(char(((escape.at(1) - '0') << 6) | ((escape.at(2) - '0') << 3) | (escape.at(3) - '0')));
            i += 4;
        } else {
            out.append(field.at(i));
            ++i;
        }
    }
    return out;
}

// The fields of a line, cut at every single space (two spaces make an empty field).
QList<QByteArray> fieldsOf(const QByteArray &line)
{
    QList<QByteArray> fields;
    int start = 0;
    for (int i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line.at(i) == ' ') {
            fields.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

// The paths' own bytes: a name of no UTF-8 keeps them through the program's
// file names.
struct Mount
{
    QByteArray root;
    QByteArray point;
};

} // namespace

KESSA_FUZZ_INITIALIZE("mount table")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    QHash<qint64, Mount> expected;
    // Ids asked for: every line's digits, so that "+36" or "036" asks for 36.
    QSet<qint64> asked{0, 1};
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != '\n')
            continue;
        const QList<QByteArray> fields = fieldsOf(text.mid(start, i - start));
        start = i + 1;
        QByteArray digits;
        for (const char c : fields.first()) {
            if (isDigit(c))
                digits.append(c);
        }
        asked.insert(idOf(digits.left(18)));
        const qint64 id = idOf(fields.first());
        if (id >= 0 && fields.size() >= 5 && !expected.contains(id))
            expected.insert(id, Mount{decoded(fields.at(3)), decoded(fields.at(4))});
    }
    asked.remove(-1);
    for (const qint64 id : qAsConst(asked)) {
        QString root = QStringLiteral("untouched");
        QString point = QStringLiteral("untouched");
        const bool found = KessaFolderMount::parseMountInfo(text, id, &root, &point);
        if (found != expected.contains(id))
            kessaFuzzFail(found ? "a mount found that no line names" : "a named mount not found");
        // A path holds no NUL, so the kernel writes none, escaped or not: such a
        // line's path is no name the program can carry.
        const bool carried = !expected.value(id).root.contains('\0') && !expected.value(id).point.contains('\0');
        if (found && carried
            && (KessaNativeFileName::encode(root) != expected.value(id).root
                || KessaNativeFileName::encode(point) != expected.value(id).point))
            kessaFuzzFail("the root or the mount point differs from the line's");
        if (!found && (root != QStringLiteral("untouched") || point != QStringLiteral("untouched")))
            kessaFuzzFail("a mount not found changed the results");
    }
    return 0;
}
