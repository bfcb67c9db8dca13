#ifndef KDREPORTSAUTOTABLEELEMENT_H
#define KDREPORTSAUTOTABLEELEMENT_H

#include "kdreportsabstracttableelement.h"

#include <QSize>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QFontMetricsF;

namespace KDReports {

// A table showing an item model: the header texts and, per cell, the display text,
// the decoration, background, font and alignment. The model is read when the
// element is added to a report; it may be deleted right after.
class KDREPORTS_EXPORT AutoTableElement : public AbstractTableElement
{
public:
    explicit AutoTableElement(QAbstractItemModel *model);
    ~AutoTableElement() override;

    void setVerticalHeaderVisible(bool visible);
    void setHorizontalHeaderVisible(bool visible);
    // Size of cell decorations, in screen pixels.
    void setIconSize(const QSize &size);
    // A table whose columns cannot hold their widest words at its width prints as
    // consecutive tables of as many columns as fit, each with the row headers; the
    // columns of one group (a measurement's pair) stay in one of them.
    void setColumnGroupSize(int columns);
    // The first columns name the rows (a bar number): every part of a split table
    // repeats them beside its own columns.
    void setRowNameColumns(int columns);
    // Each part of a split table leaves out the rows in which none of its own
    // columns shows anything (bars beyond the counts of the part's measurements).
    void setPartsSkipEmptyRows(bool skip);

private:
    class Contents;

    std::unique_ptr<Element> clone() const override;
    void build(Builder &builder) const override;
    std::vector<int> partRows(const std::vector<int> &ownColumns) const;
    std::vector<qreal> unbrokenWidths(const Builder &builder, const QFontMetricsF &headerMetrics,
                                      const QFontMetricsF &bodyMetrics, int headerColumns) const;

    QAbstractItemModel *m_model;
    bool m_verticalHeaderVisible = true;
    bool m_horizontalHeaderVisible = true;
    QSize m_iconSize;
    int m_columnGroupSize = 1;
    int m_rowNameColumns = 0;
    bool m_partsSkipEmptyRows = false;
    std::shared_ptr<const Contents> m_contents; // set in the copy a report keeps
};

} // namespace KDReports

#endif // KDREPORTSAUTOTABLEELEMENT_H
