#ifndef FNCORE_H
#define FNCORE_H

#include "qdfenwacore_export.h"

#include <QDateTime>
#include <QString>

class QDir;

// Process-wide facts of a device program (start-up time, product number, machine
// name) and static helpers for date-time texts, local epochs and folder removal.
class QD_FENWACORE_EXPORT FNCore
{
public:
    static FNCore *instance();
    static void destroy();

    const QDateTime &getStartUpTime() const;
    int getProductNr() const;
    const QString &getMachineName() const;

    static QString toDateTimeString(const QDateTime &dateTime);
    static QDateTime fromDateTimeString(const QString &text);

    static quint32 convertToLocalEpoch(const QDateTime &dateTime);
    static QDateTime convertFromLocalEpoch(unsigned int seconds);

    static bool removeDirectory(QDir &dir);
    static bool removeDirectoryContents(QDir &dir);

    static int _getProductNr();
    // The product number that belongs to a host name.
    static int productNrFromHostName(const QString &hostName);
    // Minutes of a zone offset text without its sign ("0100", "01", "01:00").
    static int offsetMinutes(const QString &offset);

private:
    FNCore();
    FNCore(const FNCore &) = delete;
    FNCore &operator=(const FNCore &) = delete;

    static FNCore *s_instance;

    QDateTime m_startUpTime;
    int m_productNr;
    QString m_machineName;
};

#endif // FNCORE_H
