#ifndef KESSAMAINFRAME_H
#define KESSAMAINFRAME_H

#include <QFrame>

#include <memory>

class KessaChartFrame;
class KessaMeasurementVtirValuesModel;
class KessaPolarPlotFrame;
class QTabWidget;

namespace Ui {
class KessaMainFrame;
}

// The main window's central widget: the tabs Info, Values, the VTIR tab while some
// plotted measurement has VTIR data, Chart and Radial. Other parts tell the tabs apart
// by their pages' object names ("info", "values", "vtir", "chart", "radial").
class KessaMainFrame : public QFrame
{
    Q_OBJECT

public:
    // The contents of the pages, in the order the widget provider hands them out.
    struct Pages
    {
        QWidget *info = nullptr;
        QWidget *values = nullptr;
        QWidget *vtir = nullptr;
        QWidget *linearPlot = nullptr;
        QWidget *chartSummary = nullptr;
        QWidget *polarPlot = nullptr;
        QWidget *radialSummary = nullptr;
    };

    KessaMainFrame(const Pages &pages, KessaMeasurementVtirValuesModel *vtirModel, QWidget *parent = nullptr);
    ~KessaMainFrame() override;

    QTabWidget *getTabWidget() const;
    KessaChartFrame *getChartFrame() const;
    KessaPolarPlotFrame *getRadialFrame() const;

private Q_SLOTS:
    void setVtirVisible(bool vtirEnabled);

private:
    void buildChartFrame(QWidget *plot, QWidget *summary);
    void buildRadialFrame(QWidget *plot, QWidget *summary);
    void addPages();

    std::unique_ptr<Ui::KessaMainFrame> m_ui;
    KessaPolarPlotFrame *m_radialFrame;
    KessaChartFrame *m_chartFrame;
    QWidget *m_infoPage;
    QWidget *m_valuesPage;
    QWidget *m_vtirPage;
};

#endif // KESSAMAINFRAME_H
