/*
 * Renders a widget with its background and children into a pixmap of its size and puts that on the
 * system clipboard.
 */
#include "kessaplotclipboardcopier.h"

#include <QApplication>
#include <QClipboard>
#include <QPixmap>
#include <QWidget>

KessaPlotClipboardCopier::KessaPlotClipboardCopier() = default;

KessaPlotClipboardCopier::KessaPlotClipboardCopier(QWidget *widget)
    : m_widget(widget)
{
}

KessaPlotClipboardCopier::~KessaPlotClipboardCopier() = default;

void KessaPlotClipboardCopier::setWidget(QWidget *widget)
{
    m_widget = widget;
}

// Does nothing without a widget. Only a plain pointer is held, so setWidget() must replace it
// before the widget is destroyed.
void KessaPlotClipboardCopier::trigger()
{
    if (!m_widget)
        return;
    QPixmap pixmap(m_widget->rect().width(), m_widget->rect().height());
    m_widget->render(&pixmap, QPoint(0, 0), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
}
