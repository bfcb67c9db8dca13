/*
 * Helpers that build test data paths and paint into a white image.
 */
#include "kessatest.h"

#include <QPainter>

QString kessaTestData(const QString &relativePath)
{
    return QStringLiteral(KESSA_TEST_DATA_DIR "/") + relativePath;
}

QImage kessaPaintedImage(const QSize &size, bool clipped, const std::function<void(QPainter *)> &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (clipped)
        painter.setClipRect(image.rect());
    paint(&painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}
