#ifndef FNWHISTOGRAM_H
#define FNWHISTOGRAM_H

#include "qdfenwawidgets_export.h"

#include <qwt_interval.h>

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <memory>

class FNWHistogramLegend;
class FNWHistogramSeries;
class QwtPlot;
class QwtPlotMover;

namespace Ui {
class FNWHistogram;
}

// Base of the energy histograms: a plot with the kit's look, its series and a
// mover that steps or drags the x axis period by period. x = 0 is the start of
// the newest period. A linked child histogram follows the x axis and drives it back.
class QD_FENWAWIDGETS_EXPORT FNWHistogram : public QWidget
{
    Q_OBJECT

public:
    explicit FNWHistogram(QWidget *parent = nullptr);
    ~FNWHistogram() override;

    virtual void setAxisScale(int axis, double min, double max, double step);
    virtual void setScaleDigits(int axis, int digits);
    virtual void replot();
    // Call once after construction (and after setChild).
    virtual void init();
    virtual void updateTitle(QwtInterval interval) = 0;
    virtual void setYAxisText(QString text);

    void addSeries(FNWHistogramSeries *series);
    void prependSeries(FNWHistogramSeries *series);
    void delSeries(FNWHistogramSeries *series);

    void setValueLimits(QwtInterval limits);
    void setScalePeriod(double period);
    void setScaleInterval(QwtInterval interval);
    void setDataChangedTimestamp(QDateTime timestamp);
    QString title() const;
    // Writes false before init(), when there is no mover yet.
    void has_page(bool *prev, bool *next);

    void setChild(FNWHistogram *child);
    FNWHistogram *getChild() const;
    FNWHistogram *getParent() const;
    void setParentHistogram(FNWHistogram *parent);
    void syncAxis(int axis, QwtPlot *other);

    QwtPlot *plot() const;
    QwtPlotMover *mover() const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void changed(FNWHistogram *histogram);
    void has_page(bool prev_hasPage, bool next_hasPage);

public Q_SLOTS:
    void showPrevPeriod();
    void showNextPeriod();
    void showFirstPeriod();

protected:
    virtual void initAxis();
    virtual void initAxisRefine() = 0;
    virtual void setLookAndFeel();
    virtual void changed(QwtPlot *plot);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void setTitle(const QString &title);
    QDateTime dataTimestamp() const;
    QString yAxisText() const;
    const QList<FNWHistogramSeries *> &series() const;
    // The base look's pieces, for histograms that replace setLookAndFeel().
    void setPlotLook();
    void setYAxisTitle();
    void installMover();
    // The mover on the canvas, stored and connected, with Qwt's defaults.
    QwtPlotMover *createMover();
    FNWHistogramLegend *createLegend(QWidget *holder);

private Q_SLOTS:
    void axisChanged(int axis);

private:
    QwtPlot *m_plot;
    QString m_title;
    QDateTime m_dataTimestamp;
    QwtPlotMover *m_mover = nullptr;
    FNWHistogram *m_parentHistogram = nullptr;
    FNWHistogram *m_child = nullptr;
    QString m_yAxisText;
    std::unique_ptr<Ui::FNWHistogram> m_ui;
    QList<FNWHistogramSeries *> m_series;
};

#endif // FNWHISTOGRAM_H
