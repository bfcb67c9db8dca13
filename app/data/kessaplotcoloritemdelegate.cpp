/*
 * Opens a colour dialog as the editor of a colour cell and leaves other cells to the styled
 * delegate. A confirmed colour reaches commitAndCloseEditor(), whose commitData signal makes the
 * view call setModelData(), which writes the colour to the model.
 */
#include "kessaplotcoloritemdelegate.h"

#include <kessapclog.h>

#include "kessapcplotcoloreditor.h"

KessaPlotColorItemDelegate::KessaPlotColorItemDelegate() = default;

KessaPlotColorItemDelegate::~KessaPlotColorItemDelegate() = default;

void KessaPlotColorItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget *KessaPlotColorItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    if (!isColorCell(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    const QVariant value = index.data(Qt::EditRole);
    // Without a usable edit value the dialog starts from an invalid colour. The editor is a child
    // of parent, and the view disposes of it after closeEditor.
    const QColor initial = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    auto *editor = new KessaPCPlotColorEditor(initial, parent);
    connect(editor, &QColorDialog::colorSelected, this, &KessaPlotColorItemDelegate::commitAndCloseEditor);
    return editor;
}

void KessaPlotColorItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    qCDebug(lcPc) << QStringLiteral("setModelData");
    auto *colorEditor = qobject_cast<KessaPCPlotColorEditor *>(editor);
    if (isColorCell(index) && colorEditor)
        model->setData(index, colorEditor->currentColor(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

// The dialog is only moved and keeps its own size; the base version would fit it into the cell's
// rectangle.
void KessaPlotColorItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    if (!isColorCell(index) || !editor->parentWidget()) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    editor->move(editor->parentWidget()->geometry().center());
}

void KessaPlotColorItemDelegate::commitAndCloseEditor(const QColor &color)
{
    if (!color.isValid())
        return;
    // The editor is known only as the sender of the signal, so this slot has to be reached through
    // the connection made in createEditor(), not by a direct call.
    auto *editor = qobject_cast<QWidget *>(sender());
    // The commit goes first, because the view still needs the open editor to read the colour from;
    // closing lets the view release it.
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor);
}

// Goes by the type of the displayed value, not by column: a cell holding an invalid QColor still
// counts.
bool KessaPlotColorItemDelegate::isColorCell(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).canConvert<QColor>();
}
