/*
 * Makes a textured brush in the requested colour. One cached pattern serves every colour, because
 * the bitmap holds only the shape.
 */
#include "fnwbrush.h"

#include <QBitmap>
#include <QPixmapCache>

namespace {
const char kBrushKey[] = "zel-brush";
const uchar kStripes[8] = {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF};
} // namespace

QBrush FNWBrush::getBrush(const QColor &color)
{
    const QString key = QString::fromLatin1(kBrushKey);
    QPixmap pattern;
    if (!QPixmapCache::find(key, &pattern)) {
        pattern = QBitmap::fromData(QSize(8, 8), kStripes, QImage::Format_MonoLSB);
        QPixmapCache::insert(key, pattern);
    }
    QBrush brush(color);
    // As a QBitmap the texture has no colours of its own, so the brush colour is used.
    brush.setTexture(QBitmap(pattern));
    return brush;
}
