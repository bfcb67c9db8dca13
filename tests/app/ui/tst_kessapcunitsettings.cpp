/*
 * Checks a settings page with a metric and an imperial radio button against two pieces of state
 * outside it: the units key in QSettings and the process-wide KessaLocaleUnits instance. Showing
 * the page loads the stored value into the buttons, a click only reports that something needs
 * saving, and save() writes the key and switches the instance. Each test starts from init() with
 * the metric system and a new page, so a value the page is to display must be stored before
 * show().
 */
#include "kessapcunitsettings.h"

#include "kessalocaleunits.h"
#include <kessapcsettingkeys.h>

#include "kessatest.h"
#include "temporarysettings.h"

#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

class tst_KessaPCUnitSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsStoredSystem_data();
    void showsStoredSystem();
    void clickingReportsOneChange();
    void saveStoresAndSwitches();
    void savingActiveSystemAnnouncesNothing();
    void showingDropsUnsavedChoice();

private:
    QRadioButton *button(const char *name) const
    {
        return m_page->findChild<QRadioButton *>(QLatin1String(name));
    }
    static void store(const QString &value) { QSettings().setValue(kDefaultUnitsKey, value); }
    static QString stored() { return QSettings().value(kDefaultUnitsKey).toString(); }

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<KessaPCUnitSettings> m_page;
};

void tst_KessaPCUnitSettings::init()
{
    m_settings.reset(new TemporarySettings);
    // The instance outlives a test, and saveStoresAndSwitches() passes through Imperial; without
    // this line the starting system would depend on the test run before.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_page.reset(new KessaPCUnitSettings);
}

void tst_KessaPCUnitSettings::cleanup()
{
    // The page goes first, while the temporary settings it works on still exist.
    m_page.reset();
    m_settings.reset();
}

void tst_KessaPCUnitSettings::showsStoredSystem_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("imperial");
    QTest::newRow("nothing stored") << QVariant() << false;
    QTest::newRow("Imperial") << QVariant(QStringLiteral("Imperial")) << true;
    QTest::newRow("Metric") << QVariant(QStringLiteral("Metric")) << false;
    QTest::newRow("other case is metric") << QVariant(QStringLiteral("imperial")) << false;
}

void tst_KessaPCUnitSettings::showsStoredSystem()
{
    QFETCH(QVariant, value);
    QFETCH(bool, imperial);
    // The invalid variant of the first row leaves the key absent, which is a different case from
    // storing an empty string.
    if (value.isValid())
        store(value.toString());
    // Attached before show(), so a needsSaving caused by loading the buttons would be counted.
    QSignalSpy changes(m_page.get(), &KessaPCUnitSettings::needsSaving);
    m_page->show();
    QCOMPARE(button("rdoEmperial")->isChecked(), imperial);
    QCOMPARE(button("rdoMetric")->isChecked(), !imperial);
    QCOMPARE(changes.count(), 0);
}

void tst_KessaPCUnitSettings::clickingReportsOneChange()
{
    store(QStringLiteral("Imperial"));
    m_page->show();
    QSignalSpy changes(m_page.get(), &KessaPCUnitSettings::needsSaving);
    button("rdoMetric")->click();
    QCOMPARE(changes.count(), 1);
    // Clicking a radio button that is already checked changes nothing, so the count stays at 1.
    button("rdoMetric")->click();
    QCOMPARE(changes.count(), 1);
    button("rdoEmperial")->click();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(stored(), QStringLiteral("Imperial"));
}

void tst_KessaPCUnitSettings::saveStoresAndSwitches()
{
    m_page->show();
    QSignalSpy systems(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged);
    button("rdoEmperial")->click();
    m_page->save();
    QCOMPARE(stored(), QStringLiteral("Imperial"));
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Imperial);
    QCOMPARE(systems.count(), 1);
    QVERIFY(button("rdoEmperial")->isChecked());

    button("rdoMetric")->click();
    m_page->save();
    QCOMPARE(stored(), QStringLiteral("Metric"));
    QCOMPARE(KessaLocaleUnits::instance()->unitSystem(), KessaLocaleUnits::Metric);
    QCOMPARE(systems.count(), 2);
}

void tst_KessaPCUnitSettings::savingActiveSystemAnnouncesNothing()
{
    m_page->show();
    QSignalSpy systems(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged);
    // Metric is already active: save() still writes the absent key, but the system stays the same
    // and no signal is due.
    m_page->save();
    QCOMPARE(stored(), QStringLiteral("Metric"));
    QCOMPARE(systems.count(), 0);
}

void tst_KessaPCUnitSettings::showingDropsUnsavedChoice()
{
    m_page->show();
    button("rdoEmperial")->click();
    m_page->hide();
    // The second show() reads the settings again. The key is still absent, so the page falls back
    // to metric, and save() stores that instead of the dropped click.
    m_page->show();
    QVERIFY(button("rdoMetric")->isChecked());
    m_page->save();
    QCOMPARE(stored(), QStringLiteral("Metric"));
}

KESSA_TEST_MAIN(tst_KessaPCUnitSettings)
#include "tst_kessapcunitsettings.moc"
