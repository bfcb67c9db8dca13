/*
 * Stacks a vertical splitter and, below it in call order, the widgets given to addWidget, which
 * become the frame's children.
 */
#include "kessapolarframe.h"

#include <QBoxLayout>
#include <QSplitter>

KessaPolarFrame::KessaPolarFrame(QWidget *parent)
    : QFrame(parent)
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
    , m_splitter(new QSplitter(Qt::Vertical, this))
{
    m_layout->addWidget(m_splitter);
}

void KessaPolarFrame::addWidget(QWidget *widget)
{
    m_layout->addWidget(widget);
}
