#ifndef FNWLAYOUTMARGINS_P_H
#define FNWLAYOUTMARGINS_P_H

#include <QLayout>
#include <QMargins>

// Replaces one side of a layout's contents margins, keeping the other three.
namespace FNWLayoutMargins {
enum Side { Left, Top, Right, Bottom };

inline void setSide(QLayout *layout, Side side, int value)
{
    QMargins m = layout->contentsMargins();
    switch (side) {
    case Left: m.setLeft(value); break;
    case Top: m.setTop(value); break;
    case Right: m.setRight(value); break;
    case Bottom: m.setBottom(value); break;
    }
    layout->setContentsMargins(m);
}
} // namespace FNWLayoutMargins

#endif // FNWLAYOUTMARGINS_P_H
