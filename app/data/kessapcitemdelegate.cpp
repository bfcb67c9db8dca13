/*
 * Adds the size given to setSizeHint to the one QItemDelegate works out, width to width and height
 * to height.
 */
#include "kessapcitemdelegate.h"

KessaPCItemDelegate::KessaPCItemDelegate(QObject *parent) : QItemDelegate(parent)
{
}

KessaPCItemDelegate::~KessaPCItemDelegate() = default;

QSize KessaPCItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QItemDelegate::sizeHint(option, index) + sizeHintExtra;
}

void KessaPCItemDelegate::setSizeHint(const QSize &extra)
{
    sizeHintExtra = extra;
}
