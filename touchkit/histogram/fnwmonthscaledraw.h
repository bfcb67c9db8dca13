#ifndef FNWMONTHSCALEDRAW_H
#define FNWMONTHSCALEDRAW_H

#include "qdfenwawidgets_export.h"

#include <qwt_scale_draw.h>

#include <QDateTime>

// Week axis: the date each week starts, counted from the start timestamp.
class QD_FENWAWIDGETS_EXPORT FNWMonthScaleDraw : public QwtScaleDraw
{
public:
    explicit FNWMonthScaleDraw(double start);
    ~FNWMonthScaleDraw() override;

    void setStartTimestamp(QDateTime timestamp);
    QwtText label(double value) const override;

private:
    QDateTime m_startTimestamp;
    double m_start;
};

#endif // FNWMONTHSCALEDRAW_H
