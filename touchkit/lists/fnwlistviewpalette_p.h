#ifndef FNWLISTVIEWPALETTE_P_H
#define FNWLISTVIEWPALETTE_P_H

#include <QAbstractItemView>
#include <QPalette>

// Lets the kit's list pages show their dark panel through the list.
inline void fnwMakeListTransparent(QAbstractItemView *view)
{
    QPalette palette = view->palette();
    const QBrush clear(QColor(255, 255, 255, 0), Qt::SolidPattern);
    palette.setBrush(QPalette::Active, QPalette::Base, clear);
    palette.setBrush(QPalette::Inactive, QPalette::Base, clear);
    palette.setBrush(QPalette::Window, clear);
    view->setPalette(palette);
}

#endif // FNWLISTVIEWPALETTE_P_H
