/*
 * Sets the parent's context menu policy by how the right button is used: a press allows the menu,
 * a move before the release withdraws it. Events are only observed and always passed on.
 */
#include "kessapolarplotcontextmenueventfilter.h"

#include <QMouseEvent>
#include <QWidget>

KessaPolarPlotContextMenuEventFilter::KessaPolarPlotContextMenuEventFilter(QObject *parent)
    : QObject(parent)
    , m_rightButtonDown(false)
{
}

KessaPolarPlotContextMenuEventFilter::~KessaPolarPlotContextMenuEventFilter() = default;

bool KessaPolarPlotContextMenuEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched || watched != parent())
        return false;
    // The parent is taken as a plain QObject; one that is no widget has no policy to set and is
    // ignored.
    QWidget *plot = qobject_cast<QWidget *>(watched);
    if (!plot)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            // Undoes the PreventContextMenu left by an earlier drag.
            plot->setContextMenuPolicy(Qt::CustomContextMenu);
            m_rightButtonDown = true;
        }
        break;
    case QEvent::MouseMove:
        if (m_rightButtonDown)
            plot->setContextMenuPolicy(Qt::PreventContextMenu);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            m_rightButtonDown = false;
        break;
    default:
        break;
    }
    return false;
}
