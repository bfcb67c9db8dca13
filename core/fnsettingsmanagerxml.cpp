#include "fnsettingsmanagerxml.h"

#include "fncorelogging_p.h"
#include "xmlnode.h"

#include <QIODevice>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace {

const QString kRootName = QStringLiteral("settings");
// A key part that is no XML name is kept in this attribute of an element "_".
const QString kKeyAttribute = QStringLiteral("key");
const QString kEncodedElement = QStringLiteral("_");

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

QString partOfElement(const QXmlStreamReader &reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.hasAttribute(kKeyAttribute))
        return attributes.value(kKeyAttribute).toString();
    const QString name = reader.name().toString();
    if (name.size() > 1 && name.at(0) == QLatin1Char('_') && isAsciiDigit(name.at(1)))
        return name.mid(1);
    return name;
}

void addKey(XmlNode *root, const QString &key, const QVariant &value)
{
    const QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return;
    XmlNode *node = root;
    for (int i = 0; i < parts.size() - 1; ++i) {
        XmlNode *next = node->child(parts.at(i));
        node = next ? next : new XmlNode(parts.at(i), QString(), node);
    }
    new XmlNode(parts.last(), value.toString(), node);
}

void writeStartElement(QXmlStreamWriter &writer, const XmlNode *node)
{
    const QString name = escapedPart(node->name());
    if (isElementName(name)) {
        writer.writeStartElement(name);
        return;
    }
    writer.writeStartElement(kEncodedElement);
    writer.writeAttribute(kKeyAttribute, node->name());
}

// Children go on the stack in creation order and come off in reverse.
void writeTree(QXmlStreamWriter &writer, const XmlNode *root)
{
    QVector<const XmlNode *> stack{root};
    while (!stack.isEmpty()) {
        const XmlNode *node = stack.takeLast();
        if (!node) {
            writer.writeEndElement();
            continue;
        }
        writeStartElement(writer, node);
        stack.append(nullptr);
        const QObjectList children = node->children();
        for (QObject *child : children)
            stack.append(static_cast<const XmlNode *>(child));
        if (children.isEmpty())
            writer.writeCharacters(node->value());
    }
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
        QSettings::registerFormat(QStringLiteral("xml"), &readXmlFile, &writeXmlFile, Qt::CaseSensitive);
    return s_format;
}

bool FNSettingsManagerXML::writeXmlFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    XmlNode root(kRootName, QString(), nullptr);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        addKey(&root, it.key(), it.value());

    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    writer.writeStartDocument();
    writeTree(writer, &root);
    writer.writeEndDocument();
    return true;
}

bool FNSettingsManagerXML::readXmlFile(QIODevice &device, QSettings::SettingsMap &map)
{
    QXmlStreamReader reader(&device);
    std::unique_ptr<XmlNode> root;
    XmlNode *current = nullptr;
    for (;;) {
        if (reader.atEnd()) {
            map.clear();
            return false;
        }
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (current) {
                current = new XmlNode(partOfElement(reader), QString(), current);
            } else if (reader.name() == kRootName) {
                root.reset(new XmlNode(kRootName, QString(), nullptr));
                current = root.get();
            } else {
                return false;
            }
            break;
        case QXmlStreamReader::Characters:
            if (reader.isWhitespace())
                break;
            if (current)
                map.insert(current->fullPath(), reader.text().toString());
            else
                qCDebug(lcCore) << "FNSettingsManagerXML::readXmlFile" << "error"
                                << "Received Characters while curNode is not set";
            break;
        case QXmlStreamReader::EndElement:
            if (!current) {
                qCDebug(lcCore) << "FNSettingsManagerXML::readXmlFile" << "error"
                                << "Received EndElement while curNode is not set";
            } else if (current->parentNode()) {
                current = current->parentNode();
            } else {
                return true;
            }
            break;
        default:
            break;
        }
    }
}
