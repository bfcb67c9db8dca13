/*
 * Finds the device's own IPv4 address and derives its broadcast address from the system's
 * interface list. The public getters take a fresh snapshot of the interfaces and pass it to rules
 * that work on that list alone. Both rules accept the same kind of interface, so an address found
 * by the first can be matched to its netmask by the second.
 */
#include "fnnetwork.h"

#include <QHostInfo>

namespace {

bool isCandidate(const FNNetwork::Interface &interface)
{
    return interface.flags.testFlag(QNetworkInterface::IsRunning)
        && !interface.flags.testFlag(QNetworkInterface::IsLoopBack)
        && !interface.flags.testFlag(QNetworkInterface::IsPointToPoint);
}

// A non-IPv4 address reads as 0.0.0.0, which toIPv4Address() gives for it.
quint32 ipv4Bits(const QHostAddress &address)
{
    return address.toIPv4Address();
}

} // namespace

QString FNNetwork::getHostName()
{
    return QHostInfo::localHostName();
}

QHostAddress FNNetwork::getMyIp()
{
    return myIpFrom(systemInterfaces());
}

QHostAddress FNNetwork::getMyBroadcast(QHostAddress address)
{
    return broadcastFrom(address, systemInterfaces());
}

QList<FNNetwork::Interface> FNNetwork::systemInterfaces()
{
    QList<Interface> result;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : all)
        result.append(Interface{interface.flags(), interface.addressEntries()});
    return result;
}

QHostAddress FNNetwork::myIpFrom(const QList<Interface> &interfaces)
{
    for (const Interface &interface : interfaces) {
        if (!isCandidate(interface))
            continue;
        for (const QNetworkAddressEntry &entry : interface.entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip();
        }
    }
    return QHostAddress(QHostAddress::LocalHost);
}

QHostAddress FNNetwork::broadcastFrom(const QHostAddress &address, const QList<Interface> &interfaces)
{
    // Loopback interfaces are not candidates, so without this case the default mask would give
    // 127.0.0.255.
    if (address == QHostAddress(QHostAddress::LocalHost))
        return QHostAddress(QStringLiteral("127.255.255.255"));
    // This mask stands when no candidate's first entry has the address.
    QHostAddress netmask(QStringLiteral("255.255.255.0"));
    for (const Interface &interface : interfaces) {
        if (isCandidate(interface) && !interface.entries.isEmpty()
            && interface.entries.first().ip() == address)
            netmask = interface.entries.first().netmask();
    }
    return QHostAddress(ipv4Bits(address) | ~ipv4Bits(netmask));
}
