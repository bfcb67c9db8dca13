#ifndef KDREPORTSAUTOTABLEELEMENT_H
#define KDREPORTSAUTOTABLEELEMENT_H

#include "kdreportsabstracttableelement.h"

#include <QSize>

#include <memory>

class QAbstractItemModel;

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

private:
    class Contents;

    std::unique_ptr<Element> clone() const override;
    void build(Builder &builder) const override;

    QAbstractItemModel *m_model;
    bool m_verticalHeaderVisible = true;
    bool m_horizontalHeaderVisible = true;
    QSize m_iconSize;
    int m_columnGroupSize = 1;
    std::shared_ptr<const Contents> m_contents; // set in the copy a report keeps
};

} // namespace KDReports

#endif // KDREPORTSAUTOTABLEELEMENT_H
