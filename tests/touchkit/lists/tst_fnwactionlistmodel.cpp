/*
 * Checks a flat, one-column item model that presents a list of QAction pointers. Each test builds
 * its own model, changes it through the append, insert, remove or set calls, then reads it back
 * through the standard model interface or counts its change signals with QSignalSpy. Spies are
 * created after the setup calls, so they count just the step under test. The actions belong to the
 * test object, not to the model.
 */
#include "fnwactionlistmodel.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include "kessatest.h"

class tst_FNWActionListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newModel();
    void testerThroughChanges();
    void clampedInserts_data();
    void clampedInserts();
    void removeFirstOccurrenceOnly();
    void removeUnknownIsSilent();
    void rolesAndFlags();
    void actionChangesNotAnnounced();

private:
    // Parenting to the test object keeps every action alive after the local model of a test is
    // gone, so no test deletes actions itself.
    QAction *action(const QString &text) { return new QAction(text, this); }
    static QStringList texts(const FNWActionListModel &model);
};

// Reads the display role row by row through index() and data(), as a view would, so the comparison
// covers order as well as content.
QStringList tst_FNWActionListModel::texts(const FNWActionListModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row, 0).data().toString();
    return list;
}

void tst_FNWActionListModel::newModel()
{
    FNWActionListModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString());
    // toString() gives an empty string for an invalid QVariant too. This check pins that an
    // untitled model answers with a valid but empty string.
    QVERIFY(model.headerData(0, Qt::Horizontal).isValid());
    model.setTitle(QStringLiteral("Menu"));
    // Section 3 and the vertical orientation still give the title: neither argument affects the
    // answer for the display role.
    QCOMPARE(model.headerData(3, Qt::Vertical).toString(), QStringLiteral("Menu"));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void tst_FNWActionListModel::testerThroughChanges()
{
    FNWActionListModel model;
    // The tester listens to the model's signals and checks its consistency on each change; in
    // QtTest mode a broken rule fails this test. It must therefore exist before the first append.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAction *a = action(QStringLiteral("a"));
    model.appendAction(a);
    model.appendAction(action(QStringLiteral("b")));
    model.insertAction(99, action(QStringLiteral("c")));
    model.insertAction(-5, action(QStringLiteral("d")));
    // The list grows to a, b, c, because 99 is clamped to the end, then to d, a, b, c, because -5
    // is clamped to 0. Removing a leaves d, b, c.
    model.removeAction(a);
    QCOMPARE(texts(model), QStringList({"d", "b", "c"}));
    model.setActionList({action(QStringLiteral("x")), action(QStringLiteral("y"))});
    QCOMPARE(texts(model), QStringList({"x", "y"}));
    QVERIFY(!model.index(0, 1).isValid());
    // A row has no children, so asking for an index below a valid row must fail, and the row count
    // below it is 0.
    QVERIFY(!model.index(0, 0, model.index(0, 0)).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void tst_FNWActionListModel::clampedInserts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");
    // The model already holds a and b, so the valid insert positions are 0 to 2 and 99 becomes 2.
    QTest::newRow("99 appends") << 99 << 2;
    QTest::newRow("-5 goes first") << -5 << 0;
    QTest::newRow("1 in the middle") << 1 << 1;
}

void tst_FNWActionListModel::clampedInserts()
{
    QFETCH(int, row);
    QFETCH(int, expected);
    FNWActionListModel model;
    model.appendAction(action(QStringLiteral("a")));
    model.appendAction(action(QStringLiteral("b")));
    QSignalSpy spy(&model, &QAbstractItemModel::rowsInserted);
    model.insertAction(row, action(QStringLiteral("new")));
    QCOMPARE(spy.count(), 1);
    // rowsInserted carries parent, first and last. Both row numbers must be the clamped position:
    // announcing the raw 99 or -5 would give views rows that don't exist.
    QCOMPARE(spy.at(0).at(1).toInt(), expected);
    QCOMPARE(spy.at(0).at(2).toInt(), expected);
    QCOMPARE(model.index(expected, 0).data().toString(), QStringLiteral("new"));
}

void tst_FNWActionListModel::removeFirstOccurrenceOnly()
{
    FNWActionListModel model;
    QAction *twice = action(QStringLiteral("twice"));
    // The same pointer stands at rows 0 and 2, so one removal must take row 0 and leave the later
    // entry in place.
    model.setActionList({twice, action(QStringLiteral("b")), twice});
    QSignalSpy spy(&model, &QAbstractItemModel::rowsRemoved);
    model.removeAction(twice);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 0);
    QCOMPARE(texts(model), QStringList({"b", "twice"}));
}

void tst_FNWActionListModel::removeUnknownIsSilent()
{
    FNWActionListModel model;
    model.appendAction(action(QStringLiteral("a")));
    // The "about to" signals come first in a change, so an empty spy shows that the model didn't
    // even begin a removal or a reset for an action it doesn't hold.
    QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelAboutToBeReset);
    model.removeAction(action(QStringLiteral("stranger")));
    QVERIFY(removing.isEmpty());
    QVERIFY(reset.isEmpty());
    QCOMPARE(model.rowCount(), 1);
}

void tst_FNWActionListModel::rolesAndFlags()
{
    FNWActionListModel model;
    QAction *plain = action(QStringLiteral("Open"));
    QFont font(QStringLiteral("Cabin"), 16);
    plain->setFont(font);
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    plain->setIcon(QIcon(pixmap));
    QAction *separator = action(QString());
    separator->setSeparator(true);
    model.setActionList({plain, separator});

    const QModelIndex first = model.index(0, 0);
    QCOMPARE(first.data(Qt::DisplayRole).toString(), QStringLiteral("Open"));
    QCOMPARE(first.data(Qt::FontRole).value<QFont>(), font);
    QVERIFY(!first.data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!first.data(Qt::ToolTipRole).isValid());
    QCOMPARE(model.flags(first), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    const QModelIndex second = model.index(1, 0);
    QCOMPARE(second.data(Qt::DisplayRole).toString(), QString());
    // As with the header, a separator's text is empty but valid, which toString() alone can't tell
    // from a missing value.
    QVERIFY(second.data(Qt::DisplayRole).isValid());
    // Without flags a separator can be neither selected nor enabled, unlike the plain action
    // above.
    QCOMPARE(model.flags(second), Qt::NoItemFlags);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_FNWActionListModel::actionChangesNotAnnounced()
{
    FNWActionListModel model;
    QAction *a = action(QStringLiteral("before"));
    model.appendAction(a);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    a->setText(QStringLiteral("after"));
    QVERIFY(spy.isEmpty());
    // The new text shows up although no dataChanged was sent: the model reads the action at the
    // time of the query. Code that changes an action can't count on this model to tell its views.
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("after"));
}

KESSA_TEST_MAIN(tst_FNWActionListModel)
#include "tst_fnwactionlistmodel.moc"
