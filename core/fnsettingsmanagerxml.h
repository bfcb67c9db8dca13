#ifndef FNSETTINGSMANAGERXML_H
#define FNSETTINGSMANAGERXML_H

#include "fnsettingsmanager.h"
#include "qdfenwacore_export.h"

#include <QSettings>

class QIODevice;

// The settings manager with its file in the library's XML form: every key path
// is a chain of nested elements below the root element "settings".
class QD_FENWACORE_EXPORT FNSettingsManagerXML : public FNSettingsManager
{
    Q_OBJECT

public:
    FNSettingsManagerXML(const QString &fileName, bool global, QObject *parent = nullptr);
    ~FNSettingsManagerXML() override;

    // The format's callbacks, registered with QSettings under the extension "xml".
    static bool readXmlFile(QIODevice &device, QSettings::SettingsMap &map);
    static bool writeXmlFile(QIODevice &device, const QSettings::SettingsMap &map);
    // The same, adding to unwritten the keys whose values the format cannot hold: a key
    // that has subkeys (an element holds either text or elements) and a key of more
    // parts than are read.
    static bool writeXmlFile(QIODevice &device, const QSettings::SettingsMap &map, QStringList *unwritten);

    static QSettings::Format format();
    // The keys whose values the last write of the file with this format (by this
    // process, through any QSettings object) could not hold; they stay until a
    // write stores them. A manager's sync reports FormatError while any remain.
    static QStringList unwrittenKeys(const QString &fileName);

protected:
    QStringList syncSettings(QSettings &settings) const override;
};

#endif // FNSETTINGSMANAGERXML_H
