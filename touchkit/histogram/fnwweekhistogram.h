#ifndef FNWWEEKHISTOGRAM_H
#define FNWWEEKHISTOGRAM_H

#include "fnwhistogram.h"

// Week overview: one column per day, Monday first. x = 0 is the day of the data
// timestamp, which should be a Monday.
class QD_FENWAWIDGETS_EXPORT FNWWeekHistogram : public FNWHistogram
{
    Q_OBJECT

public:
    explicit FNWWeekHistogram(QWidget *parent = nullptr);
    ~FNWWeekHistogram() override;

    void updateTitle(QwtInterval interval) override;

protected:
    void initAxisRefine() override;
};

#endif // FNWWEEKHISTOGRAM_H
