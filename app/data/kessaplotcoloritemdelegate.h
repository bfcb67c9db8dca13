#ifndef KESSAPLOTCOLORITEMDELEGATE_H
#define KESSAPLOTCOLORITEMDELEGATE_H

#include <QColor>
#include <QStyledItemDelegate>

// A delegate that edits colour cells with a colour dialog and every other cell
// as the styled delegate does.
class KessaPlotColorItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    KessaPlotColorItemDelegate();
    ~KessaPlotColorItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public Q_SLOTS:
    void commitAndCloseEditor(const QColor &color);

private:
    static bool isColorCell(const QModelIndex &index);
};

#endif // KESSAPLOTCOLORITEMDELEGATE_H
