#ifndef FNWSTYLE_H
#define FNWSTYLE_H

#include "qdfenwawidgets_export.h"

#include <QColor>
#include <QList>
#include <QProxyStyle>

class QFont;
class QPalette;

// The touch kit's fixed colour table and the palette rules for light text on
// dark page images. Widgets make a short-lived one to read a colour.
class QD_FENWAWIDGETS_EXPORT FNWStyle : public QProxyStyle
{
public:
    enum FNWColor {
        White = 0,
        WhiteTransparent,
        White5,
        White15,
        White20,
        White50,
        White80,
        LightGrey35,
        Black,
        Black20,
        Black45,
        Black50,
        Black80,
        Magenta,
        LightBlue,
        GreyBlue,
        Lime,
        Lime15,
        Lime50,
        Lime70,
        Green,
        Amber,
        Amber50,
        Red,
        LightRed,
        Orange,
        YellowGreen,
        Blue,
        Magenta2,
        Yellow,
        RedOrange,
        SpringGreen
    };

    explicit FNWStyle(QStyle *baseStyle = nullptr);
    ~FNWStyle() override;

    const QColor &color(FNWColor index) const;
    void setLabelColor(QPalette &palette, FNWColor index) const;
    void setButtonColor(QPalette &palette, FNWColor index) const;

    using QProxyStyle::polish;
    void polish(QFont &font);
    void polish(QPalette &palette) override;

private:
    QList<QColor> m_colors;
};

#endif // FNWSTYLE_H
