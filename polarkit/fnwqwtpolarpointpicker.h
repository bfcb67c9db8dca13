#ifndef FNWQWTPOLARPOINTPICKER_H
#define FNWQWTPOLARPOINTPICKER_H

#include "qdfenwapolarwidgets_export.h"
#include "fnwqwtpolarpicker.h"

#include <qwt_event_pattern.h>
#include <qwt_point_polar.h>

#include <QString>

class FNWPolarPlot;
class FNWQwtPolarCurvePointGetter;

// Reports a click without movement of one mouse pattern's button on the
// canvas of an FNWPolarPlot as a polar position. A drag with the same button
// selects nothing, so it can still pan or zoom.
class QD_FENWAPOLARWIDGETS_EXPORT FNWQwtPolarPointPicker : public FNWQwtPolarPicker
{
    Q_OBJECT

public:
    FNWQwtPolarPointPicker(QString name, FNWPolarPlot *plot,
                           QwtEventPattern::MousePatternCode mousePattern);
    ~FNWQwtPolarPointPicker() override;

Q_SIGNALS:
    // Scale units.
    void selected(const QwtPointPolar &pos);

protected:
    bool end(bool ok = true) override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWQWTPOLARPOINTPICKER_H
