// Version service reply: any body that reaches the version checker's answer path
// gives exactly one result, whose status and link are those the target reads from
// the body with a JSON reader of its own (null for a body that is no JSON answer,
// that names a key twice or that is longer than the reply limit).
#include "kessafuzzinput.h"

#include "kessaversionchecker.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>

#include <cstdlib>
#include <locale.h>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Deeper texts are no answer.
const int kMaxDepth = 1024;

// A member's value as the answer's text: a string as it stands, true and false
// by name, a number by its value, anything else null.
struct Member
{
    enum Kind { Absent, Text, Number, Other } kind = Absent;
    QString text;
    double number = 0;
};

// RFC 8259 JSON over UTF-8 bytes, reading the top level object's "status" and
// "upgradeLink"; the text of a \u escape is one UTF-16 unit.
class AnswerReader
{
public:
    explicit AnswerReader(const QByteArray &text)
        : m_at(text.constData())
        , m_end(text.constData() + text.size())
    {
    }

    bool read(Member &status, Member &link)
    {
        skipSpace();
        if (m_at >= m_end || (*m_at != '{' && *m_at != '['))
            return false;
        m_status = &status;
        m_link = &link;
        if (!value(0, true))
            return false;
        skipSpace();
        return m_at == m_end;
    }

private:
    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }

    bool literal(const char *word)
    {
        const size_t n = std::strlen(word);
        if (size_t(m_end - m_at) < n || std::strncmp(m_at, word, n) != 0)
            return false;
        m_at += n;
        return true;
    }

    bool value(int depth, bool top, Member *member = nullptr)
    {
        Member ignored;
        Member &out = member ? *member : ignored;
        if (m_at >= m_end)
            return false;
        switch (*m_at) {
        case '{':
            out.kind = Member::Other;
            return object(depth + 1, top);
        case '[':
            out.kind = Member::Other;
            return array(depth + 1);
        case '"':
            out.kind = Member::Text;
            return string(&out.text);
        case 't':
            out.kind = Member::Text;
            out.text = QStringLiteral("true");
            return literal("true");
        case 'f':
            out.kind = Member::Text;
            out.text = QStringLiteral("false");
            return literal("false");
        case 'n':
            out.kind = Member::Other;
            return literal("null");
        default:
            out.kind = Member::Number;
            return number(&out.number);
        }
    }

    bool object(int depth, bool top)
    {
        if (depth > kMaxDepth)
            return false;
        ++m_at;
        skipSpace();
        if (m_at < m_end && *m_at == '}') {
            ++m_at;
            return true;
        }
        QSet<QString> keys;
        for (;;) {
            skipSpace();
            QString key;
            if (m_at >= m_end || *m_at != '"' || !string(&key) || keys.contains(key))
                return false;
            keys.insert(key);
            skipSpace();
            if (m_at >= m_end || *m_at != ':')
                return false;
            ++m_at;
            skipSpace();
            Member *member = nullptr;
            if (top && key == QLatin1String("status"))
                member = m_status;
            else if (top && key == QLatin1String("upgradeLink"))
                member = m_link;
            if (!value(depth, false, member))
                return false;
            skipSpace();
            if (m_at < m_end && *m_at == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_end && *m_at == '}') {
                ++m_at;
                return true;
            }
            return false;
        }
    }

    bool array(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        ++m_at;
        skipSpace();
        if (m_at < m_end && *m_at == ']') {
            ++m_at;
            return true;
        }
        for (;;) {
            skipSpace();
            if (!value(depth, false))
                return false;
            skipSpace();
            if (m_at < m_end && *m_at == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_end && *m_at == ']') {
                ++m_at;
                return true;
            }
            return false;
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Qt's reader takes more than RFC 8259 does: -?(0|[0-9]*)(.[0-9]*)?([eE][+-]?[0-9]*)?,
    // as long as the whole of it reads as a double in range (".5" does, "-" and "1e"
    // do not). A zero that begins a number ends it.
    bool number(double *out)
    {
        const char *start = m_at;
        if (m_at < m_end && *m_at == '-')
            ++m_at;
        if (m_at < m_end && *m_at == '0')
            ++m_at;
        else
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
        if (m_at < m_end && *m_at == '.') {
            ++m_at;
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
        }
        if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at < m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
        }
        const std::string digits(start, size_t(m_at - start));
        if (digits.empty())
            return false;
        // In the C locale whatever the environment says.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        char *stop = nullptr;
        *out = strtod_l(digits.c_str(), &stop, c);
        return stop == digits.c_str() + digits.size() && std::abs(*out) <= std::numeric_limits<double>::max();
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool string(QString *text)
    {
        ++m_at;
        QByteArray run;
        const auto flush = [&]() {
            text->append(QString::fromUtf8(run.constData(), run.size()));
            run.clear();
        };
        while (m_at < m_end) {
            const char c = *m_at++;
            if (c == '"') {
                flush();
                return true;
            }
            if (c != '\\') {
                run.append(c);
                continue;
            }
            if (m_at >= m_end)
                return false;
            const char escaped = *m_at++;
            const char *simple = std::strchr("\"\\/bfnrt", escaped);
            if (escaped != '\0' && simple) {
                static const char kUnits[] = "\"\\/\b\f\n\r\t";
                run.append(kUnits[simple - "\"\\/bfnrt"]);
                continue;
            }
            if (escaped != 'u' || m_end - m_at < 4)
                return false;
            int unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexDigit(m_at[i]);
                if (digit < 0)
                    return false;
                unit = unit * 16 + digit;
            }
            m_at += 4;
            flush();
            text->append(QChar(ushort(unit)));
        }
        return false;
    }

    const char *m_at;
    const char *m_end;
    Member *m_status = nullptr;
    Member *m_link = nullptr;
};

// The answer's text of a member, and whether the checker's text is it.
bool agrees(const QString &given, bool parsed, const Member &member)
{
    if (!parsed || member.kind == Member::Absent || member.kind == Member::Other)
        return given.isNull();
    if (member.kind == Member::Text)
        return given == member.text && !given.isNull();
    bool ok = false;
    return given.toDouble(&ok) == member.number && ok;
}

KessaVersionChecker *s_checker = nullptr;

// A finished 200 reply without error that serves a fixed body.
class CannedReply : public QNetworkReply
{
public:
    explicit CannedReply(const QByteArray &body)
        : m_body(body)
    {
        setOpenMode(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(QNetworkReply::NoError, QString());
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setFinished(true);
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_at + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_body.size()) - m_at);
        if (n <= 0)
            return -1;
        std::memcpy(data, m_body.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kessaFuzzStart("version reply");
    // Lives for the process: libFuzzer never returns from its loop.
    new QCoreApplication(*argc, *argv);
    s_checker = new KessaVersionChecker;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    int results = 0;
    QString status = QStringLiteral("<none>");
    QString link = QStringLiteral("<none>");
    const QMetaObject::Connection connection = QObject::connect(
        s_checker, &KessaVersionChecker::sigResult,
        [&](QString, QString, QString s, QString l) {
            ++results;
            status = s;
            link = l;
        });
    QPointer<CannedReply> reply = new CannedReply(body);
    // The slot the checker's replies finish into.
    if (!QMetaObject::invokeMethod(s_checker, "replyFinished", Qt::DirectConnection,
                                   Q_ARG(QObject *, reply.data())))
        kessaFuzzFail("the answer path cannot be reached");
    QObject::disconnect(connection);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (reply)
        kessaFuzzFail("the finished reply was not released");
    if (results != 1)
        kessaFuzzFail("not exactly one result");

    // The body up to its first NUL, as UTF-8 with bad sequences replaced.
    const QByteArray text = QString::fromUtf8(body.constData(), int(qstrnlen(body.constData(), uint(body.size()))))
                                .toUtf8();
    Member expectedStatus;
    Member expectedLink;
    // A reply past the limit is no answer, whatever it holds.
    const bool parsed = body.size() <= KessaVersionChecker::answerLimit()
                        && AnswerReader(text).read(expectedStatus, expectedLink);
    if (!agrees(status, parsed, expectedStatus))
        kessaFuzzFail("the status disagrees with the body");
    if (!agrees(link, parsed, expectedLink))
        kessaFuzzFail("the link disagrees with the body");
    return 0;
}
