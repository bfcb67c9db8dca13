#ifndef KDREPORTSIMAGEELEMENT_H
#define KDREPORTSIMAGEELEMENT_H

#include "kdreports.h"
#include "kdreportselement.h"

#include <QImage>

class QPixmap;

namespace KDReports {

// A picture, drawn at its own size in screen pixels or at a share of the text
// width; the aspect ratio is kept and the pixels are printed as they are.
class KDREPORTS_EXPORT ImageElement : public Element
{
public:
    explicit ImageElement(const QPixmap &pixmap);
    ~ImageElement() override;

    void setWidth(qreal width, Unit unit = Percent);

private:
    std::unique_ptr<Element> clone() const override;
    void build(Builder &builder) const override;

    QImage m_image;
    qreal m_widthPercent = 0; // 0: the image's own size
};

} // namespace KDReports

#endif // KDREPORTSIMAGEELEMENT_H
