/*
 * Checks what text the clipboard holds after the copier is triggered on a table model. The cases
 * with a table build it with fill(), hand it to a KessaValuesClipboardCopier and read the
 * clipboard back. The clipboard is shared by the whole application, so init() first puts a known
 * text there; the cases with nothing to copy pass only if that text is still there.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QtTest>

#include <kessatest.h>

#include "kessavaluesclipboardcopier.h"

using Table = QList<QStringList>;

class tst_KessaValuesClipboardCopier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesWholeTable_data();
    void copiesWholeTable();
    void emptyTableLeavesClipboard();
    void noModelLeavesClipboard();

private:
    static void fill(QStandardItemModel &model, const QStringList &headers, const Table &rows);
};

void tst_KessaValuesClipboardCopier::init()
{
    // Qt Test runs this before each test function and each data row, so no case can pass on text
    // left by the one before.
    QGuiApplication::clipboard()->setText("before");
}

void tst_KessaValuesClipboardCopier::fill(QStandardItemModel &model, const QStringList &headers,
                                          const Table &rows)
{
    model.setColumnCount(headers.size());
    model.setHorizontalHeaderLabels(headers);
    for (const QStringList &cells : rows) {
        QList<QStandardItem *> items;
        for (const QString &cell : cells)
            items.append(new QStandardItem(cell));
        // The model takes ownership of the items, so nothing here deletes them.
        model.appendRow(items);
    }
}

void tst_KessaValuesClipboardCopier::copiesWholeTable_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<Table>("rows");
    QTest::addColumn<QString>("expected");

    // Every title is followed by a tab, the last one too, while cells have tabs only between them
    // and the last row ends without a line feed.
    QTest::newRow("two by two") << QStringList{"A", "B"} << Table{{"1", "2"}, {"3", "4"}}
                                << QString("A\tB\t\n1\t2\n3\t4");
    QTest::newRow("one column") << QStringList{"A"} << Table{{"1"}, {"2"}} << QString("A\t\n1\n2");
    // An empty cell still gets its tab, which keeps "z" in the third column.
    QTest::newRow("one row") << QStringList{"A", "B", "C"} << Table{{"x", "", "z"}}
                             << QString("A\tB\tC\t\nx\t\tz");
    // A line feed in a title is dropped with nothing put in its place.
    QTest::newRow("two-line title joined") << QStringList{"TIR\n[um]", "B"} << Table{{"1", "2"}}
                                           << QString("TIR[um]\tB\t\n1\t2");
    QTest::newRow("line feed in a cell kept") << QStringList{"A", "B"} << Table{{"a\nb", "2"}}
                                              << QString("A\tB\t\na\nb\t2");
}

void tst_KessaValuesClipboardCopier::copiesWholeTable()
{
    QFETCH(QStringList, headers);
    QFETCH(Table, rows);
    QFETCH(QString, expected);
    QStandardItemModel model;
    fill(model, headers, rows);
    QItemSelectionModel selection(&model);
    selection.select(model.index(0, 0), QItemSelectionModel::Select); // plays no part
    KessaValuesClipboardCopier copier(&model, &selection);

    copier.trigger();

    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void tst_KessaValuesClipboardCopier::emptyTableLeavesClipboard()
{
    QStandardItemModel model;
    fill(model, {"A", "B", "C"}, {});
    // Titles without rows do not count as something to copy. The selection may be null.
    KessaValuesClipboardCopier copier(&model, nullptr);
    copier.trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));

    // The reverse case, three rows without columns, also shows that a copier can be given another
    // model later.
    QStandardItemModel noColumns(3, 0);
    copier.setModel(&noColumns);
    copier.trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
}

void tst_KessaValuesClipboardCopier::noModelLeavesClipboard()
{
    KessaValuesClipboardCopier copier;
    QVERIFY(!copier.isReady());
    copier.trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
}

KESSA_TEST_MAIN(tst_KessaValuesClipboardCopier)
#include "tst_kessavaluesclipboardcopier.moc"
