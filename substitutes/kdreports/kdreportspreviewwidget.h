#ifndef KDREPORTSPREVIEWWIDGET_H
#define KDREPORTSPREVIEWWIDGET_H

#include "kdreports_global.h"

#include <QWidget>

class QPrinter;
class QPrintPreviewWidget;

namespace KDReports {

class Report;

// Shows a report's pages, laid out on A4.
class KDREPORTS_EXPORT PreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWidget(QWidget *parent = nullptr);
    ~PreviewWidget() override;

    // The report must outlive its use here.
    void setReport(Report *report);
    // Kept only: the preview offers no page-size change and no table settings.
    void setPageSizeChangeAllowed(bool allowed);
    void setShowTableSettingsDialog(bool show);

private:
    void paintReport(QPrinter *printer);

    QPrintPreviewWidget *m_preview;
    Report *m_report = nullptr;
    bool m_pageSizeChangeAllowed = true;
    bool m_showTableSettingsDialog = true;
};

} // namespace KDReports

#endif // KDREPORTSPREVIEWWIDGET_H
