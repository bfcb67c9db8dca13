/*
 * Builds a tree on QObject parentage alone: paths come from walking up the parents, lookups from
 * scanning the direct children.
 */
#include "xmlnode.h"

#include <QStringList>

XmlNode::XmlNode(const QString &name, const QString &value, XmlNode *parent)
    : QObject(parent)
    , m_name(name)
    , m_value(value)
{
}

XmlNode::~XmlNode() = default;

const QString &XmlNode::name() const
{
    return m_name;
}

const QString &XmlNode::value() const
{
    return m_value;
}

XmlNode *XmlNode::parentNode() const
{
    return qobject_cast<XmlNode *>(parent());
}

QString XmlNode::fullPath() const
{
    QStringList parts;
    // Stops before the root, so a node b under a under the root gives "a/b", and the root itself
    // an empty text.
    for (const XmlNode *node = this; node->parentNode(); node = node->parentNode())
        parts.prepend(node->name());
    return parts.join(QLatin1Char('/'));
}

XmlNode *XmlNode::child(const QString &name) const
{
    for (QObject *object : children()) {
        XmlNode *node = qobject_cast<XmlNode *>(object);
        if (node && node->name() == name)
            return node;
    }
    return nullptr;
}
