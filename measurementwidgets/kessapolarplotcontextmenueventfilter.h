#ifndef KESSAPOLARPLOTCONTEXTMENUEVENTFILTER_H
#define KESSAPOLARPLOTCONTEXTMENUEVENTFILTER_H

#include "kessawidgets_export.h"

#include <QObject>

// Lets a right click on the polar measurement plot ask for a context menu, but not
// a right-button drag (a pan). Watches its parent.
class KESSAWIDGETS_EXPORT KessaPolarPlotContextMenuEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit KessaPolarPlotContextMenuEventFilter(QObject *parent);
    ~KessaPolarPlotContextMenuEventFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_rightButtonDown;
};

#endif // KESSAPOLARPLOTCONTEXTMENUEVENTFILTER_H
