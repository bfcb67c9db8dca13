/*
 * Declares a week view that plugs into the base histogram through two overrides, one for building
 * the axes and one for the caption.
 */
#ifndef FNWSMARTWEEKHISTOGRAM_H
#define FNWSMARTWEEKHISTOGRAM_H

#include "fnwsmarthistogram.h"
#include "fnwweekscaledraw.h"

// Week of daily columns, Monday first.
class QD_FENWAWIDGETS_EXPORT FNWSmartWeekHistogram : public FNWSmartHistogram
{
    Q_OBJECT

public:
    // Inherits the constructors, so it takes the same start offset.
    class xWeekScaleDraw : public FNWWeekScaleDraw
    {
    public:
        using FNWWeekScaleDraw::FNWWeekScaleDraw;
    };

    explicit FNWSmartWeekHistogram(QWidget *parent = nullptr);
    ~FNWSmartWeekHistogram() override;

    void updateTitle(QwtInterval interval) override;

protected:
    void initAxisRefine() override;

private:
    // Stays null until initAxisRefine creates it.
    xWeekScaleDraw *m_xScaleDraw = nullptr; // owned by the plot
};

#endif // FNWSMARTWEEKHISTOGRAM_H
