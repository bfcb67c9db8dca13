/*
 * Replaces two steps of QwtLegend, creating an entry and refilling it, so that the entries have
 * the kit's look and keep it when the legend is updated.
 */
#ifndef FNWHISTOGRAMLEGEND_H
#define FNWHISTOGRAMLEGEND_H

#include "qdfenwawidgets_export.h"

#include <qwt_legend.h>

// Legend of the energy histograms: one FNWHistogramLegendItem per series.
class QD_FENWAWIDGETS_EXPORT FNWHistogramLegend : public QwtLegend
{
    Q_OBJECT

public:
    explicit FNWHistogramLegend(QWidget *parent = nullptr);
    ~FNWHistogramLegend() override;

protected:
    QWidget *createWidget(const QwtLegendData &data) const override;
    void updateWidget(QWidget *widget, const QwtLegendData &data) override;
};

#endif // FNWHISTOGRAMLEGEND_H
