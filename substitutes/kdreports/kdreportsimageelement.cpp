/*
 * Holds the picture as an image and, on build(), registers it with the builder and inserts it at a
 * size in device units.
 */
#include "kdreportsimageelement.h"

#include "kdreportsbuilder_p.h"

#include <QPixmap>
#include <QTextImageFormat>

namespace KDReports {

ImageElement::ImageElement(const QPixmap &pixmap)
    : m_image(pixmap.toImage())
{
}

ImageElement::~ImageElement() = default;

void ImageElement::setWidth(qreal width, Unit unit)
{
    Q_UNUSED(unit) // percent is the only unit
    m_widthPercent = width;
}

std::unique_ptr<Element> ImageElement::clone() const
{
    return std::make_unique<ImageElement>(*this);
}

void ImageElement::build(Builder &builder) const
{
    // A null image has zero width, by which the height below is divided.
    if (m_image.isNull())
        return;
    QTextImageFormat format;
    format.setName(builder.addImage(m_image));
    // With a text width of 2000 and 50 percent, a 400 by 200 image becomes 1000 wide and 500 high.
    const qreal width = m_widthPercent > 0 ? builder.textWidth() * m_widthPercent / 100
                                           : builder.fromScreenPixels(m_image.width());
    format.setWidth(width);
    format.setHeight(width * m_image.height() / m_image.width());
    builder.cursor().insertImage(format);
}

} // namespace KDReports
