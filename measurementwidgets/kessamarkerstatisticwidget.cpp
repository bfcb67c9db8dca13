/*
 * Shows two picked curve points and their absolute difference as text in a box laid over its
 * parent. Each setter stores its point, rewrites that marker's row and calls updateTotal(), which
 * fills the difference row and then refits the box, so the size follows the new texts. The decimal
 * places are read only while labels are written, so set them before the point they are meant for.
 */
#include "kessamarkerstatisticwidget.h"

#include "kessacoordinatetext_p.h"
#include "ui_kessamarkerstatisticwidget.h"

#include <QLayout>
#include <QPalette>

#include <cmath>

namespace {
const char *const kNoValue = "--";
}

// The labels test only the valid flag, so the zero coordinates here never show up as a measured
// value.
FNWQwtPlotCurvePointGetter::PlotCurvePoint KessaMarkerStatisticWidget::invalidPoint()
{
    FNWQwtPlotCurvePointGetter::PlotCurvePoint point;
    point.point = QPointF(0.0, 0.0);
    point.curve = nullptr;
    point.distance = 0.0;
    point.index = 0;
    point.valid = false;
    return point;
}

KessaMarkerStatisticWidget::KessaMarkerStatisticWidget(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
    , ui(new Ui_KessaMarkerStatisticWidget)
    , m_firstPoint(invalidPoint())
    , m_secondPoint(invalidPoint())
{
    ui->setupUi(this);
    // The size from the form is the lower limit in fitToContents(). Take it, and set the decimal
    // places, before the setter calls below, which use both.
    m_formSize = size();
    m_decimalPlacesX = 0;
    m_decimalPlacesY = 2;

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QColor(0, 0, 0, 128), Qt::SolidPattern));
    pal.setBrush(QPalette::WindowText, QBrush(QColor(Qt::white), Qt::SolidPattern));
    setPalette(pal);
    // A child widget does not paint its Window brush by itself; without this the half-transparent
    // background would be missing.
    setAutoFillBackground(true);

    // Row names are not translated.
    ui->lblMarker1Name->setText(QStringLiteral("A: "));
    ui->lblMarker2Name->setText(QStringLiteral("B: "));

    setFirstMarkerPoint(m_firstPoint);
    setSecondMarkerPoint(m_secondPoint);
}

KessaMarkerStatisticWidget::~KessaMarkerStatisticWidget()
{
    delete ui;
}

void KessaMarkerStatisticWidget::setFirstMarkerPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point)
{
    m_firstPoint = point;
    setMarkerLabels(m_firstPoint, ui->lblMarker1XValue, ui->lblMarker1YValue);
    updateTotal();
}

void KessaMarkerStatisticWidget::setSecondMarkerPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point)
{
    m_secondPoint = point;
    setMarkerLabels(m_secondPoint, ui->lblMarker2XValue, ui->lblMarker2YValue);
    updateTotal();
}

void KessaMarkerStatisticWidget::invalidateMarkers()
{
    m_firstPoint = invalidPoint();
    m_secondPoint = invalidPoint();
    setMarkerLabels(m_firstPoint, ui->lblMarker1XValue, ui->lblMarker1YValue);
    setMarkerLabels(m_secondPoint, ui->lblMarker2XValue, ui->lblMarker2YValue);
    updateTotal();
}

void KessaMarkerStatisticWidget::setDecimalPlacesForXMarker(int places)
{
    m_decimalPlacesX = places;
}

void KessaMarkerStatisticWidget::setDecimalPlacesForYMarker(int places)
{
    m_decimalPlacesY = places;
}

void KessaMarkerStatisticWidget::setMarkerLabels(FNWQwtPlotCurvePointGetter::PlotCurvePoint point,
                                                 QLabel *xLabel, QLabel *yLabel)
{
    if (point.valid) {
        xLabel->setText(kessaXText(point.point.x(), m_decimalPlacesX));
        yLabel->setText(kessaYText(point.point.y(), m_decimalPlacesY));
    } else {
        xLabel->setText(QLatin1String(kNoValue));
        yLabel->setText(QLatin1String(kNoValue));
    }
}

void KessaMarkerStatisticWidget::updateTotal()
{
    if (m_firstPoint.valid && m_secondPoint.valid) {
        const QPointF a = m_firstPoint.point;
        const QPointF b = m_secondPoint.point;
        // The difference is taken before the text is cut to the decimal places. With 0 places, x
        // values 12.2 and 10.9 read 12 and 10, but their difference of 1.3 reads 1, not 2.
        ui->lblMarkerTotalXValue->setText(kessaXText(std::fabs(a.x() - b.x()), m_decimalPlacesX));
        ui->lblMarkerTotalYValue->setText(kessaYText(std::fabs(a.y() - b.y()), m_decimalPlacesY));
    } else {
        ui->lblMarkerTotalXValue->setText(QLatin1String(kNoValue));
        ui->lblMarkerTotalYValue->setText(QLatin1String(kNoValue));
    }
    fitToContents();
}

void KessaMarkerStatisticWidget::fitToContents()
{
    // The form's size fits its texts only in small fonts; grow where the values need
    // more room, keeping the top right corner where the plot placed it. Activating
    // the layout first refreshes the nested grid's size from the new texts.
    if (layout())
        layout()->activate();
    // Takes the larger value in each direction, so the box also shrinks back, but not below the
    // form's size, when the texts get shorter.
    const QSize wanted = sizeHint().expandedTo(m_formSize);
    if (wanted == size())
        return;
    QRect box = geometry();
    // QRect::right() is left + width - 1, hence the + 1: right 299 and a wanted width of 120 give
    // left 180. setLeft() leaves the right edge alone, as setHeight() does the top.
    box.setLeft(box.right() + 1 - wanted.width());
    box.setHeight(wanted.height());
    setGeometry(box);
}
