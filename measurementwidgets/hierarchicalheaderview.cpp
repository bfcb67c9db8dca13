/*
 * Paints and measures a header whose cells form a tree taken from a second model. A section is
 * mapped to its leaf by counting leaves depth first, and the walk from that leaf up through its
 * parents gives the cells stacked over the section. A group cell has no section of its own: each
 * section beneath it paints the whole cell again at the same place. Sizing follows the same
 * parents, and a resize also repaints the earlier sections that share a group.
 */
#include "hierarchicalheaderview.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QModelIndexList>
#include <QPainter>
#include <QPointer>

namespace {

// Any valid value of this role turns the cell's text to read upwards.
const int RotatedTextRole = Qt::UserRole;

// Filling each colour group keeps the cell's colour when the header is disabled or its window is
// inactive.
void setBrushForAllGroups(QPalette &palette, QPalette::ColorRole role, const QBrush &brush)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setBrush(QPalette::ColorGroup(group), role, brush);
}

// True only when the full column or row is selected; a single selected cell is not enough. The
// view must have a selection model, which the caller checks.
bool isLineSelected(const HierarchicalHeaderView *view, int logicalIndex)
{
    if (logicalIndex < 0)
        return false;
    const QItemSelectionModel *selection = view->selectionModel();
    if (view->orientation() == Qt::Horizontal)
        return selection->isColumnSelected(logicalIndex, view->rootIndex());
    return selection->isRowSelected(logicalIndex, view->rootIndex());
}

} // namespace

// Holds the header model and the searches, sizing and painting that work on its tree. Among these
// methods only leafIndex() uses headerModel; the others reach the model through the cell they are
// given.
class HierarchicalHeaderView::private_data
{
public:
    QModelIndex leafIndex(int sectionIndex);
    QModelIndex findLeaf(const QModelIndex &cell, int sectionIndex, int &leafCounter);
    QModelIndexList searchLeafs(const QModelIndex &cell) const;
    QModelIndexList leavesBeneath(const QModelIndex &cell) const;

    QSize cellSize(const QModelIndex &cell, const QHeaderView *view,
                   QStyleOptionHeader option) const;

    void paintSectionCells(QPainter *painter, const QRect &sectionRect, int logicalIndex,
                           const QHeaderView *view, const QStyleOptionHeader &option,
                           const QModelIndex &leaf) const;

    // Not owned. The pointer turns null when the model is destroyed; leafIndex() then finds no
    // leaf and the view falls back to plain sections.
    QPointer<QAbstractItemModel> headerModel;

private:
    QStyleOptionHeader cellOption(const QModelIndex &cell, const QStyleOptionHeader &sectionOption,
                                  bool isLeaf) const;
    void paintCell(QPainter *painter, const QHeaderView *view, QStyleOptionHeader option,
                   const QModelIndex &cell, const QRect &cellRect) const;
    QModelIndexList sectionChain(const QModelIndex &leaf) const;
};

// The leaves of a subtree: the cell itself when it is a leaf.
QModelIndexList HierarchicalHeaderView::private_data::searchLeafs(const QModelIndex &cell) const
{
    if (!cell.isValid())
        return QModelIndexList();
    if (cell.model()->columnCount(cell) == 0)
        return QModelIndexList() << cell;
    return leavesBeneath(cell);
}

// The leaves beneath a cell, not counting the cell itself: empty for a leaf.
QModelIndexList HierarchicalHeaderView::private_data::leavesBeneath(const QModelIndex &cell) const
{
    // This method and searchLeafs() call each other down the tree. The leaves come out in the
    // order in which findLeaf() counts them, so a position in this list can be used as an offset
    // between sections.
    QModelIndexList leaves;
    if (!cell.isValid())
        return leaves;
    const int children = cell.model()->columnCount(cell);
    for (int i = 0; i < children; ++i)
        leaves += searchLeafs(cell.model()->index(0, i, cell));
    return leaves;
}

// Walks the top-level cells in order until the leaf with the number of the section turns up. A
// number past the last leaf, or a missing header model, gives an invalid index.
QModelIndex HierarchicalHeaderView::private_data::leafIndex(int sectionIndex)
{
    if (!headerModel)
        return QModelIndex();
    // findLeaf() raises the counter before it compares, so starting at -1 gives the first leaf the
    // number 0.
    int leafCounter = -1;
    const int topLevelCells = headerModel->columnCount();
    for (int i = 0; i < topLevelCells; ++i) {
        const QModelIndex leaf = findLeaf(headerModel->index(0, i), sectionIndex, leafCounter);
        if (leaf.isValid())
            return leaf;
    }
    return QModelIndex();
}

// The counter is passed by reference through the whole walk, so leaves of earlier subtrees stay
// counted. With a group of two leaves followed by a lone cell, section 2 passes the leaves 0 and 1
// and ends at the lone cell.
QModelIndex HierarchicalHeaderView::private_data::findLeaf(const QModelIndex &cell,
                                                           int sectionIndex, int &leafCounter)
{
    if (!cell.isValid())
        return QModelIndex();
    const int children = cell.model()->columnCount(cell);
    if (children == 0) {
        ++leafCounter;
        return leafCounter == sectionIndex ? cell : QModelIndex();
    }
    for (int i = 0; i < children; ++i) {
        const QModelIndex leaf = findLeaf(cell.model()->index(0, i, cell), sectionIndex, leafCounter);
        if (leaf.isValid())
            return leaf;
    }
    return QModelIndex();
}

QSize HierarchicalHeaderView::private_data::cellSize(const QModelIndex &cell,
                                                     const QHeaderView *view,
                                                     QStyleOptionHeader option) const
{
    const QVariant hint = cell.data(Qt::SizeHintRole);
    // The size -1 by -1 sets no lower limit, because expandedTo() takes the larger value in each
    // direction.
    const QSize minimum = hint.canConvert<QSize>() ? hint.toSize() : QSize(-1, -1);

    QFont font = view->font();
    const QVariant fontValue = cell.data(Qt::FontRole);
    if (fontValue.isValid() && fontValue.canConvert<QFont>())
        font = qvariant_cast<QFont>(fontValue);
    font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);

    QSize textSize = metrics.size(0, cell.data(Qt::DisplayRole).toString());
    // Turned text swaps its sides: 60 by 14 needs 14 by 60.
    if (cell.data(RotatedTextRole).isValid())
        textSize.transpose();

    // The style is asked for the size of a section without text, which can still include the
    // height of an empty line. Subtracting emptyText below keeps that line from counting twice:
    // text 60 by 14, empty section 8 by 18 and empty text 0 by 14 give 68 by 18.
    option.text.clear();
    const QSize decoration =
        view->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), view);
    const QSize emptyText = metrics.size(0, QString());

    return minimum.expandedTo(textSize + decoration - emptyText);
}

// Lists the cells from the top-level one down to the leaf, the order in which the levels are
// painted. Prepending reverses the upward walk.
QModelIndexList HierarchicalHeaderView::private_data::sectionChain(const QModelIndex &leaf) const
{
    QModelIndexList chain;
    for (QModelIndex cell = leaf; cell.isValid(); cell = cell.parent())
        chain.prepend(cell);
    return chain;
}

// Works on a copy of the section's option, so the colours of one cell do not carry over to the
// next level. A cell without brushes keeps the palette it was given.
QStyleOptionHeader HierarchicalHeaderView::private_data::cellOption(
    const QModelIndex &cell, const QStyleOptionHeader &sectionOption, bool isLeaf) const
{
    QStyleOptionHeader option = sectionOption;
    // Only the leaf shows the selected or pressed look; group cells span other sections too.
    if (!isLeaf)
        option.state &= ~(QStyle::State_Sunken | QStyle::State_On);

    const QVariant foreground = cell.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        setBrushForAllGroups(option.palette, QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
    const QVariant background = cell.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) {
        const QBrush brush = qvariant_cast<QBrush>(background);
        // Both roles get the brush, so it shows whether a style fills the section from Button or
        // from Window.
        setBrushForAllGroups(option.palette, QPalette::Button, brush);
        setBrushForAllGroups(option.palette, QPalette::Window, brush);
    }
    return option;
}

void HierarchicalHeaderView::private_data::paintCell(QPainter *painter, const QHeaderView *view,
                                                     QStyleOptionHeader option,
                                                     const QModelIndex &cell,
                                                     const QRect &cellRect) const
{
    option.text = cell.data(Qt::DisplayRole).toString();
    painter->save();
    option.rect = cellRect;
    // Only the label is turned. The section itself is drawn first in the normal system, and the
    // label then goes on top of it.
    if (cell.data(RotatedTextRole).isValid()) {
        view->style()->drawControl(QStyle::CE_HeaderSection, &option, painter, view);
        QTransform rotation;
        rotation.rotate(-90);
        // Combining with the present transform keeps an offset that is already set on the painter.
        painter->setWorldTransform(rotation, true);
        // In the turned system the cell's centre (x, y) lies at (-y, x).
        QRect labelRect(0, 0, cellRect.height(), cellRect.width());
        // A cell 30 wide and 80 high centred at (100, 40) gets a label rectangle of 80 by 30
        // centred at (-40, 100).
        labelRect.moveCenter(QPoint(-cellRect.center().y(), cellRect.center().x()));
        option.rect = labelRect;
        view->style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, view);
    } else {
        view->style()->drawControl(QStyle::CE_Header, &option, painter, view);
    }
    painter->restore();
}

// Draws the cells of one section from the outer edge inwards: top to bottom in a
// horizontal header, left to right in a vertical one.
void HierarchicalHeaderView::private_data::paintSectionCells(
    QPainter *painter, const QRect &sectionRect, int logicalIndex, const QHeaderView *view,
    const QStyleOptionHeader &option, const QModelIndex &leaf) const
{
    // Two directions are kept apart here: level and depth run across the stacked levels, start and
    // extent run along the sections. Only cellRect turns them back into x and y.
    const bool horizontal = view->orientation() == Qt::Horizontal;
    const int sectionStart = horizontal ? sectionRect.left() : sectionRect.top();
    const int levelsEnd = horizontal ? sectionRect.top() + sectionRect.height()
                                     : sectionRect.left() + sectionRect.width();
    int level = horizontal ? sectionRect.top() : sectionRect.left();

    const QPointF oldBrushOrigin = painter->brushOrigin();
    const QModelIndexList chain = sectionChain(leaf);
    for (int i = 0; i < chain.size(); ++i) {
        const QModelIndex &cell = chain.at(i);
        const bool isLeaf = i == chain.size() - 1;
        const QStyleOptionHeader cellOpt = cellOption(cell, option, isLeaf);

        // The leaf takes what is left of the section, out to its inner edge.
        int depth = levelsEnd - level;
        if (!isLeaf) {
            // The depth comes from the group cell's own contents, as in sectionSizeFromContents(),
            // so that the levels of neighbouring sections line up.
            const QSize size = cellSize(cell, view, cellOpt);
            depth = horizontal ? size.height() : size.width();
        }

        int start = sectionStart;
        int extent = view->sectionSize(logicalIndex);
        // A leaf has nothing beneath it and keeps the start and extent of its own section.
        const QModelIndexList leaves = leavesBeneath(cell);
        if (!leaves.isEmpty()) {
            // The group's leaves sit at consecutive logical indexes around this one.
            const int n = leaves.indexOf(leaf);
            // Steps back over the n earlier leaves to the start of the group. For the third of
            // three sections 50, 60 and 70 wide, starting at 110, n is 2 and start becomes 110 -
            // 60 - 50 = 0; the extent below adds up to 180. Hidden sections have size 0 and add
            // nothing.
            for (int k = 1; k <= n; ++k)
                start -= view->sectionSize(logicalIndex - k);
            extent = 0;
            for (int k = 0; k < leaves.size(); ++k)
                extent += view->sectionSize(logicalIndex - n + k);
        }

        const QRect cellRect = horizontal ? QRect(start, level, extent, depth)
                                          : QRect(level, start, depth, extent);
        paintCell(painter, view, cellOpt, cell, cellRect);
        level += depth;
    }
    painter->setBrushOrigin(oldBrushOrigin);
}

HierarchicalHeaderView::HierarchicalHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
    , d_data(new private_data)
{
    // Group cells reach over several sections, so resizing one section calls for repainting
    // others. The slot takes just the first of the signal's arguments.
    connect(this, &QHeaderView::sectionResized, this, &HierarchicalHeaderView::on_sectionResized);
}

HierarchicalHeaderView::~HierarchicalHeaderView()
{
    // Only the helper object is freed here; the header model stays with its owner.
    delete d_data;
}

void HierarchicalHeaderView::setModel(QAbstractItemModel *model)
{
    // Cleared first, so that a null model, or one that hands out no header model, does not leave
    // the previous one in use.
    d_data->headerModel = nullptr;
    if (model) {
        const int role = orientation() == Qt::Horizontal ? HorizontalHeaderModelRole
                                                          : VerticalHeaderModelRole;
        const QVariant answer = model->data(QModelIndex(), role);
        if (answer.isValid()) {
            // A QObject pointer, or a value that converts to one; anything else gives null.
            QObject *object = qvariant_cast<QObject *>(answer);
            d_data->headerModel = qobject_cast<QAbstractItemModel *>(object);
        }
    }

    // The header model is already in place at this point, so sections that the base class measures
    // or paints from here on find the new leaves.
    QHeaderView::setModel(model);

    if (model) {
        const int count = orientation() == Qt::Horizontal ? model->columnCount()
                                                          : model->rowCount();
        // The arguments are the first and the last section, so an empty model is skipped: it would
        // give the range 0 to -1.
        if (count != 0)
            initializeSections(0, count - 1);
    }
}

QStyleOptionHeader HierarchicalHeaderView::styleOptionForCell(int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    option.textAlignment = Qt::AlignCenter;
    option.iconAlignment = Qt::AlignVCenter;
    option.section = logicalIndex;

    // The position follows the visual order, so a section that was moved gets the look of the
    // place where it now stands.
    const int visual = visualIndex(logicalIndex);
    if (count() == 1)
        option.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == 0)
        option.position = QStyleOptionHeader::Beginning;
    else if (visual == count() - 1)
        option.position = QStyleOptionHeader::End;
    else
        option.position = QStyleOptionHeader::Middle;

    const QItemSelectionModel *selection = selectionModel();
    // State_On marks a section with at least one selected cell, State_Sunken one that is selected
    // as a whole. cellOption() takes both away again for group cells.
    if (sectionsClickable() && highlightSections() && selection) {
        if (orientation() == Qt::Horizontal) {
            if (selection->columnIntersectsSelection(logicalIndex, rootIndex()))
                option.state |= QStyle::State_On;
            if (selection->isColumnSelected(logicalIndex, rootIndex()))
                option.state |= QStyle::State_Sunken;
        } else {
            if (selection->rowIntersectsSelection(logicalIndex, rootIndex()))
                option.state |= QStyle::State_On;
            if (selection->isRowSelected(logicalIndex, rootIndex()))
                option.state |= QStyle::State_Sunken;
        }
    }

    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    if (selection) {
        // A visual index outside the header maps to -1, which counts as not selected.
        const bool previous = isLineSelected(this, this->logicalIndex(visual - 1));
        const bool next = isLineSelected(this, this->logicalIndex(visual + 1));
        if (previous && next)
            option.selectedPosition = QStyleOptionHeader::NextAndPreviousAreSelected;
        else if (next)
            option.selectedPosition = QStyleOptionHeader::NextIsSelected;
        else if (previous)
            option.selectedPosition = QStyleOptionHeader::PreviousIsSelected;
    }
    return option;
}

void HierarchicalHeaderView::paintSection(QPainter *painter, const QRect &rect,
                                          int logicalIndex) const
{
    // An invalid rectangle is treated like a section without a leaf and left to the base class.
    const QModelIndex leaf = rect.isValid() ? d_data->leafIndex(logicalIndex) : QModelIndex();
    if (!leaf.isValid()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    d_data->paintSectionCells(painter, rect, logicalIndex, this, styleOptionForCell(logicalIndex),
                              leaf);
}

QSize HierarchicalHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QModelIndex leaf = d_data->leafIndex(logicalIndex);
    if (!leaf.isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);

    const QStyleOptionHeader option = styleOptionForCell(logicalIndex);
    QSize size = d_data->cellSize(leaf, this, option);
    for (QModelIndex cell = leaf.parent(); cell.isValid(); cell = cell.parent()) {
        const QSize levelSize = d_data->cellSize(cell, this, option);
        // Levels add up only across the header. In a horizontal one, a leaf of 70 by 18 under a
        // group cell of 200 by 20 gives 70 by 38; the width stays that of the leaf.
        if (orientation() == Qt::Horizontal)
            size.rheight() += levelSize.height();
        else
            size.rwidth() += levelSize.width();
    }
    return size;
}

void HierarchicalHeaderView::on_sectionResized(int logicalIndex)
{
    if (isSectionHidden(logicalIndex))
        return;
    const QModelIndex leaf = d_data->leafIndex(logicalIndex);
    if (!leaf.isValid())
        return;
    QModelIndex topLevel = leaf;
    // The topmost cell spans the most sections, so starting from its first leaf covers the groups
    // on the levels in between as well.
    while (topLevel.parent().isValid())
        topLevel = topLevel.parent();

    // The group cells over this section start at earlier sections: repaint from there.
    const int n = d_data->leavesBeneath(topLevel).indexOf(leaf);
    const int w = viewport()->width();
    const int h = viewport()->height();
    // For the first leaf of a group n is 0, and for a top-level leaf, whose list is empty, it is
    // -1; in both cases the loop does nothing.
    for (int k = 1; k <= n; ++k) {
        const int section = logicalIndex - k;
        const int p = sectionViewportPosition(section);
        QRect area;
        if (orientation() == Qt::Horizontal) {
            // The area reaches from the section to the end of the header in layout direction,
            // which is the left edge when the layout runs right to left. Left to right, a section
            // at 120 in a viewport 500 wide gives 380 pixels from 120 on.
            if (isRightToLeft())
                area.setRect(0, 0, p + sectionSize(section), h);
            else
                area.setRect(p, 0, w - p, h);
        } else {
            area.setRect(0, p, w, h - p);
        }
        viewport()->update(area.normalized());
    }
}
