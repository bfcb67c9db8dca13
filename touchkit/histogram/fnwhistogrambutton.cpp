/*
 * Shows a histogram as the content of a clickable button and passes the button's click on as the
 * tile's own signal.
 */
#include "fnwhistogrambutton.h"

#include "fnwhistogram.h"
#include "ui_fnwhistogrambutton.h"

#include <QHBoxLayout>

FNWHistogramButton::FNWHistogramButton(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_FNWHistogramButton)
{
    m_ui->setupUi(this);
    connect(m_ui->button, &QAbstractButton::clicked, this, &FNWHistogramButton::clicked);
    m_buttonLayout = new QHBoxLayout(m_ui->button);
    m_buttonLayout->setSpacing(0);
    m_buttonLayout->setContentsMargins(10, 10, 10, 10);
}

FNWHistogramButton::~FNWHistogramButton() = default;

void FNWHistogramButton::setHistogram(FNWHistogram *histogram)
{
    // The layout sits on the button, so the histogram becomes the button's child and is deleted
    // with it.
    m_buttonLayout->addWidget(histogram);
}

QString FNWHistogramButton::getTitle() const
{
    return m_ui->title->getTitle();
}

void FNWHistogramButton::setTitle(const QString &title)
{
    m_ui->title->setTitle(title);
}
