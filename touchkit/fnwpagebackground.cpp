/*
 * Fills the widget with a stretched image or, while there is none, with a plain colour.
 */
#include "fnwpagebackground.h"

#include "ui_fnwpagebackground.h"

#include <QPainter>

FNWPageBackground::FNWPageBackground(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FNWPageBackground)
{
    m_ui->setupUi(this);
}

FNWPageBackground::~FNWPageBackground() = default;

void FNWPageBackground::setBackground(const QPixmap &pixmap, bool repaintNow)
{
    m_background = pixmap;
    // Keeps the page at least as large as its image; a null pixmap has size zero and lifts the
    // limit.
    setMinimumSize(pixmap.size());
    if (repaintNow)
        repaint();
}

void FNWPageBackground::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    repaint();
}

void FNWPageBackground::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_background.isNull()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(m_backgroundColor));
        painter.drawRect(0, 0, width(), height());
    } else {
        // Width and height scale separately: a 100 by 50 image on a 200 by 200 page is doubled
        // across and quadrupled down.
        painter.drawPixmap(QRect(0, 0, width(), height()), m_background);
    }
    QWidget::paintEvent(event);
    painter.end();
}
