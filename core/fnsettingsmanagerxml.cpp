#include "fnsettingsmanagerxml.h"

#include "fncorelogging_p.h"
#include "xmlnode.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>


namespace {

const QString kRootName = QStringLiteral("settings");
// A key part that is no XML name is kept in this attribute of an element "_".
const QString kKeyAttribute = QStringLiteral("key");
const QString kEncodedElement = QStringLiteral("_");
// A value that XML text cannot hold is written escaped, marked by this attribute.
const QString kEscapedAttribute = QStringLiteral("escaped");
const QString kEscapedMark = QStringLiteral("true");
// Keys of more parts are not written, files nested deeper not read: the key
// paths of such a file would fill the memory.
const int kMaxDepth = 1000;
// A refused file is kept as "<name>.refused", "<name>.refused.2" and so on.
const QString kRefusedSuffix = QStringLiteral(".refused");
const int kMaxRefusedCopies = 100;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiName(const QString &name)
{
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return false;
    }
    return !name.isEmpty();
}

// Asks the reader itself, so the writer never makes a name that the reader rejects.
bool isElementName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char(':')))
        return false;
    if (isAsciiName(name))
        return true;
    QXmlStreamReader probe(QLatin1Char('<') + name + QLatin1String("/>"));
    while (!probe.atEnd() && probe.readNext() != QXmlStreamReader::StartElement) {
    }
    const bool named = probe.isStartElement() && probe.name() == name;
    while (!probe.atEnd())
        probe.readNext();
    return named && !probe.hasError();
}

// XML names cannot begin with a digit: the part 10 becomes the element _10.
QString escapedPart(const QString &part)
{
    if (!part.isEmpty() && isAsciiDigit(part.at(0)))
        return QLatin1Char('_') + part;
    return part;
}

// The characters of XML 1.0 text, but for CR, which the reader turns into LF.
bool isTextChar(char32_t c)
{
    if (c == 0x9 || c == 0xA)
        return true;
    return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// True when every character is one of XML text; CR counts only where the writer
// escapes it (in attributes), as the reader turns a plain CR into LF.
bool holdsOnlyXmlChars(const QString &text, bool withCR)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        }
        if (!isTextChar(code) && !(withCR && code == '\r'))
            return false;
    }
    return true;
}

// True when the text survives a write and a read unchanged. Whitespace alone is
// dropped by the reader, so it does not.
bool isWritableText(const QString &text)
{
    if (!holdsOnlyXmlChars(text, false))
        return false;
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            return true;
    }
    return text.isEmpty();
}

QString hex4(ushort unit)
{
    return QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0'));
}

// "\\" for a backslash, "\\uXXXX" (UTF-16 code unit) for what text cannot hold;
// the first character of a value of whitespace alone is escaped too.
QString escapedValue(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            out += c;
            out += value.at(++i);
        } else if (!isTextChar(c.unicode()) || (i == 0 && c.isSpace())) {
            out += hex4(c.unicode());
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The reverse of escapedValue; an escape it does not know stays as it stands.
QString unescapedValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('\\')) {
            out += next;
            ++i;
            continue;
        }
        if (next == QLatin1Char('u') && i + 5 < text.size()) {
            int unit = 0;
            for (int k = 2; k <= 5 && unit >= 0; ++k) {
                const int digit = hexDigit(text.at(i + k));
                unit = digit < 0 ? -1 : unit * 16 + digit;
            }
            if (unit >= 0) {
                out += QChar(ushort(unit));
                i += 5;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString partOfElement(const QXmlStreamReader &reader, bool escaped)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.hasAttribute(kKeyAttribute)) {
        const QString part = attributes.value(kKeyAttribute).toString();
        return escaped ? unescapedValue(part) : part;
    }
    const QString name = reader.name().toString();
    if (name.size() > 1 && name.at(0) == QLatin1Char('_') && isAsciiDigit(name.at(1)))
        return name.mid(1);
    return name;
}

// False for a key too deep to be written.
bool addKey(XmlNode *root, const QString &key, const QVariant &value)
{
    const QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return true;
    if (parts.size() > kMaxDepth) {
        qCDebug(lcCore) << "FNSettingsManagerXML: key too deep, not written:" << parts.size() << "parts";
        return false;
    }
    XmlNode *node = root;
    for (int i = 0; i < parts.size() - 1; ++i) {
        XmlNode *next = node->child(parts.at(i));
        node = next ? next : new XmlNode(parts.at(i), QString(), node);
    }
    new XmlNode(parts.last(), value.toString(), node);
    return true;
}

// True when the element is marked escaped: its key attribute and its text.
bool writeStartElement(QXmlStreamWriter &writer, const XmlNode *node, bool leaf)
{
    const QString &part = node->name();
    bool escaped = leaf && !isWritableText(node->value());
    const QString name = escapedPart(part);
    if (isElementName(name)) {
        writer.writeStartElement(name);
    } else {
        writer.writeStartElement(kEncodedElement);
        const bool keyWritable = holdsOnlyXmlChars(part, true);
        // The mark holds for the key too: a key that it would change goes out escaped,
        // any other as it stands, as it always did.
        const bool escapeKey = !keyWritable || (escaped && unescapedValue(part) != part);
        writer.writeAttribute(kKeyAttribute, escapeKey ? escapedValue(part) : part);
        escaped = escaped || !keyWritable;
    }
    if (escaped)
        writer.writeAttribute(kEscapedAttribute, kEscapedMark);
    return escaped;
}

// Children go on the stack in creation order and come off in reverse. An element
// holds text or elements, never both: the value of a key with subkeys is left out,
// and its key added to unwritten.
void writeTree(QXmlStreamWriter &writer, const XmlNode *root, QStringList &unwritten)
{
    QVector<const XmlNode *> stack{root};
    while (!stack.isEmpty()) {
        const XmlNode *node = stack.takeLast();
        if (!node) {
            writer.writeEndElement();
            continue;
        }
        const QObjectList children = node->children();
        if (!children.isEmpty() && !node->value().isNull()) {
            unwritten += node->fullPath();
            qCWarning(lcCore) << "FNSettingsManagerXML: value not written, the key has subkeys:"
                              << node->fullPath();
        }
        const bool escaped = writeStartElement(writer, node, children.isEmpty());
        stack.append(nullptr);
        for (QObject *child : children)
            stack.append(static_cast<const XmlNode *>(child));
        if (children.isEmpty())
            writer.writeCharacters(escaped ? escapedValue(node->value()) : node->value());
    }
}

// Keeps a copy of a settings file that the reader refused, before the next save
// replaces it; never over an earlier copy, and a copy of the same content once.
void keepRefusedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    file.close();
    for (int i = 1; i <= kMaxRefusedCopies; ++i) {
        const QString copy = path + kRefusedSuffix + (i > 1 ? QStringLiteral(".%1").arg(i) : QString());
        QFile earlier(copy);
        if (earlier.exists()) {
            if (earlier.open(QIODevice::ReadOnly) && earlier.readAll() == content)
                return;
            continue;
        }
        // QFile::copy never replaces a file, and takes the permissions along.
        if (QFile::copy(path, copy)) {
            qCWarning(lcCore) << "FNSettingsManagerXML: settings file refused, kept as" << copy;
            return;
        }
        break;
    }
    qCWarning(lcCore) << "FNSettingsManagerXML: settings file refused, no copy kept:" << path;
}

// The keys each settings file lacks since its last write, by absolute file name.
// QSettings writes a file only when something changed, so a sync that writes
// nothing must still know what the file lacks; shared by every QSettings object
// of the process with the format, on any thread.
struct UnwrittenKeys
{
    QMutex mutex;
    QHash<QString, QStringList> byFile;
};

UnwrittenKeys &unwrittenKeys()
{
    static UnwrittenKeys s_keys;
    return s_keys;
}

QString absoluteName(const QString &fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

// The write callback that QSettings is given. It never fails for a key it leaves
// out: a false return keeps the old file and would lose every other change.
bool writeSettingsFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    QStringList unwritten;
    const bool written = FNSettingsManagerXML::writeXmlFile(device, map, &unwritten);
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    if (written && file) {
        UnwrittenKeys &keys = unwrittenKeys();
        const QMutexLocker lock(&keys.mutex);
        if (unwritten.isEmpty())
            keys.byFile.remove(absoluteName(file->fileName()));
        else
            keys.byFile.insert(absoluteName(file->fileName()), unwritten);
    }
    return written;
}

// The read callback that QSettings is given: the file it passes is the settings file.
bool readSettingsFile(QIODevice &device, QSettings::SettingsMap &map)
{
    if (FNSettingsManagerXML::readXmlFile(device, map))
        return true;
    if (const auto *file = qobject_cast<const QFileDevice *>(&device))
        keepRefusedFile(file->fileName());
    return false;
}

} // namespace

FNSettingsManagerXML::FNSettingsManagerXML(const QString &fileName, bool global, QObject *parent)
    : FNSettingsManager(global, parent)
{
    // The last-sync clock stays unstarted, so the first read synchronises.
    setSettings(new QSettings(fileName, format()));
}

FNSettingsManagerXML::~FNSettingsManagerXML() = default;

QSettings::Format FNSettingsManagerXML::format()
{
    // Registered once per process: Qt allows only a few custom formats.
    static const QSettings::Format s_format =
        QSettings::registerFormat(QStringLiteral("xml"), &readSettingsFile, &writeSettingsFile, Qt::CaseSensitive);
    return s_format;
}

QStringList FNSettingsManagerXML::unwrittenKeys(const QString &fileName)
{
    UnwrittenKeys &keys = ::unwrittenKeys();
    const QMutexLocker lock(&keys.mutex);
    return keys.byFile.value(absoluteName(fileName));
}

// The file is written all the same: the other keys are kept, and every sync says
// what is not, until a write stores it.
QStringList FNSettingsManagerXML::syncSettings(QSettings &settings) const
{
    FNSettingsManager::syncSettings(settings);
    return unwrittenKeys(settings.fileName());
}

bool FNSettingsManagerXML::writeXmlFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    QStringList unwritten;
    return writeXmlFile(device, map, &unwritten);
}

bool FNSettingsManagerXML::writeXmlFile(QIODevice &device, const QSettings::SettingsMap &map,
                                        QStringList *unwritten)
{
    XmlNode root(kRootName, QString(), nullptr);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!addKey(&root, it.key(), it.value()))
            *unwritten += it.key();
    }

    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    writer.writeStartDocument();
    writeTree(writer, &root, *unwritten);
    writer.writeEndDocument();
    return true;
}

// Reads with a stack of the open elements' key parts, not a tree of nodes.
bool FNSettingsManagerXML::readXmlFile(QIODevice &device, QSettings::SettingsMap &map)
{
    struct Open {
        QString part;
        bool escaped;
    };
    QXmlStreamReader reader(&device);
    QVector<Open> open;
    bool inRoot = false;
    const auto path = [&open]() {
        QStringList parts;
        for (int i = 1; i < open.size(); ++i) {
            // A hand-written key attribute may hold slashes or be empty.
            if (!open.at(i).part.isEmpty())
                parts += open.at(i).part;
        }
        const QString joined = parts.join(QLatin1Char('/'));
        if (!joined.contains(QLatin1String("//")) && !joined.startsWith(QLatin1Char('/'))
            && !joined.endsWith(QLatin1Char('/')))
            return joined;
        return joined.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
    };
    for (;;) {
        if (reader.atEnd()) {
            map.clear();
            return false;
        }
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const bool escaped = reader.attributes().value(kEscapedAttribute) == kEscapedMark;
            if (inRoot) {
                if (open.size() > kMaxDepth) {
                    qCDebug(lcCore) << "FNSettingsManagerXML::readXmlFile" << "error"
                                    << "Elements nested too deep";
                    map.clear();
                    return false;
                }
                open.append(Open{partOfElement(reader, escaped), escaped});
            } else if (reader.name() == kRootName) {
                open.append(Open{QString(), escaped});
                inRoot = true;
            } else {
                return false;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (reader.isWhitespace())
                break;
            if (!open.isEmpty()) {
                const QString text = reader.text().toString();
                map.insert(path(), open.last().escaped ? unescapedValue(text) : text);
            } else {
                qCDebug(lcCore) << "FNSettingsManagerXML::readXmlFile" << "error"
                                << "Received Characters while curNode is not set";
            }
            break;
        case QXmlStreamReader::EndElement:
            if (open.isEmpty()) {
                qCDebug(lcCore) << "FNSettingsManagerXML::readXmlFile" << "error"
                                << "Received EndElement while curNode is not set";
            } else {
                open.removeLast();
                if (open.isEmpty())
                    return true;
            }
            break;
        default:
            break;
        }
    }
}
