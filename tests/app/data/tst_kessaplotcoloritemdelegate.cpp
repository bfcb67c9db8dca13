/*
 * Runs the colour delegate through an edit by hand, without a view: create the editor from the
 * cell, place it, change the colour and write it back. A second test emits the dialog's
 * colorSelected signal and watches which colours make the delegate commit and close.
 */
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <kessatest.h>
#include <messagecapture.h>

#include "kessapcplotcoloreditor.h"
#include "kessaplotcoloritemdelegate.h"

class tst_KessaPlotColorItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editsColourCellWithDialog();
    void commitOnlyValidColours();
};

void tst_KessaPlotColorItemDelegate::editsColourCellWithDialog()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QColor(Qt::red), Qt::EditRole);
    QWidget parent;
    parent.setGeometry(0, 0, 200, 100);
    KessaPlotColorItemDelegate delegate;
    const QModelIndex cell = model.index(0, 0);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    auto *dialog = qobject_cast<KessaPCPlotColorEditor *>(editor.get());
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), &parent);
    QCOMPARE(dialog->currentColor(), QColor(Qt::red));
    delegate.updateEditorGeometry(dialog, QStyleOptionViewItem(), cell);
    // QRect rounds the centre down to whole pixels: a 200 by 100 parent at the origin has it at
    // (99, 49).
    QCOMPARE(dialog->pos(), parent.geometry().center());
    dialog->setCurrentColor(Qt::blue);
    // Installed just before setModelData(), whose log message is checked below.
    MessageCapture capture;
    delegate.setModelData(dialog, &model, cell);
    QCOMPARE(model.data(cell, Qt::EditRole).value<QColor>(), QColor(Qt::blue));
    QVERIFY(capture.contains(QStringLiteral("\"setModelData\"")));
}

void tst_KessaPlotColorItemDelegate::commitOnlyValidColours()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QColor(Qt::red), Qt::EditRole);
    KessaPlotColorItemDelegate delegate;
    std::unique_ptr<QWidget> editor(delegate.createEditor(nullptr, QStyleOptionViewItem(), model.index(0, 0)));
    auto *dialog = qobject_cast<QColorDialog *>(editor.get());
    QVERIFY(dialog);
    QSignalSpy committed(&delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy closed(&delegate, &QAbstractItemDelegate::closeEditor);
    // A default QColor is invalid and must not be committed. Since closed is counted only at the
    // end, its total of 1 also shows that this signal did not close the editor.
    emit dialog->colorSelected(QColor());
    QCOMPARE(committed.count(), 0);
    emit dialog->colorSelected(Qt::green);
    QCOMPARE(committed.count(), 1);
    // commitData carries the editor, which is how a view knows whose value to write back.
    QCOMPARE(committed.first().at(0).value<QWidget *>(), dialog);
    QCOMPARE(closed.count(), 1);
}

KESSA_TEST_MAIN(tst_KessaPlotColorItemDelegate)
#include "tst_kessaplotcoloritemdelegate.moc"
