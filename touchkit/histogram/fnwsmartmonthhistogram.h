#ifndef FNWSMARTMONTHHISTOGRAM_H
#define FNWSMARTMONTHHISTOGRAM_H

#include "fnwsmarthistogram.h"
#include "fnwmonthscaledraw.h"

// Five weekly columns labelled with the day each week starts.
class QD_FENWAWIDGETS_EXPORT FNWSmartMonthHistogram : public FNWSmartHistogram
{
    Q_OBJECT

public:
    class xMonthScaleDraw : public FNWMonthScaleDraw
    {
    public:
        using FNWMonthScaleDraw::FNWMonthScaleDraw;
    };

    explicit FNWSmartMonthHistogram(QWidget *parent = nullptr);
    ~FNWSmartMonthHistogram() override;

    void updateTitle(QwtInterval interval) override;

protected:
    void initAxisRefine() override;

private:
    xMonthScaleDraw *m_xScaleDraw = nullptr; // owned by the plot
};

#endif // FNWSMARTMONTHHISTOGRAM_H
