#ifndef FNNETWORK_H
#define FNNETWORK_H

#include "qdfenwacore_export.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QString>

// Host name, own IPv4 address and broadcast address of the device.
class QD_FENWACORE_EXPORT FNNetwork
{
public:
    // What the address rules need of one network interface.
    struct Interface
    {
        QNetworkInterface::InterfaceFlags flags;
        QList<QNetworkAddressEntry> entries;
    };

    static QString getHostName();
    static QHostAddress getMyIp();
    static QHostAddress getMyBroadcast(QHostAddress address);

    // The system's interfaces in the order it lists them.
    static QList<Interface> systemInterfaces();
    static QHostAddress myIpFrom(const QList<Interface> &interfaces);
    static QHostAddress broadcastFrom(const QHostAddress &address, const QList<Interface> &interfaces);
};

#endif // FNNETWORK_H
