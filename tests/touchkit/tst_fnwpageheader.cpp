/*
 * Checks a page header with a title, a subtitle, two action buttons and a list of at most five app
 * buttons. It is used both directly and through its interface, and the child buttons are found by
 * type or object name. The tests follow what happens to buttons and widgets as the list grows,
 * shrinks or refuses an addition. The button class also has a default background image shared by
 * all its instances, which the tests must put back.
 */
#include "fnwpageheader.h"
#include "fnwpageheaderbutton.h"
#include "fnwpageindicator.h"

#include <QLabel>
#include <QPixmapCache>
#include <QStackedWidget>
#include <QtTest>

#include "kessatest.h"

namespace {
// ignoreMessage compares the text and fails the test if the message does not come, so this must
// match the header's warning exactly.
const char kRefusal[] = "FNWPageHeader: Maximum number of supported app buttons reached!";
const QString kHeaderButtonImage = QStringLiteral(":/fnw/graphics/header/header_btn_bg.png");
} // namespace

class tst_FNWPageHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newHeader();
    void castByInterfaceName();
    void actionButton2BecomesVisible();
    void buttonCounts();
    void sixthButtonRefusedWidgetKept();
    void removeAllButtonsIsNoOp();
    void enableButtonIgnoresBadIndex();
    void defaultBackgroundImage();
};

void tst_FNWPageHeader::init()
{
    QPixmapCache::clear();
    // The default image is static and outlives each test. A null string selects the standard
    // header button image again.
    FNWPageHeaderButton::setDefaultBackgroundImage(QString());
}

void tst_FNWPageHeader::cleanup()
{
    // Repeated after each test, because QtTest calls cleanup even when a test has failed halfway.
    FNWPageHeaderButton::setDefaultBackgroundImage(QString());
}

void tst_FNWPageHeader::newHeader()
{
    FNWPageHeader header;
    QCOMPARE(header.getTitle(), QStringLiteral("startscherm"));
    QCOMPARE(header.getSubTitle(), QStringLiteral("zaterdag 25 februari 2011, 15:15"));
    QCOMPARE(header.getNrOfPages(), 2);
    QCOMPARE(header.getNrOfButtons(), 0);
    QCOMPARE(header.getBackground().size(), QSize(640, 68));
    QCOMPARE(header.minimumSize(), QSize(640, 68));
    QVERIFY(!header.findChild<FNWPageHeaderButton *>(QStringLiteral("actionButton"))->isHidden());
    QVERIFY(header.findChild<FNWPageHeaderButton *>(QStringLiteral("actionButton2"))->isHidden());

    const QLabel *title = header.getTitleWidget();
    QCOMPARE(title->font().family(), QStringLiteral("Quicksand Book"));
    QCOMPARE(title->font().pointSize(), 18);
    const QLabel *subtitle = header.getSubtitleWidget();
    QCOMPARE(subtitle->font().pointSize(), 10);
    QVERIFY(subtitle->font().bold());
    // A palette keeps separate colours for each group, so the disabled one is read as well.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        QCOMPARE(title->palette().color(group, QPalette::WindowText), QColor(227, 0, 123));
        QCOMPARE(subtitle->palette().color(group, QPalette::WindowText), QColor(97, 180, 220));
    }
    header.setTitle(QStringLiteral("Instellingen"));
    // The label pointer was taken before setTitle, so this shows that the existing label is
    // updated, not replaced.
    QCOMPARE(title->text(), QStringLiteral("Instellingen"));
}

void tst_FNWPageHeader::castByInterfaceName()
{
    FNWPageHeader header;
    QObject *object = &header;
    auto *interface = qobject_cast<FNWPageHeaderInterface *>(object);
    QVERIFY(interface);
    // The interface can sit at another address than the QObject part of the same header. The cast
    // must give the same pointer as static_cast does.
    QCOMPARE(interface, static_cast<FNWPageHeaderInterface *>(&header));
    QVERIFY(header.qt_metacast("FNWPageHeaderInterface"));
    interface->setSubtitle(QStringLiteral("maandag"));
    QCOMPARE(header.getSubTitle(), QStringLiteral("maandag"));
}

void tst_FNWPageHeader::actionButton2BecomesVisible()
{
    FNWPageHeader header;
    auto *widget = new QLabel(QStringLiteral("x"));
    // Giving the second action button a widget makes it visible and makes the button the widget's
    // parent. The parent then owns the widget, which is why the test does not delete it.
    header.setActionButton2(widget);
    auto *button2 = header.findChild<FNWPageHeaderButton *>(QStringLiteral("actionButton2"));
    QVERIFY(!button2->isHidden());
    QCOMPARE(widget->parentWidget(), button2);
    auto *stack = new QStackedWidget;
    header.setActionButton(stack);
    QCOMPARE(stack->parentWidget(), header.findChild<FNWPageHeaderButton *>(QStringLiteral("actionButton")));
}

void tst_FNWPageHeader::buttonCounts()
{
    FNWPageHeader header;
    header.setNrOfButtons(3);
    const QList<FNWPageHeaderButton *> first = header.findChildren<FNWPageHeaderButton *>();
    header.setNrOfButtons(3);
    QCOMPARE(header.getNrOfButtons(), 3);
    // Compares pointers: asking for the current count must keep the same button objects, not build
    // new ones.
    QCOMPARE(header.findChildren<FNWPageHeaderButton *>(), first);

    QPointer<FNWPageHeaderButton> old = first.last();
    header.setNrOfButtons(2);
    QCOMPARE(header.getNrOfButtons(), 2);
    // No event loop runs in between, so the pointer is null only if the button was deleted at
    // once; deleteLater would leave it set.
    QVERIFY(!old);

    // One call is needed for each expected warning. Going from 2 to 7 asks for five more buttons:
    // three fit below the limit of 5 and two are refused.
    QTest::ignoreMessage(QtWarningMsg, kRefusal);
    QTest::ignoreMessage(QtWarningMsg, kRefusal);
    header.setNrOfButtons(7);
    QCOMPARE(header.getNrOfButtons(), 5);
    // A negative count is ignored rather than treated as zero.
    header.setNrOfButtons(-1);
    QCOMPARE(header.getNrOfButtons(), 5);
}

void tst_FNWPageHeader::sixthButtonRefusedWidgetKept()
{
    FNWPageHeader header;
    for (int i = 0; i < 5; ++i)
        header.addButton(new QLabel(QString::number(i)));
    // Gives the sixth label a parent from the start, so the last check can show that a refused
    // widget is not taken over. It also frees the label at the end.
    QWidget keeper;
    auto *sixth = new QLabel(QStringLiteral("6"), &keeper);
    QTest::ignoreMessage(QtWarningMsg, kRefusal);
    header.addButton(sixth);
    QCOMPARE(header.getNrOfButtons(), 5);
    QCOMPARE(sixth->parentWidget(), &keeper);
}

void tst_FNWPageHeader::removeAllButtonsIsNoOp()
{
    FNWPageHeader header;
    header.setNrOfButtons(2);
    // Through the interface this call leaves both buttons in place; clearButtonList is the one
    // that empties the list.
    static_cast<FNWPageHeaderInterface &>(header).removeAllButtons();
    QCOMPARE(header.getNrOfButtons(), 2);
    header.clearButtonList();
    QCOMPARE(header.getNrOfButtons(), 0);
}

void tst_FNWPageHeader::enableButtonIgnoresBadIndex()
{
    FNWPageHeader header;
    header.setNrOfButtons(2);
    // Indexes start at 0, so with two buttons 1 is the last valid one, while 2 and -1 must change
    // nothing.
    header.enableButton(1, false);
    header.enableButton(2, false);
    header.enableButton(-1, false);
    // The search also finds the two action buttons, so a total of 1 shows that they stayed enabled
    // too.
    const QList<FNWPageHeaderButton *> buttons = header.findChildren<FNWPageHeaderButton *>();
    int disabled = 0;
    for (FNWPageHeaderButton *button : buttons)
        disabled += button->isEnabled() ? 0 : 1;
    QCOMPARE(disabled, 1);
}

void tst_FNWPageHeader::defaultBackgroundImage()
{
    const QString image = QStringLiteral(":/fnw/graphics/main/buttons/btn_square_small.png");
    FNWPageHeaderButton before;
    // The file image is converted first because QImage equality also depends on the pixel format.
    QCOMPARE(before.getBackground().toImage(), QImage(kHeaderButtonImage).convertToFormat(before.getBackground().toImage().format()));

    // The new default applies to buttons built from here on, including those a header creates for
    // itself.
    FNWPageHeaderButton::setDefaultBackgroundImage(image);
    FNWPageHeaderButton after;
    QCOMPARE(after.getBackground().size(), QSize(75, 75));
    QCOMPARE(after.minimumSize(), QSize(75, 75));
    FNWPageHeader header;
    QCOMPARE(header.findChild<FNWPageHeaderButton *>(QStringLiteral("actionButton"))->getBackground().size(),
             QSize(75, 75));

    FNWPageHeaderButton::setDefaultBackgroundImage(QStringLiteral(""));
    FNWPageHeaderButton empty;
    QVERIFY(empty.getBackground().isNull());
}

KESSA_TEST_MAIN(tst_FNWPageHeader)
#include "tst_fnwpageheader.moc"
