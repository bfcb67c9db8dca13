#ifndef HIERARCHICALHEADERVIEW_H
#define HIERARCHICALHEADERVIEW_H

#include "kessawidgets_export.h"

#include <QHeaderView>
#include <QStyleOptionHeader>

// A header view with several stacked header levels. The levels come from a
// second item model, the header model, that the view's model hands out as a
// QObject pointer at its root index: role Qt::UserRole for a horizontal header,
// Qt::UserRole + 1 for a vertical one. The top-level cells are the columns of
// row 0 of the header model's root, the children of a cell the columns of
// row 0 beneath it; a cell without columns is a leaf, and the leaves, counted
// depth first, belong to the sections 0, 1, 2, ... A group cell spans all
// sections of its leaves. Sections without a leaf, and all sections when there
// is no header model, look and size as in a plain QHeaderView.
//
// Cell data used: display text, font (size only, always bold), background and
// foreground brushes, size hint (minimum size), and any valid Qt::UserRole
// value to draw the text turned to read upwards.
//
// The header model is asked for only in setModel(); it is not owned.
class KESSAWIDGETS_EXPORT HierarchicalHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // The roles at the root index of the view's model that hand out the header model.
    enum HeaderModelRole {
        HorizontalHeaderModelRole = Qt::UserRole,
        VerticalHeaderModelRole = Qt::UserRole + 1
    };

    HierarchicalHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~HierarchicalHeaderView() override;

    void setModel(QAbstractItemModel *model) override;

    // The style option shared by all cells of one section.
    QStyleOptionHeader styleOptionForCell(int logicalIndex) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private Q_SLOTS:
    void on_sectionResized(int logicalIndex);

private:
    class private_data;
    private_data *d_data;
};

#endif // HIERARCHICALHEADERVIEW_H
