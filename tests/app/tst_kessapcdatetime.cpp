/*
 * Checks the long and short date texts against fixed strings for a few locales, then checks a rule
 * on the short form for every locale Qt knows. The helper's locale is static state shared by all
 * cases: a case sets it before asking for a text, and cleanup() puts British English back so that
 * the order of the cases does not matter.
 */
#include "kessapcdatetime.h"

#include "kessatest.h"

// The date helper writes in the program's language, whatever the system's locale.
class tst_KessaPCDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void texts_data();
    void texts();
    void secondsAndFullYearInEveryShortForm_data();
    void secondsAndFullYearInEveryShortForm();
    void invalidDateIsEmpty();
};

namespace {
// Day and month have one digit and the hour is past noon, so zero padding (05/03 against 3/5) and
// a twelve-hour clock (13 against 1 PM) show in the texts. UTC keeps the result independent of the
// machine's time zone.
const QDateTime kRecorded(QDate(2010, 3, 5), QTime(13, 2, 3), Qt::UTC);
}

void tst_KessaPCDateTime::cleanup()
{
    KessaPCDateTime::setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void tst_KessaPCDateTime::texts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("longText");
    QTest::addColumn<QString>("shortText");
    QTest::newRow("English, as before any language is chosen")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("Friday, 5 March 2010 13:02:03 UTC")
        << QStringLiteral("05/03/2010 13:02:03");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringLiteral("Freitag, 5. März 2010 13:02:03 UTC")
                            << QStringLiteral("05.03.2010 13:02:03");
    QTest::newRow("American English, twelve hours")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("Friday, March 5, 2010 1:02:03 PM UTC")
        << QStringLiteral("3/5/2010 1:02:03 PM");
    // The empty long text tells texts() to check only the short form for this row.
    QTest::newRow("Finnish, dots between hours, minutes and seconds")
        << QLocale(QLocale::Finnish, QLocale::Finland) << QString() << QStringLiteral("5.3.2010 13.02.03");
}

void tst_KessaPCDateTime::texts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, longText);
    QFETCH(QString, shortText);
    // The system's locale must not show through.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    KessaPCDateTime::setLocale(locale);
    QCOMPARE(KessaPCDateTime::locale(), locale);
    if (!longText.isEmpty())
        QCOMPARE(KessaPCDateTime::longText(kRecorded), longText);
    QCOMPARE(KessaPCDateTime::shortText(kRecorded), shortText);
    QLocale::setDefault(QLocale::system());
}

void tst_KessaPCDateTime::secondsAndFullYearInEveryShortForm_data()
{
    QTest::addColumn<QLocale>("locale");
    // The plain name leaves out the script, so the BCP 47 name is added to tell apart locales that
    // differ only in that.
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry))
        QTest::newRow(qPrintable(locale.name() + QLatin1Char(' ') + locale.bcp47Name())) << locale;
}

// Two measurements a few seconds apart, or decades apart, never read alike.
void tst_KessaPCDateTime::secondsAndFullYearInEveryShortForm()
{
    QFETCH(QLocale, locale);
    KessaPCDateTime::setLocale(locale);
    const QString format = KessaPCDateTime::shortFormat();
    // The format itself is the failure message, so a failing locale shows what it produced.
    QVERIFY2(format.contains(QLatin1String("ss")), qPrintable(format));
    QVERIFY2(format.contains(QLatin1String("yyyy")), qPrintable(format));
    const QDateTime later = kRecorded.addSecs(1);
    QVERIFY(KessaPCDateTime::shortText(kRecorded) != KessaPCDateTime::shortText(later));
    // 2010 against 2110: with a two-digit year both would read "10".
    QVERIFY(KessaPCDateTime::shortText(kRecorded) != KessaPCDateTime::shortText(kRecorded.addYears(100)));
}

void tst_KessaPCDateTime::invalidDateIsEmpty()
{
    // A default-constructed QDateTime is invalid.
    QCOMPARE(KessaPCDateTime::longText(QDateTime()), QString());
    QCOMPARE(KessaPCDateTime::shortText(QDateTime()), QString());
}

KESSA_TEST_MAIN(tst_KessaPCDateTime)
#include "tst_kessapcdatetime.moc"
