#ifndef FNWPIXMAPCACHE_H
#define FNWPIXMAPCACHE_H

#include "qdfenwawidgets_export.h"

#include <QObject>

class QPixmap;

// Loads images by path through the application's pixmap cache.
class QD_FENWAWIDGETS_EXPORT FNWPixmapCache : public QObject
{
    Q_OBJECT

public:
    explicit FNWPixmapCache(QObject *parent = nullptr);
    ~FNWPixmapCache() override;

    // A failed load is cached too, so a missing file is read only once.
    static void load(QPixmap &pixmap, const QString &path);
    static void setCacheLimit(int kilobytes);
};

#endif // FNWPIXMAPCACHE_H
