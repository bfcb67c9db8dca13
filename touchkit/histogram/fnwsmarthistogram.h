#ifndef FNWSMARTHISTOGRAM_H
#define FNWSMARTHISTOGRAM_H

#include "fnwhistogram.h"

// Compact histogram: no legend holder, and the linked child directly under the plot.
class QD_FENWAWIDGETS_EXPORT FNWSmartHistogram : public FNWHistogram
{
    Q_OBJECT

public:
    explicit FNWSmartHistogram(QWidget *parent = nullptr);
    ~FNWSmartHistogram() override;

protected:
    void initAxisRefine() override;
    void setLookAndFeel() override;
};

#endif // FNWSMARTHISTOGRAM_H
