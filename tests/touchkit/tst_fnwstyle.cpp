/*
 * Checks a style from two sides: it reads single table colours by index, and it lets the style
 * alter palettes and a font passed by reference. After each change the tests look both at what
 * must be different and at what must have stayed as the caller had it. Each test builds its own
 * style and input, so their order does not matter.
 */
#include "fnwstyle.h"

#include <QFont>
#include <QPalette>
#include <QtTest>

#include "kessatest.h"

class tst_FNWStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableEntries_data();
    void tableEntries();
    void polishPalette();
    void labelAndButtonColorTouchOneRole();
    void polishFont();
};

void tst_FNWStyle::tableEntries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0 default text") << 0 << QColor(255, 255, 255, 255);
    QTest::newRow("5 disabled text") << 5 << QColor(255, 255, 255, 128);
    QTest::newRow("11 shadow") << 11 << QColor(0, 0, 0, 128);
    QTest::newRow("13 header title") << 13 << QColor(227, 0, 123, 255);
    QTest::newRow("28 differs from 13 by one red") << 28 << QColor(226, 0, 123, 255);
    QTest::newRow("31 last") << 31 << QColor(0, 254, 114, 255);
}

void tst_FNWStyle::tableEntries()
{
    QFETCH(int, index);
    QFETCH(QColor, expected);
    FNWStyle style;
    // The cast goes by number and not by enumerator name, so an entry slipped into the table would
    // shift the later ones and show up here.
    QCOMPARE(style.color(FNWStyle::FNWColor(index)), expected);
}

void tst_FNWStyle::polishPalette()
{
    QPalette palette(Qt::red);
    // Read before polish() changes the palette; the last check needs this value to show that Base
    // was left alone.
    const QColor untouchedBase = palette.color(QPalette::Active, QPalette::Base);
    FNWStyle style;
    style.polish(palette);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.color(group, QPalette::Text), QColor(255, 255, 255, 255));
        QCOMPARE(palette.color(group, QPalette::Shadow), QColor(0, 0, 0, 128));
    }
    QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(255, 255, 255, 255));
    QCOMPARE(palette.color(QPalette::Active, QPalette::ButtonText), QColor(255, 255, 255, 255));
    // Text is the same in all three groups, but these two roles drop from alpha 255 to 128 when
    // disabled.
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(255, 255, 255, 128));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(255, 255, 255, 128));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Base), untouchedBase);
}

void tst_FNWStyle::labelAndButtonColorTouchOneRole()
{
    FNWStyle style;
    // Both copies start from this palette, so the role a setter must not touch can be compared
    // with it group by group. Changing one copy leaves the other and the original as they are.
    const QPalette original(Qt::gray);
    QPalette label = original;
    style.setLabelColor(label, FNWStyle::Magenta);
    QPalette button = original;
    style.setButtonColor(button, FNWStyle::LightBlue);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(label.color(group, QPalette::WindowText), QColor(227, 0, 123));
        QCOMPARE(label.color(group, QPalette::ButtonText), original.color(group, QPalette::ButtonText));
        QCOMPARE(button.color(group, QPalette::ButtonText), QColor(97, 180, 220));
        QCOMPARE(button.color(group, QPalette::WindowText), original.color(group, QPalette::WindowText));
    }
}

void tst_FNWStyle::polishFont()
{
    QFont font(QStringLiteral("Serif"), 20, QFont::Bold);
    FNWStyle style;
    style.polish(font);
    QCOMPARE(font.family(), QStringLiteral("Cabin"));
    QCOMPARE(font.pointSize(), 20);
    // QCOMPARE wants both values to have the same type, hence the cast of the enumerator.
    QCOMPARE(font.weight(), int(QFont::Bold));
}

KESSA_TEST_MAIN(tst_FNWStyle)
#include "tst_fnwstyle.moc"
