#include "qtjson.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace QtJson {

namespace {

// Qt's parser refuses deeper texts too.
const int kMaxDepth = 1024;

// Walks a JSON text and tells whether some object in it names a key twice. A text
// with a duplicate key is no answer of ours, and Qt's parser leaks the first value
// of such a key when it is an object or an array. Keys are compared as Qt's parser
// reads them: each \u escape is one UTF-16 unit, other text is decoded from UTF-8.
// Anything it cannot walk counts as malformed; Qt's parser judges the rest.
class DuplicateKeyScan
{
public:
    explicit DuplicateKeyScan(const QByteArray &text)
        : m_at(text.constData())
        , m_end(text.constData() + text.size())
    {
    }

    bool isClean()
    {
        skipSpace();
        return value(0);
    }

private:
    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }

    bool take(char c)
    {
        skipSpace();
        if (m_at < m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool value(int depth)
    {
        if (m_at >= m_end)
            return false;
        switch (*m_at) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        default:
            return scalar();
        }
    }

    // A number or a literal: Qt's parser checks its form.
    bool scalar()
    {
        const char *start = m_at;
        while (m_at < m_end && !isDelimiter(*m_at))
            ++m_at;
        return m_at > start;
    }

    static bool isDelimiter(char c)
    {
        return c == ',' || c == ']' || c == '}' || c == ':' || c == '"' || c == '{' || c == '[' || c == ' '
            || c == '\t' || c == '\n' || c == '\r';
    }

    bool object(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        ++m_at;
        QSet<QString> keys;
        if (take('}'))
            return true;
        do {
            skipSpace();
            QString key;
            if (m_at >= m_end || *m_at != '"' || !string(&key))
                return false;
            if (keys.contains(key))
                return false;
            keys.insert(key);
            if (!take(':'))
                return false;
            skipSpace();
            if (!value(depth))
                return false;
        } while (take(','));
        return take('}');
    }

    bool array(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        ++m_at;
        if (take(']'))
            return true;
        do {
            skipSpace();
            if (!value(depth))
                return false;
        } while (take(','));
        return take(']');
    }

    // At the opening quotation mark; decodes into text when it is given.
    bool string(QString *text)
    {
        ++m_at;
        const char *run = m_at;
        const auto flush = [&] {
            if (text && m_at > run)
                text->append(QString::fromUtf8(run, int(m_at - run)));
        };
        while (m_at < m_end) {
            const char c = *m_at;
            if (c == '"') {
                flush();
                ++m_at;
                return true;
            }
            if (c != '\\') {
                ++m_at;
                continue;
            }
            flush();
            if (m_end - m_at < 2)
                return false;
            const char escaped = m_at[1];
            m_at += 2;
            ushort unit = 0;
            switch (escaped) {
            case '"': unit = '"'; break;
            case '\\': unit = '\\'; break;
            case '/': unit = '/'; break;
            case 'b': unit = '\b'; break;
            case 'f': unit = '\f'; break;
            case 'n': unit = '\n'; break;
            case 'r': unit = '\r'; break;
            case 't': unit = '\t'; break;
            case 'u':
                if (!hexUnit(unit))
                    return false;
                break;
            default:
                return false;
            }
            if (text)
                text->append(QChar(unit));
            run = m_at;
        }
        return false;
    }

    bool hexUnit(ushort &unit)
    {
        if (m_end - m_at < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_at[i];
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            unit = ushort(unit * 16 + digit);
        }
        m_at += 4;
        return true;
    }

    const char *m_at;
    const char *m_end;
};

} // namespace

QVariant parse(const QString &json, bool &success)
{
    const QByteArray text = json.toUtf8();
    success = false;
    if (!DuplicateKeyScan(text).isClean())
        return QVariant();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    success = error.error == QJsonParseError::NoError && !document.isNull();
    if (!success)
        return QVariant();
    return document.toVariant();
}

} // namespace QtJson
