#ifndef FNWHISTOGRAMDATA_H
#define FNWHISTOGRAMDATA_H

#include "qdfenwawidgets_export.h"

#include <qwt_interval.h>
#include <qwt_samples.h>
#include <qwt_series_data.h>

#include <QObject>
#include <QVector>

// Value store of an energy histogram: n windows (periods) of w interval samples.
// The newest window starts at x = 0, older ones lie at negative x; the plot sees
// only the window that the left edge of its rect of interest selects.
//
// A store handed to a series belongs to that series (QwtPlotSeriesItem::setData
// deletes it): make it without a QObject parent, which would delete it again.
class QD_FENWAWIDGETS_EXPORT FNWHistogramData : public QObject,
                                                public QwtSeriesData<QwtIntervalSample>
{
    Q_OBJECT

public:
    explicit FNWHistogramData(QObject *parent = nullptr);
    ~FNWHistogramData() override;

    void setWindowSize(unsigned size);
    unsigned windowSize() const;
    void setNrWindows(unsigned n);
    unsigned nrWindows() const;

    QwtInterval interval() const;
    QwtInterval interval(unsigned window) const;

    void setCenterValue(double value);
    double centerValue() const;
    void setShiftValue(double value);
    double shiftValue() const;
    void setBorderFlags(QwtInterval::BorderFlags flags);

    void setValues(double x, unsigned index, unsigned count, const double *values);
    void mergeValues(double x, unsigned index, unsigned count, const double *values);
    void setWindowValues(unsigned window, unsigned offset, unsigned count, const double *values,
                         bool merge);
    void invalidateValues(unsigned window, unsigned offset, unsigned count, double value);

    // The invalid interval for a store without samples.
    QwtInterval valueLimits() const;
    QwtInterval findInterval(unsigned index, unsigned count, const double *values);

    QRectF rectOfInterest() const;
    void setRectOfInterest(const QRectF &rect) override;

    size_t size() const override;
    QwtIntervalSample sample(size_t i) const override;
    QRectF boundingRect() const override;

private:
    bool fits(unsigned index, unsigned count) const;
    QwtIntervalSample column(double left, double width, double value) const;

    quint32 m_windowSize = 0;
    quint32 m_nrWindows = 0;
    QVector<QwtIntervalSample> m_samples;
    QRectF m_rectOfInterest;
    double m_centerValue = 0.0;
    double m_shiftValue = 0.0;
    QwtInterval m_interval{0.0, 0.0};
    QwtInterval::BorderFlags m_borderFlags = QwtInterval::ExcludeMaximum;
};

#endif // FNWHISTOGRAMDATA_H
