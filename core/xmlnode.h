#ifndef XMLNODE_H
#define XMLNODE_H

#include "qdfenwacore_export.h"

#include <QObject>
#include <QString>

// One element of the XML settings file while it is read or written: a key part
// and, for a leaf, its value. The parent node owns its children.
class QD_FENWACORE_EXPORT XmlNode : public QObject
{
    Q_OBJECT

public:
    XmlNode(const QString &name, const QString &value, XmlNode *parent);
    ~XmlNode() override;

    const QString &name() const;
    const QString &value() const;
    XmlNode *parentNode() const;
    // The key of this node: the names below the root joined with "/".
    QString fullPath() const;
    // The first child of that name, or null.
    XmlNode *child(const QString &name) const;

private:
    QString m_name;
    QString m_value;
};

#endif // XMLNODE_H
