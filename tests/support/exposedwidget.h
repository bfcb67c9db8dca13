#ifndef EXPOSEDWIDGET_H
#define EXPOSEDWIDGET_H

#include <QSize>

class QWidget;

// Gives a top-level widget a fixed size, shows it and waits until it is
// exposed and laid out, so scale maps and canvas geometry are final.
bool kessaShowExposed(QWidget *widget, const QSize &size);

#endif // EXPOSEDWIDGET_H
