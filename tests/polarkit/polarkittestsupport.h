/*
 * Gives the polar plot tests a styler that records its calls, and helpers that build plots and
 * curves and count attached items. A test hands the styler to makePolarPlot, then reads the log to
 * see which styling calls came and in what order.
 */
#ifndef POLARKITTESTSUPPORT_H
#define POLARKITTESTSUPPORT_H

#include <fnwpolarplot.h>
#include <fnwpolarstyler.h>

#include <qwt_polar_curve.h>
#include <qwt_polar_grid.h>
#include <qwt_polar_item.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QVector>

#include <memory>

// Logs every call and gives curves a pen by their index.
class LoggingPolarStyler : public FNWPolarStyler
{
public:
    void stylePlot(FNWPolarPlot *) override { log.append(QStringLiteral("plot")); }
    void styleGrid(QwtPolarGrid *) override { log.append(QStringLiteral("grid")); }
    void styleCurve(QwtPolarCurve *curve, int index) override
    {
        log.append(QStringLiteral("curve %1 %2").arg(curve->title().text()).arg(index));
        // Even indices get red and odd ones blue, so index 3 gives a blue pen of width 2.
        curve->setPen(QPen(index % 2 == 0 ? Qt::red : Qt::blue, 2));
    }

    QStringList log;
};

// A shown, initialised plot of the given size; without a frame the canvas has that size too.
inline std::unique_ptr<FNWPolarPlot> makePolarPlot(FNWPolarStyler *styler, const QSize &size = QSize(400, 400))
{
    // There is no parent widget, so the returned pointer is the plot's only owner.
    std::unique_ptr<FNWPolarPlot> plot(new FNWPolarPlot(styler, nullptr));
    plot->resize(size);
    plot->init();
    plot->show();
    // Handles the events left pending by the resize and show before the test gets the plot.
    QCoreApplication::processEvents();
    return plot;
}

inline QwtPolarCurve *makeCurve(const QString &title, const QVector<QwtPointPolar> &samples)
{
    QwtPolarCurve *curve = new QwtPolarCurve(title);
    curve->setSamples(samples);
    return curve;
}

inline int itemCount(const QwtPolarPlot *plot, int rtti)
{
    int count = 0;
    for (const QwtPolarItem *item : plot->itemList()) {
        if (item->rtti() == rtti)
            ++count;
    }
    return count;
}

#endif // POLARKITTESTSUPPORT_H
