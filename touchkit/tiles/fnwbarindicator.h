/*
 * Maps a value within a range to a pixel position and paints strokes on either side of it. The
 * bounds limit what the value setters accept, so set the bounds first: with the default range of 0
 * to 100, setValue(150) stores 100.
 */
#ifndef FNWBARINDICATOR_H
#define FNWBARINDICATOR_H

#include "qdfenwawidgets_export.h"

#include <QPen>
#include <QWidget>

// A value shown as a bar of thin vertical strokes: value pen up to the value,
// maximum pen for the rest, and optionally one stroke at a middle mark.
class QD_FENWAWIDGETS_EXPORT FNWBarIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(QPen valuePen READ getValuePen WRITE setValuePen)
    Q_PROPERTY(QPen maxValuePen READ getMaxValuePen WRITE setMaxValuePen)
    Q_PROPERTY(bool setEnableMidValue READ getEnableMidValue WRITE setEnableMidValue)
    Q_PROPERTY(double midValue READ getMidValue WRITE setMidValue)
    Q_PROPERTY(QPen midValuePen READ getMidValuePen WRITE setMidValuePen)

public:
    explicit FNWBarIndicator(QWidget *parent = nullptr);
    ~FNWBarIndicator() override;

    QSize sizeHint() const override;

    double getMinValue() const { return m_minValue; }
    // Ignored when not finite or not below the maximum, so the range never becomes empty. To move
    // from 0..100 to 200..300, raise the maximum first; a minimum of 200 would be refused while
    // the maximum is 100.
    void setMinValue(double value);
    double getMaxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    double getValue() const { return m_value; }
    void setValue(double value);
    double getMidValue() const { return m_midValue; }
    void setMidValue(double value);
    bool getEnableMidValue() const { return m_midValueEnabled; }
    void setEnableMidValue(bool enable);
    QPen getValuePen() const { return m_valuePen; }
    void setValuePen(const QPen &pen);
    QPen getMidValuePen() const { return m_midValuePen; }
    void setMidValuePen(const QPen &pen);
    QPen getMaxValuePen() const { return m_maxValuePen; }
    void setMaxValuePen(const QPen &pen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Pixel offset of a value, rounded to nearest: 10 in 0..100 on a width of 200 gives 20.
    int position(double value, int width) const;

    // The pen width also sets the spacing: strokes are two widths apart, so width 3 draws one
    // every 6 pixels. Width 0 counts as 1.
    QPen m_valuePen{Qt::white, 1};
    QPen m_midValuePen{Qt::red, 1};
    QPen m_maxValuePen{Qt::black, 1};
    double m_minValue = 0.0;
    double m_value = 10.0;
    double m_midValue = 50.0;
    double m_maxValue = 100.0;
    bool m_midValueEnabled = false;
};

#endif // FNWBARINDICATOR_H
