/*
 * Tests a proxy model that hands out two header models through data(), under Qt::UserRole for the
 * horizontal one and Qt::UserRole + 1 for the vertical one. A data-driven test watches the signal
 * sent when a header model is set. The other two tests ask data() directly and check which
 * requests the proxy answers itself and which ones reach the source model.
 */
#include "proxymodelwithheadermodels.h"

#include "kessatest.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

class tst_ProxyModelWithHeaderModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The signal spy keeps arguments as QVariants, so the type has to be registered before the
    // orientation can be recorded and read back.
    void initTestCase() { qRegisterMetaType<Qt::Orientation>(); }
    void settingHeaderModelAnnouncesHeaders_data();
    void settingHeaderModelAnnouncesHeaders();
    void answersHeaderRolesForEveryIndex();
    void otherRolesGoToTheSource();
};

void tst_ProxyModelWithHeaderModels::settingHeaderModelAnnouncesHeaders_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("last"); // -1: nothing announced

    // The last section is the count along the tested orientation minus one: 5 columns give 4, 3
    // rows give 2, and a count of 0 leaves no section to announce.
    QTest::newRow("horizontal, five columns") << int(Qt::Horizontal) << 3 << 5 << 4;
    QTest::newRow("horizontal, no columns") << int(Qt::Horizontal) << 3 << 0 << -1;
    QTest::newRow("vertical, three rows") << int(Qt::Vertical) << 3 << 5 << 2;
    QTest::newRow("vertical, no rows") << int(Qt::Vertical) << 0 << 5 << -1;
    // Negative counts mark the case in which the proxy gets no source model at all.
    QTest::newRow("no source model") << int(Qt::Horizontal) << -1 << -1 << -1;
}

void tst_ProxyModelWithHeaderModels::settingHeaderModelAnnouncesHeaders()
{
    QFETCH(int, orientation);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, last);

    QStandardItemModel source(qMax(rows, 0), qMax(columns, 0));
    QStandardItemModel headerModel;
    ProxyModelWithHeaderModels proxy;
    if (rows >= 0)
        proxy.setSourceModel(&source);
    // The spy starts after setSourceModel(), so only signals caused by setting the header model
    // are counted.
    QSignalSpy spy(&proxy, &QAbstractItemModel::headerDataChanged);

    if (orientation == Qt::Horizontal)
        proxy.setHorizontalHeaderModel(&headerModel);
    else
        proxy.setVerticalHeaderModel(&headerModel);

    if (last < 0) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Qt::Orientation>(), Qt::Orientation(orientation));
    QCOMPARE(spy.at(0).at(1).toInt(), 0);
    QCOMPARE(spy.at(0).at(2).toInt(), last);
}

void tst_ProxyModelWithHeaderModels::answersHeaderRolesForEveryIndex()
{
    QStandardItemModel source(2, 2);
    QStandardItemModel horizontal;
    QStandardItemModel vertical;
    ProxyModelWithHeaderModels proxy;
    proxy.setSourceModel(&source);
    proxy.setHorizontalHeaderModel(&horizontal);
    proxy.setVerticalHeaderModel(&vertical);

    // The header roles do not depend on a cell, so the invalid index must give the same answers as
    // a valid one.
    for (const QModelIndex &index : {QModelIndex(), proxy.index(1, 1)}) {
        const QVariant h = proxy.data(index, Qt::UserRole);
        const QVariant v = proxy.data(index, Qt::UserRole + 1);
        // value<QObject *>() would also accept a variant holding a pointer to a derived class, so
        // the exact stored type is checked separately.
        QCOMPARE(h.userType(), int(QMetaType::QObjectStar));
        QCOMPARE(v.userType(), int(QMetaType::QObjectStar));
        QCOMPARE(h.value<QObject *>(), static_cast<QObject *>(&horizontal));
        QCOMPARE(v.value<QObject *>(), static_cast<QObject *>(&vertical));
    }
}

void tst_ProxyModelWithHeaderModels::otherRolesGoToTheSource()
{
    QStandardItemModel source(1, 1);
    source.setData(source.index(0, 0), QStringLiteral("cell"));
    source.setData(source.index(0, 0), QStringLiteral("source 32"), Qt::UserRole);
    source.setData(source.index(0, 0), QStringLiteral("source 33"), Qt::UserRole + 1);
    auto horizontal = std::make_unique<QStandardItemModel>();
    ProxyModelWithHeaderModels proxy;
    proxy.setSourceModel(&source);
    proxy.setHorizontalHeaderModel(horizontal.get());

    const QModelIndex index = proxy.index(0, 0);
    QCOMPARE(proxy.data(index).toString(), QStringLiteral("cell"));
    // No vertical header model: role 33 is the source's.
    QCOMPARE(proxy.data(index, Qt::UserRole + 1).toString(), QStringLiteral("source 33"));
    QCOMPARE(proxy.data(index, Qt::UserRole).value<QObject *>(),
             static_cast<QObject *>(horizontal.get()));

    // A destroyed header model is no longer handed out.
    horizontal.reset();
    QCOMPARE(proxy.data(index, Qt::UserRole).toString(), QStringLiteral("source 32"));
    // With the header model gone the request falls through to the source, which has no data for an
    // invalid index.
    QVERIFY(!proxy.data(QModelIndex(), Qt::UserRole).isValid());
}

KESSA_TEST_MAIN(tst_ProxyModelWithHeaderModels)
#include "tst_proxymodelwithheadermodels.moc"
