/*
 * Equips the polar plot tests with an item and a linear scale engine that record how the plot
 * calls them, a ready-made plot, and tolerant comparisons. A test sets the item's intervals or the
 * engine's ticks first, lets the plot run, and then reads what was recorded. Drawing and scaling
 * are const calls, so the records they leave are mutable members. The log and the flags belong to
 * the test and must outlive the last write made through their pointers.
 */
#ifndef POLARTESTITEMS_H
#define POLARTESTITEMS_H

#include <qwt_polar_item.h>
#include <qwt_polar_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <memory>

// A polar item that logs what the plot does with it.
class LoggingItem : public QwtPolarItem
{
public:
    explicit LoggingItem(const QString &name, QStringList *log = nullptr, bool *deleted = nullptr)
        : QwtPolarItem(QwtText(name))
        , m_log(log)
        , m_deleted(deleted)
    {
    }

    ~LoggingItem() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    int rtti() const override { return Rtti_PolarUserItem; }

    void draw(QPainter *, const QwtScaleMap &, const QwtScaleMap &, const QPointF &pole,
              double radius, const QRectF &) const override
    {
        if (m_log)
            m_log->append(QStringLiteral("draw %1").arg(title().text()));
        lastPole = pole;
        lastRadius = radius;
    }

    QwtInterval boundingInterval(int scaleId) const override
    {
        // Any id but 0 gets the radius interval. Both intervals start out invalid, so the item
        // claims no range until a test sets one.
        return scaleId == 0 ? azimuthInterval : radiusInterval;
    }

    void updateScaleDiv(const QwtScaleDiv &azimuthDiv, const QwtScaleDiv &radialDiv,
                        const QwtInterval &) override
    {
        ++updateCount;
        lastAzimuthDiv = azimuthDiv;
        lastRadialDiv = radialDiv;
    }

    int marginHint() const override { return margin; }

    QwtInterval azimuthInterval;
    QwtInterval radiusInterval;
    int margin = 0;
    int updateCount = 0;
    QwtScaleDiv lastAzimuthDiv;
    QwtScaleDiv lastRadialDiv;
    mutable QPointF lastPole;
    // Negative until the first draw, since no drawn radius is.
    mutable double lastRadius = -1.0;

private:
    QStringList *m_log;
    bool *m_deleted;
};

// A linear engine that logs its calls and can hand out fixed major ticks in
// the order given.
class LoggingScaleEngine : public QwtLinearScaleEngine
{
public:
    explicit LoggingScaleEngine(bool *deleted = nullptr)
        : m_deleted(deleted)
    {
    }

    ~LoggingScaleEngine() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    void autoScale(int maxNumSteps, double &x1, double &x2, double &stepSize) const override
    {
        // Logged before the shift, so the list holds the bounds the caller passed in.
        autoScaleCalls.append(QPair<double, double>(x1, x2));
        // Both ends move alike before the base class rounds them: a shift of 5 hands on 0..10 as
        // 5..15.
        x1 += autoScaleShift;
        x2 += autoScaleShift;
        QwtLinearScaleEngine::autoScale(maxNumSteps, x1, x2, stepSize);
    }

    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override
    {
        divideCalls.append(QPair<double, double>(x1, x2));
        if (fixedTicks.isEmpty())
            return QwtLinearScaleEngine::divideScale(x1, x2, maxMajorSteps, maxMinorSteps, stepSize);
        // The constructor takes minor, medium and then major ticks, so only major ones are set
        // here. They go in unsorted, and the step arguments have no effect.
        return QwtScaleDiv(x1, x2, QList<double>(), QList<double>(), fixedTicks);
    }

    QList<double> fixedTicks;
    double autoScaleShift = 0.0;
    mutable QList<QPair<double, double>> autoScaleCalls;
    mutable QList<QPair<double, double>> divideCalls;

private:
    bool *m_deleted;
};

// What makePlot() sets before it shows the plot; without a flag the plot keeps
// its own default.
enum PlotSetup {
    PlotDefaults = 0x0,
    PlotNoBackground = 0x1,  // the plot background is not filled
    PlotAzimuth360 = 0x2,    // azimuth scale 0..360 from east
    PlotRadius100 = 0x4      // radius scale 0..100
};

// A shown 400 x 400 plot without margins: pole (200, 200), radius 200.
inline std::unique_ptr<QwtPolarPlot> makePlot(int setup = PlotDefaults)
{
    std::unique_ptr<QwtPolarPlot> plot(new QwtPolarPlot);
    plot->resize(400, 400);
    if (setup & PlotNoBackground)
        plot->setPlotBackground(Qt::NoBrush);
    if (setup & PlotAzimuth360)
        plot->setScale(QwtPolar::Azimuth, 0.0, 360.0);
    if (setup & PlotRadius100)
        plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    plot->show();
    // Delivers the pending show and resize events, so the plot is laid out when the caller gets
    // it.
    QCoreApplication::processEvents();
    return plot;
}

inline bool fuzzyEqual(double a, double b, double tolerance = 1e-6)
{
    // The tolerance is absolute, so it also works around zero; a NaN on either side gives false.
    return qAbs(a - b) <= tolerance;
}

inline bool fuzzyEqual(const QPointF &a, const QPointF &b, double tolerance = 1e-6)
{
    return fuzzyEqual(a.x(), b.x(), tolerance) && fuzzyEqual(a.y(), b.y(), tolerance);
}

#endif // POLARTESTITEMS_H
