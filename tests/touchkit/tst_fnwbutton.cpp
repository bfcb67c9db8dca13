/*
 * Checks the button family of the kit: which background, icon, text and badge each button paints
 * in a given state, and how the composite buttons pass state on to their children. Pictures are
 * plain colours, so a single pixel tells which one was used, and a recording paint device supplies
 * positions, fonts and pens. Most buttons are rendered without being shown, so visibility is
 * mostly asked through isHidden().
 */
#include "fnwbutton.h"
#include "fnwlabeledbutton.h"
#include "fnwnotificationbutton.h"
#include "fnwnotificationicon.h"
#include "fnwprofilebutton.h"
#include "fnwradiobutton.h"

#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"
#include "mouseinput.h"
#include "recordingpaintdevice.h"

namespace {
// The default of 40 x 40 also becomes the size of a button that takes the pixmap as its
// background, which fixes the pixels sampled later.
QPixmap solid(const QColor &color, const QSize &size = QSize(40, 40))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

QImage renderImage(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // Starts from full transparency, so a button that paints nothing leaves exactly kNothing
    // behind.
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Each picture has its own colour, and none equals transparent, so a wrong choice can't be
// mistaken for the right one.
const QColor kOn(Qt::red);
const QColor kOff(Qt::green);
const QColor kDisabled(Qt::blue);
const QColor kIconNormal(Qt::yellow);
const QColor kIconDisabled(Qt::magenta);
const QColor kNothing(Qt::transparent);
} // namespace

class tst_FNWButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintMatrix_data();
    void paintMatrix();
    void textDrawnOnlyWhenNotEmpty_data();
    void textDrawnOnlyWhenNotEmpty();
    void backgroundSetsSize();
    void radioDotPosition_data();
    void radioDotPosition();
    void labeledButton();
    void notificationButtonCoversWithIcon();
    void notificationBadge_data();
    void notificationBadge();
    void notificationWithoutImage();
    void profileCheckMark();
    void profileTitleFollowsEnabledState();
};

void tst_FNWButton::paintMatrix_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hideWhenDisabled");
    QTest::addColumn<bool>("hideUncheckedIcon");
    QTest::addColumn<bool>("withOff");
    QTest::addColumn<bool>("withDisabled");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("icon");

    // Each row gives the button's state, the pictures available, and the colours expected at the
    // corner and in the centre.
    QTest::newRow("push enabled") << false << false << true << false << false << true << true << kOn << kIconNormal;
    // A push button never looks at the disabled picture. It takes the off picture even though both
    // are set.
    QTest::newRow("push disabled uses off, never disabled image")
        << false << false << false << false << false << true << true << kOff << kIconDisabled;
    QTest::newRow("push disabled hidden") << false << false << false << true << false << true << true << kNothing << kNothing;
    QTest::newRow("checkable checked") << true << true << true << false << false << true << true << kOn << kIconNormal;
    // Without an off picture the unchecked state falls back to the normal background. The icon
    // still changes to its disabled look, so the state stays visible.
    QTest::newRow("checkable unchecked only background")
        << true << false << true << false << false << false << false << kOn << kIconDisabled;
    QTest::newRow("checkable unchecked off") << true << false << true << false << false << true << true << kOff << kIconDisabled;
    // Hiding when disabled also applies to a checkable button that is enabled but unchecked.
    QTest::newRow("checkable unchecked hidden") << true << false << true << true << false << true << true << kNothing << kNothing;
    // Only the icon goes away here, and the off background remains.
    QTest::newRow("checkable unchecked icon hidden") << true << false << true << false << true << true << true << kOff << kNothing;
    // Being disabled outranks being checked: the button is checked, yet both its pictures are the
    // disabled ones.
    QTest::newRow("checkable disabled image") << true << true << false << false << false << true << true << kDisabled << kIconDisabled;
    // The fallback for a disabled checkable button goes from the disabled picture to the off
    // picture and then, as in the next row, to the normal background.
    QTest::newRow("checkable disabled no disabled image")
        << true << true << false << false << false << true << false << kOff << kIconDisabled;
    QTest::newRow("checkable disabled only background")
        << true << true << false << false << false << false << false << kOn << kIconDisabled;
    QTest::newRow("checkable disabled hidden") << true << true << false << true << false << true << true << kNothing << kNothing;
}

void tst_FNWButton::paintMatrix()
{
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(bool, hideWhenDisabled);
    QFETCH(bool, hideUncheckedIcon);
    QFETCH(bool, withOff);
    QFETCH(bool, withDisabled);
    QFETCH(QColor, background);
    QFETCH(QColor, icon);

    FNWButton button;
    button.setBackground(solid(kOn));
    if (withOff)
        button.setBackgroundOff(solid(kOff));
    if (withDisabled)
        button.setBackgroundDisabled(solid(kDisabled));
    QIcon buttonIcon;
    // The two pictures differ in both mode and state, so the colour in the centre shows which pair
    // the button asked for.
    buttonIcon.addPixmap(solid(kIconNormal, QSize(10, 10)), QIcon::Normal, QIcon::On);
    buttonIcon.addPixmap(solid(kIconDisabled, QSize(10, 10)), QIcon::Disabled, QIcon::Off);
    button.setIcon(buttonIcon);
    // Must come before setChecked(), which has no effect on a button that isn't checkable.
    button.setCheckable(checkable);
    button.setChecked(checked);
    button.setEnabled(enabled);
    button.setHideWhenDisabled(hideWhenDisabled);
    button.setHideUncheckedIcon(hideUncheckedIcon);

    const QImage image = renderImage(button);
    // The 10 x 10 icon is centred on the 40 x 40 button and covers 15 to 24, so (1, 1) shows only
    // the background and (20, 20) lies inside the icon.
    QCOMPARE(image.pixelColor(1, 1), background);
    // A transparent icon colour means that no icon is expected, and then the background has to
    // show in the centre too.
    QCOMPARE(image.pixelColor(20, 20), icon.alpha() == 0 ? background : icon);
}

void tst_FNWButton::textDrawnOnlyWhenNotEmpty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QPalette::ColorGroup>("group");
    // Nothing is drawn in this row, so its colour group is never compared.
    QTest::newRow("empty") << QString() << true << false << QPalette::Active;
    // Only a truly empty text is skipped. A blank still causes a text call.
    QTest::newRow("one blank") << QStringLiteral(" ") << true << true << QPalette::Active;
    // The button is enabled, so the disabled colour comes from the unchecked state alone.
    QTest::newRow("unchecked takes disabled colour") << QStringLiteral("ok") << false << true << QPalette::Disabled;
}

void tst_FNWButton::textDrawnOnlyWhenNotEmpty()
{
    QFETCH(QString, text);
    QFETCH(bool, checked);
    QFETCH(bool, drawn);
    QFETCH(QPalette::ColorGroup, group);
    FNWButton button;
    QPalette pal = button.palette();
    // The two groups get different colours, or the pen couldn't tell which group was used.
    pal.setColor(QPalette::Active, QPalette::ButtonText, Qt::cyan);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::darkCyan);
    button.setPalette(pal);
    button.setBackground(solid(kOn));
    button.setCheckable(true);
    button.setChecked(checked);
    // Hiding covers the background and icon of an unchecked button but not its text, which the
    // unchecked row still expects to be drawn.
    button.setHideWhenDisabled(true);
    button.setText(text);
    RecordingPaintDevice device(button.size());
    button.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const QList<RecordedPaint> texts = device.items(RecordedPaint::Text);
    QCOMPARE(texts.size(), drawn ? 1 : 0);
    if (drawn)
        QCOMPARE(texts.first().pen.color(), pal.color(group, QPalette::ButtonText));
}

void tst_FNWButton::backgroundSetsSize()
{
    FNWButton button;
    QCOMPARE(button.size(), QSize(50, 50));
    QCOMPARE(button.windowTitle(), QStringLiteral("Form"));
    // The background fixes both the size and the minimum size, so a layout can't squeeze the
    // button below its picture.
    button.setBackground(solid(kOn, QSize(120, 40)));
    QCOMPARE(button.size(), QSize(120, 40));
    QCOMPARE(button.minimumSize(), QSize(120, 40));
    // The off picture has no say in the size. Otherwise the button would shrink to 10 x 10 here.
    button.setBackgroundOff(solid(kOff, QSize(10, 10)));
    QCOMPARE(button.size(), QSize(120, 40));
    QCOMPARE(button.sizeHint(), QSize(120, 40));
}

void tst_FNWButton::radioDotPosition_data()
{
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QPointF>("position");
    // Centring uses integer division: (13 - 6) / 2 = 3 across and (12 - 6) / 2 = 3 down.
    QTest::newRow("kit dot centred") << QSize(6, 6) << QPointF(3, 3);
    // (13 - 20) / 2 would be negative, so the position is held at 0 and the dot starts in the
    // corner.
    QTest::newRow("larger than the button") << QSize(20, 20) << QPointF(0, 0);
}

void tst_FNWButton::radioDotPosition()
{
    QFETCH(QSize, iconSize);
    QFETCH(QPointF, position);
    FNWRadioButton radio;
    QCOMPARE(radio.size(), QSize(13, 12));
    QVERIFY(radio.isCheckable());
    radio.setCheckedIcon(solid(kOn, iconSize));
    RecordingPaintDevice unchecked(radio.size());
    radio.render(&unchecked, QPoint(), QRegion(), QWidget::RenderFlags());
    // While unchecked only the background is drawn. This makes the second pixmap below the dot,
    // painted on top of it.
    QCOMPARE(unchecked.items(RecordedPaint::Pixmap).size(), 1);
    radio.setChecked(true);
    RecordingPaintDevice device(radio.size());
    radio.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const QList<RecordedPaint> pixmaps = device.items(RecordedPaint::Pixmap);
    QCOMPARE(pixmaps.size(), 2);
    QCOMPARE(pixmaps.at(1).rect.topLeft(), position);
}

void tst_FNWButton::labeledButton()
{
    FNWLabeledButton labeled;
    QCOMPARE(labeled.getTitle(), QStringLiteral("Title"));
    QVERIFY(!labeled.getTitleIsHidden());
    labeled.setTitleHidden(true);
    QVERIFY(labeled.getTitleIsHidden());
    labeled.setBackground(solid(kOn, QSize(30, 20)));
    // The picture goes to the inner button, which takes on its size.
    QCOMPARE(labeled.getBackgroundWidget()->size(), QSize(30, 20));
    QSignalSpy clicked(&labeled, &FNWLabeledButton::clicked);
    // The click happens on the inner button, and the outer widget must pass it on as its own
    // signal exactly once.
    labeled.getBackgroundWidget()->click();
    QCOMPARE(clicked.count(), 1);
}

void tst_FNWButton::notificationButtonCoversWithIcon()
{
    FNWNotificationButton button;
    auto *icon = button.findChild<FNWNotificationIcon *>();
    QVERIFY(icon);
    QCOMPARE(button.size(), QSize(45, 45));
    // Showing the button at another size delivers the resize, and the icon has to grow from the
    // initial 45 x 45 to cover it completely.
    QVERIFY(kessaShowExposed(&button, QSize(60, 60)));
    QCOMPARE(icon->size(), QSize(60, 60));
    button.setNotifyCount(4);
    QCOMPARE(icon->getNotifyCount(), 4);
}

void tst_FNWButton::notificationBadge_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    // Without a badge the test returns early, so the point size of 0 is never compared.
    QTest::newRow("no count") << 0 << false << QString() << 0;
    QTest::newRow("count 3") << 3 << false << QStringLiteral("3") << 9;
    QTest::newRow("count 9") << 9 << false << QStringLiteral("9") << 9;
    // Counts above 9 are all shown as "9+", in a smaller font because two characters have to fit
    // the same badge.
    QTest::newRow("count 12") << 12 << false << QStringLiteral("9+") << 8;
    // The warning replaces the number, while the count itself stays stored.
    QTest::newRow("warning wins over count") << 3 << true << QStringLiteral("!") << 10;
}

void tst_FNWButton::notificationBadge()
{
    QFETCH(int, count);
    QFETCH(bool, warning);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    FNWNotificationIcon icon;
    icon.setIcon(solid(kOn, QSize(20, 20)));
    icon.setNotifyCount(count);
    // A negative count is ignored, so the one set just before must survive.
    icon.setNotifyCount(-1);
    QCOMPARE(icon.getNotifyCount(), count);
    icon.setWarning(warning);
    RecordingPaintDevice device(icon.size());
    icon.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const QList<RecordedPaint> pixmaps = device.items(RecordedPaint::Pixmap);
    const QList<RecordedPaint> texts = device.items(RecordedPaint::Text);
    // The icon is centred in the 45 x 45 widget with integer division: (45 - 20) / 2 = 12.
    QCOMPARE(pixmaps.first().rect, QRectF(12, 12, 20, 20));
    if (text.isEmpty()) {
        QCOMPARE(pixmaps.size(), 1);
        QVERIFY(texts.isEmpty());
        return;
    }
    QCOMPARE(pixmaps.size(), 2);
    // The 22 pixel badge keeps a margin of 1 pixel from the top and right edges, which puts its
    // left side at x = 22.
    QCOMPARE(pixmaps.at(1).rect, QRectF(45 - 22 - 1, 1, 22, 22));
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().text, text);
    QCOMPARE(texts.first().font.pointSize(), pointSize);
    QCOMPARE(texts.first().pen.color(), QColor(227, 0, 123));
    // Only "9+" gets the special letter spacing, and a warning never does, even when the count is
    // above 9.
    if (count > 9 && !warning)
        QCOMPARE(texts.first().font.letterSpacing(), 80.0);
}

void tst_FNWButton::notificationWithoutImage()
{
    FNWNotificationIcon icon;
    icon.setIcon(solid(kOn, QSize(60, 60)));
    icon.setNotifyCount(2);
    // Both pictures are now larger than the widget. The icon would start at -20 and the badge at
    // 20 - 22 - 1 = -3, so both are held at x = 0, while the badge keeps its top margin of 1.
    icon.resize(20, 20);
    RecordingPaintDevice device(icon.size());
    icon.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QList<RecordedPaint> pixmaps = device.items(RecordedPaint::Pixmap);
    QCOMPARE(pixmaps.size(), 2);
    QCOMPARE(pixmaps.at(0).rect.topLeft(), QPointF(0, 0));
    QCOMPARE(pixmaps.at(1).rect.topLeft(), QPointF(0, 1));

    icon.setEnabled(false);
    const QPixmap disabled = solid(kOff, QSize(5, 5));
    icon.setDisabledIcon(disabled);
    // Equal cache keys mean that the very same pixmap data comes back, not a repainted copy.
    QCOMPARE(icon.getDisabledIcon().cacheKey(), disabled.cacheKey());
    // With an empty disabled picture there is no fallback to the normal icon. The badge is dropped
    // as well, although the count is still 2.
    icon.setDisabledIcon(QPixmap());
    device.clear();
    icon.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QVERIFY(device.items(RecordedPaint::Pixmap).isEmpty());
    QVERIFY(device.items(RecordedPaint::Text).isEmpty());
}

void tst_FNWButton::profileCheckMark()
{
    FNWProfileButton profile;
    auto *mark = profile.findChild<FNWButton *>(QStringLiteral("iconChecker"));
    QVERIFY(mark);
    QCOMPARE(profile.size(), QSize(233, 50));
    QCOMPARE(profile.palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 255, 255, 204));
    // The profile is never shown, so isVisible() would be false in every state. isHidden() reports
    // the mark's own setting.
    QVERIFY(mark->isHidden());
    profile.setChecked(true);
    QVERIFY(!mark->isHidden());
    // The mark appears for a checked profile, but its own checked state is reserved for an
    // activated one, which gives the two cases different looks.
    QVERIFY(!mark->isChecked());
    profile.setChecked(false);
    QVERIFY(mark->isHidden());
    // The profile is unchecked at this point, so activation alone has to bring the mark back, this
    // time checked.
    profile.setActivated(true);
    QVERIFY(profile.isActivated());
    QVERIFY(!mark->isHidden());
    QVERIFY(mark->isChecked());
    profile.setTitle(QStringLiteral("Zomer"));
    QCOMPARE(profile.getTitle(), QStringLiteral("Zomer"));
}

void tst_FNWButton::profileTitleFollowsEnabledState()
{
    FNWProfileButton profile;
    auto *title = profile.findChild<QWidget *>(QStringLiteral("lblTitle"));
    QVERIFY(title);
    profile.setEnabled(false);
    // The title is a child with a palette of its own, so the test asks the child which colour
    // group it currently uses.
    QCOMPARE(title->palette().currentColorGroup(), QPalette::Disabled);
    profile.setEnabled(true);
    // An enabled widget that isn't visible reports the Active group, so no window has to be shown
    // or activated for this.
    QCOMPARE(title->palette().currentColorGroup(), QPalette::Active);
}

KESSA_TEST_MAIN(tst_FNWButton)
#include "tst_fnwbutton.moc"
