#ifndef KESSAPLOTCONTEXTMENUEVENTFILTER_H
#define KESSAPLOTCONTEXTMENUEVENTFILTER_H

#include "kessawidgets_export.h"

#include <QObject>

class FNWPlot;
class FNWQwtPlotCurvePointGetter;

// Decides whether a right click on the linear measurement plot asks for a context
// menu: not on a curve sample (that click sets marker B) and not after a pan.
class KESSAWIDGETS_EXPORT KessaPlotContextMenuEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit KessaPlotContextMenuEventFilter(FNWPlot *plot);
    ~KessaPlotContextMenuEventFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FNWPlot *m_plot;
    FNWQwtPlotCurvePointGetter *m_curvePointGetter;
    bool m_rightButtonDown;
};

#endif // KESSAPLOTCONTEXTMENUEVENTFILTER_H
