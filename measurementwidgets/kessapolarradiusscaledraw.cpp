#include "kessapolarradiusscaledraw.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <algorithm>

namespace {
// Pixels kept free around a label.
const qreal kGap = 1.0;
// Label sizes kept at most; a scale shows a few dozen texts.
const int kKeptLabelSizes = 256;
}

KessaPolarRadiusScaleDraw::KessaPolarRadiusScaleDraw(double radiusOffset)
    : m_radiusOffset(radiusOffset)
{
}

KessaPolarRadiusScaleDraw::~KessaPolarRadiusScaleDraw() = default;

void KessaPolarRadiusScaleDraw::setRadiusOffset(double radiusOffset)
{
    m_radiusOffset = radiusOffset;
}

QRectF KessaPolarRadiusScaleDraw::ringLabelRect(const QFont &font, double value) const
{
    const QwtText &label = tickLabel(font, value - m_radiusOffset);
    if (label.isEmpty())
        return QRectF();
    const QSizeF size = labelSize(font, label);
    return ringLabelTransform(value, size).mapRect(QRectF(QPointF(0, 0), size));
}

// A label's size asks Qwt for the font's margins, which builds the font's key
// each time: placing the labels of all axes asks for the same few texts often.
QSizeF KessaPolarRadiusScaleDraw::labelSize(const QFont &font, const QwtText &label) const
{
    if (font != m_sizeFont || m_labelSizes.size() >= kKeptLabelSizes) {
        m_sizeFont = font;
        m_labelSizes.clear();
    }
    auto it = m_labelSizes.find(label.text());
    if (it == m_labelSizes.end())
        it = m_labelSizes.insert(label.text(), label.textSize(font));
    return it.value();
}

// Placed where the tick's own radius would be labelled.
QTransform KessaPolarRadiusScaleDraw::ringLabelTransform(double value, const QSizeF &size) const
{
    return labelTransformation(labelPosition(qAbs(value)), size);
}

QList<double> KessaPolarRadiusScaleDraw::labelledTicks(const QFont &font) const
{
    // Each draw to give way to places its labels clear of those before it in the
    // list, as it does when it is drawn itself.
    QList<QRectF> taken;
    for (const KessaPolarRadiusScaleDraw *other : m_giveWayTo)
        other->placeLabels(font, &taken, nullptr);
    QList<double> labelled;
    placeLabels(font, &taken, &labelled);
    return labelled;
}

void KessaPolarRadiusScaleDraw::setGiveWayTo(const QList<const KessaPolarRadiusScaleDraw *> &draws)
{
    m_giveWayTo = draws;
}

// Appends the rectangles of this draw's labels that meet none already taken, each
// widened by a pixel on every side so that kept labels never touch.
void KessaPolarRadiusScaleDraw::placeLabels(const QFont &font, QList<QRectF> *taken,
                                            QList<double> *labelled) const
{
    QList<double> ticks;
    for (double value : scaleDiv().ticks(QwtScaleDiv::MajorTick)) {
        if (scaleDiv().contains(value))
            ticks.append(value);
    }
    // The engine finds the circles outwards from the zero circle, but a division
    // may come inverted.
    std::stable_sort(ticks.begin(), ticks.end(), [this](double a, double b) {
        return qAbs(a - m_radiusOffset) < qAbs(b - m_radiusOffset);
    });

    for (double value : qAsConst(ticks)) {
        const QRectF label = ringLabelRect(font, value);
        if (label.isEmpty())
            continue;
        const QRectF rect = label.adjusted(-kGap, -kGap, kGap, kGap);
        const bool meets = std::any_of(taken->cbegin(), taken->cend(),
                                       [&rect](const QRectF &other) { return other.intersects(rect); });
        if (meets)
            continue;
        taken->append(rect);
        if (labelled)
            labelled->append(value);
    }
}

void KessaPolarRadiusScaleDraw::draw(QPainter *painter, const QPalette &palette) const
{
    // Placed once: placing them all again for each label cost more than drawing them.
    m_placedFont = painter->font();
    m_placedTicks = labelledTicks(m_placedFont);
    m_placed = true;
    QwtScaleDraw::draw(painter, palette);
    m_placed = false;
}

void KessaPolarRadiusScaleDraw::drawLabel(QPainter *painter, double value) const
{
    const bool placed = m_placed && painter->font() == m_placedFont;
    if (!(placed ? m_placedTicks : labelledTicks(painter->font())).contains(value))
        return;

    // A reference into the label cache, so that the label keeps its laid-out size.
    const QwtText &label = tickLabel(painter->font(), value - m_radiusOffset);
    const QSizeF size = labelSize(painter->font(), label);
    const QTransform transform = ringLabelTransform(value, size);
    // A zoom leaves most labels beyond the clip, where Qt would still lay
    // their texts out; a label's height round it holds every glyph.
    if (painter->hasClipping()) {
        const qreal m = size.height();
        const QRectF bounds = transform.mapRect(QRectF(QPointF(0, 0), size)).adjusted(-m, -m, m, m);
        if (!painter->clipBoundingRect().intersects(bounds))
            return;
    }

    painter->save();
    painter->setWorldTransform(transform, true);
    label.draw(painter, QRect(QPoint(0, 0), size.toSize()));
    painter->restore();
}
