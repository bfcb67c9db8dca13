/*
 * Checks how FNNetwork chooses the machine's own IPv4 address and works out the broadcast address
 * that belongs to it. The table tests hand made-up interface lists to myIpFrom and broadcastFrom,
 * so their results do not depend on the machine. The last test uses the real interfaces and
 * expects the calls without a list to agree with those two functions.
 */
#include "fnnetwork.h"

#include <QtTest>

using Interfaces = QList<FNNetwork::Interface>;
// A type used in a QTest data column must be known to QVariant. The same name is then used in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Interfaces)

namespace {

// Both flags are needed for an interface to count. The tables use IsUp alone for one that is
// switched on but not running.
const QNetworkInterface::InterfaceFlags kUp = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;

QNetworkAddressEntry entry(const char *ip, const char *netmask = "255.255.255.0")
{
    QNetworkAddressEntry result;
    result.setIp(QHostAddress(QString::fromLatin1(ip)));
    result.setNetmask(QHostAddress(QString::fromLatin1(netmask)));
    return result;
}

FNNetwork::Interface interface(QNetworkInterface::InterfaceFlags flags, QList<QNetworkAddressEntry> entries)
{
    return FNNetwork::Interface{flags, entries};
}

} // namespace

class tst_FNNetwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void myIpFrom_data();
    void myIpFrom();
    void broadcastFrom_data();
    void broadcastFrom();
    void systemAnswersAreConsistent();
};

void tst_FNNetwork::myIpFrom_data()
{
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no interface") << Interfaces() << "127.0.0.1";
    QTest::newRow("loopback only")
        << Interfaces{interface(kUp | QNetworkInterface::IsLoopBack, {entry("127.0.0.1", "255.0.0.0")})}
        << "127.0.0.1";
    // The three unsuitable interfaces come first, each with an IPv4 address of its own, so a
    // filter that lets one of them through returns the wrong address.
    QTest::newRow("skips down, loopback and point-to-point")
        << Interfaces{interface(QNetworkInterface::IsUp, {entry("10.0.0.1")}),
                      interface(kUp | QNetworkInterface::IsLoopBack, {entry("127.0.0.1")}),
                      interface(kUp | QNetworkInterface::IsPointToPoint, {entry("10.8.0.2")}),
                      interface(kUp, {entry("192.168.1.20")})}
        << "192.168.1.20";
    QTest::newRow("first IPv4 entry after IPv6")
        << Interfaces{interface(kUp, {entry("fe80::1", "ffff:ffff:ffff:ffff::"), entry("10.1.2.3"), entry("10.1.2.4")})}
        << "10.1.2.3";
    QTest::newRow("IPv6-only interface is passed over")
        << Interfaces{interface(kUp, {entry("fe80::1", "ffff:ffff:ffff:ffff::")}), interface(kUp, {entry("172.16.0.5")})}
        << "172.16.0.5";
}

void tst_FNNetwork::myIpFrom()
{
    QFETCH(Interfaces, interfaces);
    QFETCH(QString, expected);
    QCOMPARE(FNNetwork::myIpFrom(interfaces), QHostAddress(expected));
}

void tst_FNNetwork::broadcastFrom_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QString>("expected");
    const Interfaces wide{interface(kUp, {entry("10.1.2.3", "255.255.0.0")})};
    QTest::newRow("loopback") << "127.0.0.1" << wide << "127.255.255.255";
    QTest::newRow("no interface carries it") << "192.168.1.20" << wide << "192.168.1.255";
    QTest::newRow("netmask of the carrying interface") << "10.1.2.3" << wide << "10.1.255.255";
    QTest::newRow("only the first entry counts")
        << "10.1.2.3" << Interfaces{interface(kUp, {entry("10.9.9.9"), entry("10.1.2.3", "255.0.0.0")})}
        << "10.1.2.255";
    QTest::newRow("later interface overrides")
        << "10.1.2.3"
        << Interfaces{interface(kUp, {entry("10.1.2.3", "255.255.0.0")}),
                      interface(kUp, {entry("10.1.2.3", "255.255.255.252")})}
        << "10.1.2.3";
    QTest::newRow("interface not running is ignored")
        << "10.1.2.3" << Interfaces{interface(QNetworkInterface::IsUp, {entry("10.1.2.3", "255.0.0.0")})}
        << "10.1.2.255";
    // An IPv6 address has no IPv4 value here and counts as 0. With the assumed netmask only the
    // last byte is filled.
    QTest::newRow("IPv6 reads as 0.0.0.0") << "fe80::1" << Interfaces() << "0.0.0.255";
}

void tst_FNNetwork::broadcastFrom()
{
    QFETCH(QString, address);
    QFETCH(Interfaces, interfaces);
    QFETCH(QString, expected);
    QCOMPARE(FNNetwork::broadcastFrom(QHostAddress(address), interfaces), QHostAddress(expected));
}

void tst_FNNetwork::systemAnswersAreConsistent()
{
    const QHostAddress ip = FNNetwork::getMyIp();
    QCOMPARE(ip.protocol(), QAbstractSocket::IPv4Protocol);
    // The interfaces are read again for the comparison, so the test expects the network to stay
    // unchanged while it runs.
    QCOMPARE(ip, FNNetwork::myIpFrom(FNNetwork::systemInterfaces()));
    QCOMPARE(FNNetwork::getMyBroadcast(ip), FNNetwork::broadcastFrom(ip, FNNetwork::systemInterfaces()));
    QVERIFY(!FNNetwork::getHostName().isEmpty());
}

QTEST_GUILESS_MAIN(tst_FNNetwork)
#include "tst_fnnetwork.moc"
