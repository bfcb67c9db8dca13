#ifndef KESSAPCPRINTERDIALOG_H
#define KESSAPCPRINTERDIALOG_H

#include <QDialog>
#include <QPrinter>
#include <QRect>

#include <memory>

class KessaPCDataProvider;
class KessaPCWidgetProvider;
class QItemSelectionModel;

namespace KDReports {
class Report;
}

namespace Ui {
class KessaPcPrinterDialog;
}

// The report options: which parts of the plot list's selected measurements to
// report, the title and subheadings, the orientation; previews or prints a report
// built anew each time. One instance lives for the whole run, so the choices and
// the printer stay from one use to the next.
class KessaPcPrinterDialog : public QDialog
{
    Q_OBJECT

public:
    KessaPcPrinterDialog(KessaPCDataProvider *dataProvider, KessaPCWidgetProvider *widgetProvider,
                         QItemSelectionModel *plotListSelection, QWidget *parent = nullptr);
    ~KessaPcPrinterDialog() override;

    // True unless "Portrait" is checked.
    bool isLandscape() const;
    // The printer of every real print, with the choices of the print dialog.
    QPrinter *printer();

public Q_SLOTS:
    // Shows the dialog modally, or only a message when the plot list has no current
    // row (then 0).
    int exec() override;

private Q_SLOTS:
    void on_previewButton_clicked();
    void on_printButton_clicked();
    void on_cancelButton_clicked();
    void on_reportList_itemSelectionChanged();

private:
    struct ReportParts;

    void fillReportList();
    bool selectionHasVtir() const;
    void refreshVtirItem();
    QPrinter::Orientation chosenOrientation() const;
    void prepareReport(KDReports::Report &report) const;
    void print();
    // Why the last print failed, naming the file or printer.
    QString notPrintedText() const;
    void buildReport(KDReports::Report &report, QRect pageRect);
    ReportParts requestedParts() const;
    void addReportHeader(KDReports::Report &report) const;

    std::unique_ptr<Ui::KessaPcPrinterDialog> m_ui;
    QPrinter m_printer;
    [[maybe_unused]] KessaPCDataProvider *m_dataProvider; // not owned; kept, not used
    KessaPCWidgetProvider *m_widgetProvider; // not owned
    QItemSelectionModel *m_plotListSelection; // not owned
};

#endif // KESSAPCPRINTERDIALOG_H
