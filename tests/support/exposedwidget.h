#ifndef EXPOSEDWIDGET_H
#define EXPOSEDWIDGET_H

#include <QImage>
#include <QSize>

class QWidget;

// Gives a top-level widget a fixed size, shows it and waits until it is
// exposed and laid out, so scale maps and canvas geometry are final.
bool kessaShowExposed(QWidget *widget, const QSize &size);

// The pixels of a shown widget as its window holds them, overlays and child
// widgets included, after the pending paints: read back from the window,
// not painted again as QWidget::grab() would.
QImage kessaShownPixels(QWidget *widget);

#endif // EXPOSEDWIDGET_H
