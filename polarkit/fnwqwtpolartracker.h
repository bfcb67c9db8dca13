#ifndef FNWQWTPOLARTRACKER_H
#define FNWQWTPOLARTRACKER_H

#include "qdfenwapolarwidgets_export.h"
#include "fnwqwtpolarpicker.h"

class FNWPolarPlot;
class FNWQwtPolarCurvePointGetter;
class FNWQwtTrackerDraw;

// Follows the mouse over the canvas of an FNWPolarPlot and marks the curve
// sample nearest to it.
class QD_FENWAPOLARWIDGETS_EXPORT FNWQwtPolarTracker : public FNWQwtPolarPicker
{
    Q_OBJECT

public:
    explicit FNWQwtPolarTracker(FNWPolarPlot *plot);
    ~FNWQwtPolarTracker() override;

protected:
    // Replaces the picker's own move handling.
    void move(const QPoint &pos) override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWQWTPOLARTRACKER_H
