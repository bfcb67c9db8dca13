/*
 * Checks a menu overlay that offers up to four labelled buttons on a tinted panel over a darkened
 * background. The tests cover its initial look, the optional fourth button, the two independent
 * colours and the texts. A press must hide the overlay before the matching signal goes out, so
 * that a receiver already finds it closed.
 */
#include "fnwbutton.h"
#include "fnwmenuoverlay.h"

#include <QLabel>
#include <QtTest>

#include "kessatest.h"

class tst_FNWMenuOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void button4Toggles();
    void pressHidesBeforeSignal();
    void popupColorOnlyChangesPanel();
    void texts();
};

namespace {
// The number becomes part of the object name: 2 looks up button2.
FNWButton *button(FNWMenuOverlay &overlay, int n)
{
    return overlay.findChild<FNWButton *>(QStringLiteral("button%1").arg(n));
}
} // namespace

void tst_FNWMenuOverlay::construction()
{
    FNWMenuOverlay overlay;
    // An alpha of 191 out of 255 is about 75 percent opaque; the panel's 25 is about 10 percent.
    QCOMPARE(overlay.getBackgroundColor(), QColor(0, 0, 0, 191));
    QCOMPARE(overlay.getPopupColor(), QColor(255, 255, 255, 25));
    QCOMPARE(overlay.font().family(), QStringLiteral("Quicksand Book"));
    QCOMPARE(overlay.palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 0));
    QCOMPARE(button(overlay, 1)->size(), QSize(272, 62));
    QCOMPARE(QStringList({overlay.getText1(), overlay.getText2(), overlay.getText3(), overlay.getText4()}),
             QStringList({"afsluiten", "standby", "annuleren", "status"}));
}

void tst_FNWMenuOverlay::button4Toggles()
{
    FNWMenuOverlay overlay;
    QVERIFY(!button(overlay, 1)->isHidden());
    QVERIFY(!button(overlay, 3)->isHidden());
    QVERIFY(button(overlay, 4)->isHidden());
    overlay.showButton4(true);
    QVERIFY(!button(overlay, 4)->isHidden());
    overlay.showButton4(false);
    QVERIFY(button(overlay, 4)->isHidden());
}

void tst_FNWMenuOverlay::pressHidesBeforeSignal()
{
    FNWMenuOverlay overlay;
    overlay.show();
    bool hiddenWhenEmitted = false;
    int emitted = 0;
    // The lambda runs during the emission, so it sees the state at that moment. A check after
    // click() could not tell whether hiding or the signal came first.
    connect(&overlay, &FNWMenuOverlay::button2_clicked, this, [&] {
        hiddenWhenEmitted = overlay.isHidden();
        ++emitted;
    });
    QSignalSpy other(&overlay, &FNWMenuOverlay::button1_clicked);
    button(overlay, 2)->click();
    QCOMPARE(emitted, 1);
    QVERIFY(hiddenWhenEmitted);
    QCOMPARE(other.count(), 0);
}

void tst_FNWMenuOverlay::popupColorOnlyChangesPanel()
{
    FNWMenuOverlay overlay;
    overlay.setPopupColor(QColor(255, 0, 0, 128));
    QCOMPARE(overlay.getPopupColor(), QColor(255, 0, 0, 128));
    // The two colours are stored apart, so a new panel colour leaves the background as it was.
    QCOMPARE(overlay.getBackgroundColor(), QColor(0, 0, 0, 191));
}

void tst_FNWMenuOverlay::texts()
{
    FNWMenuOverlay overlay;
    overlay.setText3(QStringLiteral("terug"));
    QCOMPARE(overlay.getText3(), QStringLiteral("terug"));
    QCOMPARE(overlay.findChild<QLabel *>(QStringLiteral("lblButton3"))->text(), QStringLiteral("terug"));
    QFont font(QStringLiteral("Cabin"), 12);
    overlay.setFont1(font);
    QCOMPARE(overlay.findChild<QLabel *>(QStringLiteral("lblButton1"))->font().pointSize(), 12);
}

KESSA_TEST_MAIN(tst_FNWMenuOverlay)
#include "tst_fnwmenuoverlay.moc"
