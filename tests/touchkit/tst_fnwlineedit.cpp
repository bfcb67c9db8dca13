/*
 * Checks two widgets that lay a child over a background pixmap: one wraps a QLineEdit, the other
 * is a button that shows its text in a label. Values are set on the outer widget and mostly read
 * from the named child, to show that they are passed on. Both offer the same four margin
 * properties, so one test drives them in a loop. The painting tests activate the layout by hand
 * before they render.
 */
#include "fnwlineedit.h"
#include "fnwlineeditbutton.h"
#include "fnwtextlabel.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QtTest>

#include "kessatest.h"
#include "recordingpaintdevice.h"

// Makes QMargins known to Qt's meta-type system, which a test data column needs.
Q_DECLARE_METATYPE(QMargins)

namespace {
QPixmap solid(const QColor &color, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}
} // namespace

class tst_FNWLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneMarginSide_data();
    void oneMarginSide();
    void lineEditShowsBackgroundThroughBase();
    void forwardsToInnerLineEdit();
    void buttonFixedToBackground();
    void buttonTextInLabelOnly();
    void readOnlyButtonStillClicks();
};

// The starting margins 3, 4, 5, 6 all differ, so a change to the wrong side shows. Setting the top
// to 8, for example, must give 3, 8, 5, 6.
void tst_FNWLineEdit::oneMarginSide_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QMargins>("expected");
    QTest::newRow("left") << "layoutLeft" << QMargins(8, 4, 5, 6);
    QTest::newRow("top") << "layoutTop" << QMargins(3, 8, 5, 6);
    QTest::newRow("right") << "layoutRight" << QMargins(3, 4, 8, 6);
    QTest::newRow("bottom") << "layoutBottom" << QMargins(3, 4, 5, 8);
}

void tst_FNWLineEdit::oneMarginSide()
{
    QFETCH(QString, property);
    QFETCH(QMargins, expected);
    const QByteArray name = property.toLatin1();
    FNWLineEdit edit;
    FNWLineEditButton button;
    for (QWidget *widget : {static_cast<QWidget *>(&edit), static_cast<QWidget *>(&button)}) {
        widget->layout()->setContentsMargins(3, 4, 5, 6);
        // setProperty returns true only for a declared property. For an unknown name it would add
        // a dynamic one and return false, so a misspelled name fails here.
        QVERIFY(widget->setProperty(name.constData(), 8));
        QCOMPARE(widget->layout()->contentsMargins(), expected);
        QCOMPARE(widget->property(name.constData()).toInt(), 8);
    }
}

void tst_FNWLineEdit::lineEditShowsBackgroundThroughBase()
{
    FNWLineEdit edit;
    edit.setPixmap(solid(Qt::darkBlue, QSize(200, 40)));
    QCOMPARE(edit.size(), QSize(200, 40));
    auto *line = edit.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QVERIFY(!line->hasFrame());
    // A fully transparent Base keeps the line edit from painting over the background pixmap behind
    // it.
    QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base).alpha(), 0);
    // The widget is never shown, so the layout has not yet placed its child; without this the
    // render would use stale geometry.
    edit.layout()->activate();
    QImage image(edit.size(), QImage::Format_ARGB32);
    // Red marks whatever is left unpainted, so both the centre and the corner must turn dark blue.
    image.fill(Qt::red);
    edit.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(100, 20), QColor(Qt::darkBlue));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::darkBlue));
}

void tst_FNWLineEdit::forwardsToInnerLineEdit()
{
    FNWLineEdit edit;
    auto *line = edit.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    edit.setText(QStringLiteral("1234"));
    edit.setPlaceholderText(QStringLiteral("pincode"));
    edit.setMaxLength(6);
    edit.setReadOnly(true);
    // Has to come after setText, because QLineEdit::setText clears the modified flag.
    edit.setModified(true);
    QIntValidator validator;
    edit.setValidator(&validator);
    QCOMPARE(line->text(), QStringLiteral("1234"));
    QCOMPARE(line->placeholderText(), QStringLiteral("pincode"));
    QCOMPARE(line->maxLength(), 6);
    QVERIFY(line->isReadOnly());
    QVERIFY(edit.isModified());
    QCOMPARE(edit.validator(), &validator);
}

void tst_FNWLineEdit::buttonFixedToBackground()
{
    FNWLineEditButton button;
    QCOMPARE(button.size(), QSize(64, 32));
    // The background fixes the size: minimum and maximum both move from the initial 64 by 32 to
    // the 200 by 40 of the pixmap.
    button.setBackground(solid(Qt::darkGray, QSize(200, 40)));
    QCOMPARE(button.size(), QSize(200, 40));
    QCOMPARE(button.minimumSize(), QSize(200, 40));
    QCOMPARE(button.maximumSize(), QSize(200, 40));
}

void tst_FNWLineEdit::buttonTextInLabelOnly()
{
    FNWLineEditButton button;
    button.setBackground(solid(Qt::darkGray, QSize(200, 40)));
    button.setText(QStringLiteral("Woonkamer"));
    button.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *label = button.findChild<FNWTextLabel *>(QStringLiteral("textLabel"));
    QCOMPARE(label->text(), QStringLiteral("Woonkamer"));
    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The qualified call reads the base class text. It stays empty, so the label holds the only
    // copy, and the recorded list below has a single entry.
    QVERIFY(button.QAbstractButton::text().isEmpty());
    button.layout()->activate();
    RecordingPaintDevice device(button.size());
    button.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(device.texts(), QStringList{QStringLiteral("Woonkamer")});
}

void tst_FNWLineEdit::readOnlyButtonStillClicks()
{
    FNWLineEditButton button;
    button.setReadOnly(true);
    button.setModified(true);
    QVERIFY(button.isReadOnly());
    QVERIFY(button.isModified());
    // Read-only does not mean disabled: a disabled button would ignore click() and the spy would
    // count 0.
    QSignalSpy clicked(&button, &FNWLineEditButton::clicked);
    button.click();
    QCOMPARE(clicked.count(), 1);
}

KESSA_TEST_MAIN(tst_FNWLineEdit)
#include "tst_fnwlineedit.moc"
