/*
 * Looks an image up in QPixmapCache with its path as the key, and reads the file only on a miss,
 * storing the result.
 */
#include "fnwpixmapcache.h"

#include <QPixmap>
#include <QPixmapCache>

FNWPixmapCache::FNWPixmapCache(QObject *parent)
    : QObject(parent)
{
}

FNWPixmapCache::~FNWPixmapCache() = default;

void FNWPixmapCache::load(QPixmap &pixmap, const QString &path)
{
    if (QPixmapCache::find(path, &pixmap))
        return;
    pixmap = QPixmap(path);
    QPixmapCache::insert(path, pixmap);
}

void FNWPixmapCache::setCacheLimit(int kilobytes)
{
    QPixmapCache::setCacheLimit(kilobytes);
}
