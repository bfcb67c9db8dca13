#ifndef FNWHISTOGRAMLEGENDITEM_H
#define FNWHISTOGRAMLEGENDITEM_H

#include "qdfenwawidgets_export.h"

#include <qwt_legend_label.h>

#include <QPixmap>

// Legend entry of a histogram series: the colour swatch (the label's icon) and
// the title on a fixed background picture.
class QD_FENWAWIDGETS_EXPORT FNWHistogramLegendItem : public QwtLegendLabel
{
    Q_OBJECT

public:
    explicit FNWHistogramLegendItem(QWidget *parent = nullptr);
    ~FNWHistogramLegendItem() override;

    // A new item with the kit's look: light text, indented swatch, background picture.
    static FNWHistogramLegendItem *createStyled(QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    QPixmap getBackground() const;
    void setBackground(const QPixmap &background);
    int identifierIndent() const;
    // Call again after setData(): QwtLegendLabel::setIcon resets the text indent.
    void setIdentifierIndent(int indent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    int m_identifierIndent;
};

#endif // FNWHISTOGRAMLEGENDITEM_H
