/*
 * Builds and drives one chart panel around a QwtPlot. init() sets up the axes and then the base
 * look, which also creates the mover; while there is no mover, the paging and period calls leave
 * this plot's axis alone. A move of the bottom axis arrives in axisChanged(), which refreshes the
 * title, reports whether neighbouring periods exist and copies the axis to the linked child or,
 * without one, to the parent. Series handed in are owned here, and value limits are rounded by the
 * scale engine before they reach the left axis.
 */
#include "fnwhistogram.h"
#include "ui_fnwhistogram.h"

#include "fnwhistogramlegend.h"
#include "fnwhistogramseries.h"
#include "fnwpixmapcache.h"
#include "fnwscaledraw.h"
#include "fnwstyle.h"
#include "qwtplotmover.h"

#include <qwt_dyngrid_layout.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {
const char kCanvasBackground[] = ":/fnw/graphics/main/tab_overview_bg.png";
const int kLegendHolderHeight = 71;

QFont cabin(int pointSize)
{
    QFont font(QStringLiteral("Cabin"));
    font.setPointSize(pointSize);
    return font;
}
} // namespace

FNWHistogram::FNWHistogram(QWidget *parent)
    : QWidget(parent)
    , m_plot(new QwtPlot(this))
    , m_yAxisText(QStringLiteral("kWh"))
    , m_ui(new Ui::FNWHistogram)
{
    m_ui->setupUi(this);
}

FNWHistogram::~FNWHistogram()
{
    // m_plot still exists here, because child widgets go later, in ~QWidget. The plot deletes
    // items that are still attached to it, so the series leave it before they are deleted.
    for (FNWHistogramSeries *s : qAsConst(m_series)) {
        s->detach();
        delete s;
    }
    m_series.clear();
}

// Derives only the label decimals from the step; the plot's own scale has to be set separately, as
// setValueLimits() does. A step of 0.05 has a log10 of about -1.3, so rounding 1.3 up gives 2
// decimals, while a step of 20 gives 0. The step must be above zero, or the logarithm is not
// finite.
void FNWHistogram::setAxisScale(int axis, double, double, double step)
{
    const double lg = std::log10(step);
    const int digits = lg < 0.0 ? int(std::ceil(-lg)) : 0;
    setScaleDigits(axis, digits);
}

void FNWHistogram::setScaleDigits(int axis, int digits)
{
    // An axis without an FNWScaleDraw fails the cast and keeps its label format.
    if (auto *draw = dynamic_cast<FNWScaleDraw *>(m_plot->axisScaleDraw(axis)))
        draw->setDigits(digits);
}

void FNWHistogram::replot()
{
    m_plot->replot();
    if (m_child) {
        m_child->replot();
        m_child->changed(m_plot);
    }
}

void FNWHistogram::init()
{
    // The axes come first because setPlotLook() reads the size hint of the bottom axis, which
    // depends on the font set in initAxis().
    initAxis();
    setLookAndFeel();
}

void FNWHistogram::setYAxisText(QString text)
{
    m_yAxisText = text;
}

void FNWHistogram::initAxis()
{
    initAxisRefine();
    // Applies what initAxisRefine() set, so that the label width below is measured on the current
    // scale.
    m_plot->updateAxes();
    QwtScaleWidget *x = m_plot->axisWidget(QwtPlot::xBottom);
    const QFont xFont = cabin(11);
    x->setFont(xFont);
    // A label centred on the last tick reaches half its width past the end of the axis. Adding 1
    // before halving rounds up: a 31 pixel label reserves 16 pixels on the right.
    x->setMinBorderDist(0, (int(x->scaleDraw()->maxLabelWidth(xFont)) + 1) / 2);
    x->setMargin(0);
    QwtScaleWidget *y = m_plot->axisWidget(QwtPlot::yLeft);
    y->setMargin(0);
    y->setFont(cabin(9));
}

QwtPlotMover *FNWHistogram::createMover()
{
    // The cast relies on the canvas being a QwtPlotCanvas, which QwtPlot creates by default.
    m_mover = new QwtPlotMover(static_cast<QwtPlotCanvas *>(m_plot->canvas()));
    connect(m_mover, &QwtPlotMover::axisChanged, this, &FNWHistogram::axisChanged);
    return m_mover;
}

void FNWHistogram::installMover()
{
    createMover();
    m_mover->setMouseButton(Qt::LeftButton, Qt::NoModifier);
    m_mover->setDxSignalThreshold(5);
    m_mover->setAxisEnabled(QwtPlot::yLeft, false);
    m_mover->setAxisEnabled(QwtPlot::yRight, false);
    m_mover->setAxisEnabled(QwtPlot::xTop, false);
    m_mover->setOrientations(Qt::Horizontal);
}

FNWHistogramLegend *FNWHistogram::createLegend(QWidget *holder)
{
    // Our own legend outside the plot: insertLegend would move it into the plot.
    auto *legend = new FNWHistogramLegend(holder);
    if (auto *grid = qobject_cast<QwtDynGridLayout *>(legend->contentsWidget()->layout())) {
        grid->setSpacing(12);
        grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Connect before updateLegend(), which emits legendDataChanged for the items already attached;
    // otherwise series added earlier would be missing from the new legend.
    connect(m_plot, &QwtPlot::legendDataChanged, legend, &QwtLegend::updateLegend);
    m_plot->updateLegend();
    return legend;
}

void FNWHistogram::setPlotLook()
{
    const FNWStyle style;
    QPalette pal = m_plot->palette();
    pal.setBrush(QPalette::All, QPalette::Text, QBrush(style.color(FNWStyle::White)));
    pal.setBrush(QPalette::All, QPalette::WindowText, QBrush(style.color(FNWStyle::White50)));
    m_plot->setPalette(pal);

    auto *canvas = static_cast<QwtPlotCanvas *>(m_plot->canvas());
    canvas->setFrameStyle(QFrame::NoFrame);
    installMover();

    QPixmap background;
    FNWPixmapCache::load(background, QString::fromLatin1(kCanvasBackground));
    m_plot->setCanvasBackground(QBrush(background));
    m_plot->setAttribute(Qt::WA_TranslucentBackground);
    canvas->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
    // The canvas must not claim to fill every pixel itself, or what lies behind the translucent
    // plot would not be painted first.
    canvas->setPaintAttribute(QwtPlotCanvas::Opaque, false);
    canvas->setAttribute(Qt::WA_OpaquePaintEvent, false);

    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        m_plot->plotLayout()->setCanvasMargin(-1, axis);
    // Set after the loop, which would otherwise overwrite it with -1.
    m_plot->plotLayout()->setCanvasMargin(10, QwtPlot::yRight);

    m_plot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Ties the plot height to one copy of the background picture plus the axis below it: a 200
    // pixel picture and a 24 pixel axis give 200 + 24 - 4 = 220. Minimum and maximum are equal, so
    // a layout cannot stretch the plot and make the brush repeat downwards.
    const int height = background.height()
                       + m_plot->axisWidget(QwtPlot::xBottom)->minimumSizeHint().height() - 4;
    m_plot->setMinimumHeight(height);
    m_plot->setMaximumHeight(height);
}

void FNWHistogram::setLookAndFeel()
{
    setPlotLook();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_plot);
    // The plot height is fixed, so this spacer takes up spare height and keeps the legend holder
    // at the bottom.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *holder = new QWidget(this);
    holder->setMinimumHeight(kLegendHolderHeight);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder);
    holderLayout->addWidget(createLegend(holder));
}

// Reads the text and the axis font once, so call it after both are set; later changes do not reach
// the title by themselves.
void FNWHistogram::setYAxisTitle()
{
    QwtText text(m_yAxisText);
    text.setRenderFlags(Qt::AlignRight);
    text.setFont(m_plot->axisWidget(QwtPlot::yLeft)->font());
    m_plot->setAxisTitle(QwtPlot::yLeft, text);
}

// Hook that replot() and showEvent() call on the child with the plot of its parent. It does
// nothing here; a child that depends on the parent's plot overrides it.
void FNWHistogram::changed(QwtPlot *)
{
}

void FNWHistogram::addSeries(FNWHistogramSeries *series)
{
    // Qwt paints items in rising z order, so series added here lie over those that prependSeries()
    // puts at 0.0.
    series->setZ(1.0);
    m_series.append(series);
    series->attach(m_plot);
}

void FNWHistogram::prependSeries(FNWHistogramSeries *series)
{
    series->setZ(0.0);
    m_series.prepend(series);
    series->attach(m_plot);
}

// Also deletes the series, so the caller's pointer is dead afterwards. A series that is not in the
// list is neither detached nor deleted.
void FNWHistogram::delSeries(FNWHistogramSeries *series)
{
    if (!m_series.removeOne(series))
        return;
    series->detach();
    delete series;
}

void FNWHistogram::setValueLimits(QwtInterval limits)
{
    double min = limits.minValue();
    double max = limits.maxValue();
    double step = m_plot->axisStepSize(QwtPlot::yLeft);
    // autoScale() rewrites min, max and step in place. With a linear engine and at most 5 major
    // steps, limits of 0 to 47 become 0 to 50 with a step of 10. The rounded step then sets the
    // label decimals, and the same three values go to the plot.
    m_plot->axisScaleEngine(QwtPlot::yLeft)->autoScale(m_plot->axisMaxMajor(QwtPlot::yLeft), min,
                                                         max, step);
    setAxisScale(QwtPlot::yLeft, min, max, step);
    m_plot->setAxisScale(QwtPlot::yLeft, min, max, step);
}

// Without a mover the period is not kept for later, so this histogram needs its mover first; the
// child is passed the value either way.
void FNWHistogram::setScalePeriod(double period)
{
    if (m_mover)
        m_mover->setAxisPeriod(QwtPlot::xBottom, period);
    if (m_child)
        m_child->setScalePeriod(period);
}

void FNWHistogram::setScaleInterval(QwtInterval interval)
{
    if (m_mover)
        m_mover->setAxisValidInterval(QwtPlot::xBottom, interval);
    if (m_child)
        m_child->setScaleInterval(interval);
}

void FNWHistogram::setDataChangedTimestamp(QDateTime timestamp)
{
    m_dataTimestamp = timestamp;
    if (m_child)
        m_child->setDataChangedTimestamp(timestamp);
    updateTitle(m_plot->axisScaleDiv(QwtPlot::xBottom).interval());
}

QString FNWHistogram::title() const
{
    return m_title;
}

void FNWHistogram::setTitle(const QString &title)
{
    m_title = title;
}

QDateTime FNWHistogram::dataTimestamp() const
{
    return m_dataTimestamp;
}

QString FNWHistogram::yAxisText() const
{
    return m_yAxisText;
}

const QList<FNWHistogramSeries *> &FNWHistogram::series() const
{
    return m_series;
}

void FNWHistogram::has_page(bool *prev, bool *next)
{
    if (prev)
        *prev = m_mover && m_mover->hasAxisPrevPeriod(QwtPlot::xBottom);
    if (next)
        *next = m_mover && m_mover->hasAxisNextPeriod(QwtPlot::xBottom);
}

void FNWHistogram::showPrevPeriod()
{
    if (m_mover)
        m_mover->moveAxisPrevPeriod(QwtPlot::xBottom);
}

void FNWHistogram::showNextPeriod()
{
    if (m_mover)
        m_mover->moveAxisNextPeriod(QwtPlot::xBottom);
}

void FNWHistogram::showFirstPeriod()
{
    if (m_mover)
        m_mover->moveAxisFirstPeriod(QwtPlot::xBottom);
}

void FNWHistogram::setChild(FNWHistogram *child)
{
    // The first child stays: later calls and null are ignored. Both sides of the link are set
    // because axisChanged() follows either one, and setParent() makes this widget the child's
    // owner.
    if (m_child || !child)
        return;
    m_child = child;
    child->setParent(this);
    child->setParentHistogram(this);
}

FNWHistogram *FNWHistogram::getChild() const
{
    return m_child;
}

FNWHistogram *FNWHistogram::getParent() const
{
    return m_parentHistogram;
}

void FNWHistogram::setParentHistogram(FNWHistogram *parent)
{
    m_parentHistogram = parent;
}

void FNWHistogram::syncAxis(int axis, QwtPlot *other)
{
    const QwtInterval interval = other->axisScaleDiv(axis).interval();
    const double step = other->axisStepSize(axis);
    if (m_plot->axisScaleDiv(axis).interval() == interval) {
        // Equal intervals would keep Qwt from rebuilding the ticks for the new step.
        m_plot->setAxisScale(axis, interval.minValue(), interval.maxValue(), step + 0.1);
        // Applies the nudged step at once; without this call the next setAxisScale() would replace
        // it before Qwt had used it.
        m_plot->updateAxes();
    }
    m_plot->setAxisScale(axis, interval.minValue(), interval.maxValue(), step);
    m_plot->replot();
}

QwtPlot *FNWHistogram::plot() const
{
    return m_plot;
}

QwtPlotMover *FNWHistogram::mover() const
{
    return m_mover;
}

void FNWHistogram::axisChanged(int axis)
{
    if (axis == QwtPlot::xBottom) {
        updateTitle(m_plot->axisScaleDiv(QwtPlot::xBottom).interval());
        bool prev = false;
        bool next = false;
        has_page(&prev, &next);
        Q_EMIT has_page(prev, next);
    }
    // A child takes precedence over a parent, so a histogram that has both passes its moves down
    // only.
    if (m_child)
        m_child->syncAxis(axis, m_plot);
    else if (m_parentHistogram)
        m_parentHistogram->syncAxis(axis, m_plot);
}

QSize FNWHistogram::sizeHint() const
{
    QSize hint = m_plot->sizeHint();
    if (m_child)
        hint += m_child->sizeHint();
    return hint;
}

void FNWHistogram::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_plot->resize(event->size());
}

void FNWHistogram::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_child)
        m_child->changed(m_plot);
}
