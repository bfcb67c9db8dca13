/*
 * Embeds a print preview and paints the report whenever that preview requests its pages.
 * setReport() stores the pointer and refreshes the preview, whose paintRequested signal leads to
 * paintReport(), which takes the same prepare and paint steps as printing.
 */
#include "kdreportspreviewwidget.h"

#include "kdreportsreport.h"
#include "kdreportsreportprivate_p.h"

#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QVBoxLayout>

namespace KDReports {

PreviewWidget::PreviewWidget(QWidget *parent)
    : QWidget(parent)
    , m_preview(new QPrintPreviewWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PreviewWidget::paintReport);
}

PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::setReport(Report *report)
{
    m_report = report;
    m_preview->updatePreview();
}

void PreviewWidget::setPageSizeChangeAllowed(bool allowed)
{
    m_pageSizeChangeAllowed = allowed;
}

void PreviewWidget::setShowTableSettingsDialog(bool show)
{
    m_showTableSettingsDialog = show;
}

void PreviewWidget::paintReport(QPrinter *printer)
{
    // The preview can ask for pages before a report is set.
    if (!m_report)
        return;
    // preparePrinter() sets orientation and margins but no page size.
    printer->setPageSize(QPageSize(QPageSize::A4));
    m_report->d->preparePrinter(printer);
    m_report->d->paint(printer, {});
}

} // namespace KDReports
