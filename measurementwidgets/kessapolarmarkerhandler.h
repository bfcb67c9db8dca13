#ifndef KESSAPOLARMARKERHANDLER_H
#define KESSAPOLARMARKERHANDLER_H

#include "kessawidgets_export.h"

#include <QObject>

#include <qwt_point_polar.h>

class FNWQwtPolarCurvePointGetter;
class FNWQwtPolarPointPicker;
class KessaPolarPlot;
class QwtPolarMarker;

// Two mouse markers on a polar measurement plot: a left click puts the left marker,
// a right click the right marker, each on the curve point nearest to the click.
class KESSAWIDGETS_EXPORT KessaPolarMarkerHandler : public QObject
{
    Q_OBJECT

public:
    explicit KessaPolarMarkerHandler(KessaPolarPlot *plot);
    ~KessaPolarMarkerHandler() override;

    void changeMarker(QwtPolarMarker *marker, QwtPointPolar pos);

public Q_SLOTS:
    void selectedLeft(QwtPointPolar pos);
    void selectedRight(QwtPointPolar pos);

private:
    KessaPolarPlot *m_plot;
    FNWQwtPolarCurvePointGetter *m_curvePointGetter;
    FNWQwtPolarPointPicker *m_leftPicker;
    FNWQwtPolarPointPicker *m_rightPicker;
    QwtPolarMarker *m_leftMarker;
    QwtPolarMarker *m_rightMarker;
    // A marker once shown belongs to the plot from then on.
    bool m_leftShown;
    bool m_rightShown;
};

#endif // KESSAPOLARMARKERHANDLER_H
