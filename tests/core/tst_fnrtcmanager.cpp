/*
 * Checks the rule by which FNRTCManager recognises a clock that has lost its time: a date is valid
 * if its year is not before the year of the build.
 */
#include "fnrtcmanager.h"

#include <QtTest>

class tst_FNRTCManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isValidAt_data();
    void isValidAt();
    void clockOfTheBuildIsValid();
};

void tst_FNRTCManager::isValidAt_data()
{
    QTest::addColumn<QString>("buildDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("valid");
    // The text has the form of the __DATE__ macro, with a day below 10 padded by a space, so it is
    // 11 characters long.
    QTest::newRow("battery reset to 1970") << "Mar  5 2024" << QDate(1970, 1, 1) << false;
    QTest::newRow("year before the build") << "Mar  5 2024" << QDate(2023, 12, 31) << false;
    // 1 January lies before 5 March, yet it is valid, because only the years are compared.
    QTest::newRow("earlier day of the build year") << "Mar  5 2024" << QDate(2024, 1, 1) << true;
    QTest::newRow("later year") << "Dec 31 2024" << QDate(2031, 6, 1) << true;
    // Without a readable year there is nothing to compare with, and the date is accepted.
    QTest::newRow("unreadable build date") << "??? ?? ????" << QDate(1970, 1, 1) << true;
}

void tst_FNRTCManager::isValidAt()
{
    QFETCH(QString, buildDate);
    QFETCH(QDate, today);
    QFETCH(bool, valid);
    QCOMPARE(FNRTCManager::isValidAt(buildDate, today), valid);
}

void tst_FNRTCManager::clockOfTheBuildIsValid()
{
    FNRTCManager manager;
    const QString built = FNRTCManager::buildDate();
    QCOMPARE(built.size(), 11);
    QVERIFY(manager.isValid());
    // An unreadable build date would make 1970 valid, so this also shows that the real build date
    // can be read.
    QVERIFY(!FNRTCManager::isValidAt(built, QDate(1970, 1, 1)));
    manager.set(QDate(1999, 1, 1), QTime(0, 0));
    QVERIFY(manager.isValid());
    QVERIFY(manager.save());
}

QTEST_GUILESS_MAIN(tst_FNRTCManager)
#include "tst_fnrtcmanager.moc"
