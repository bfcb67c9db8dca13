#ifndef FNWHISTOGRAMSERIES_H
#define FNWHISTOGRAMSERIES_H

#include "qdfenwawidgets_export.h"

#include <qwt_column_symbol.h>
#include <qwt_plot_histogram.h>

class FNWColumnSymbol;
class FNWHistogramLegendItem;

// The columns of one energy series, in one colour and optionally with an icon in each.
class QD_FENWAWIDGETS_EXPORT FNWHistogramSeries : public QwtPlotHistogram
{
public:
    FNWHistogramSeries(const QString &title, bool withIcon);
    FNWHistogramSeries(const QString &title, const QBrush &brush, bool withIcon);
    ~FNWHistogramSeries() override;

    void init(QwtColumnSymbol::Style style);
    void setColor(const QBrush &brush);
    void setIcon(QString path);

    // A new legend entry without parent; the legend that takes it owns it.
    FNWHistogramLegendItem *legendItem() const;

protected:
    QwtColumnRect columnRect(const QwtIntervalSample &sample, const QwtScaleMap &xMap,
                             const QwtScaleMap &yMap) const override;

private:
    FNWColumnSymbol *m_symbol = nullptr; // owned by QwtPlotHistogram
};

#endif // FNWHISTOGRAMSERIES_H
