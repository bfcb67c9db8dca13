/*
 * Steers the plot's context menu through its context menu policy, set from the mouse events of the
 * plot itself. A right press chooses the policy by looking for a curve sample under the cursor, a
 * move while that button is held withdraws the menu, and the release ends that state.
 */
#include "kessaplotcontextmenueventfilter.h"

#include "fnwplot.h"
#include "fnwqwtplotcurvepointgetter.h"

#include <QMouseEvent>

KessaPlotContextMenuEventFilter::KessaPlotContextMenuEventFilter(FNWPlot *plot)
    : QObject(nullptr)
    , m_plot(plot)
    , m_curvePointGetter(plot->curvePointGetter)
    , m_rightButtonDown(false)
{
}

KessaPlotContextMenuEventFilter::~KessaPlotContextMenuEventFilter() = default;

bool KessaPlotContextMenuEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched || watched != m_plot)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QMouseEvent *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // The press reaches the plot in the plot's coordinates, the search wants
            // the canvas's.
            const QPoint onCanvas = m_plot->canvas()->mapFrom(m_plot, mouse->pos());
            const FNWQwtPlotCurvePointGetter::PlotCurvePoint point =
                m_curvePointGetter->getCurvePointByWidgetCoords(QPointF(onCanvas));
            // Both outcomes are set explicitly: a press on empty canvas must also undo the
            // PreventContextMenu that an earlier pan or sample click left behind.
            m_plot->setContextMenuPolicy(point.valid ? Qt::PreventContextMenu
                                                     : Qt::CustomContextMenu);
            m_rightButtonDown = true;
        }
        break;
    }
    case QEvent::MouseMove:
        // A drag with the right button pans.
        if (m_rightButtonDown)
            m_plot->setContextMenuPolicy(Qt::PreventContextMenu);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            m_rightButtonDown = false;
        break;
    default:
        break;
    }
    // False for handled events too, so that the plot still receives the clicks and drags.
    return false;
}
