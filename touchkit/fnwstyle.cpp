/*
 * Turns a fixed colour table into palette entries. The constructor copies the table into m_colors,
 * color() picks a row by its FNWColor value, and the other methods write such colours into a
 * palette the caller owns.
 */
#include "fnwstyle.h"

#include <QFont>
#include <QPalette>

namespace {
const char kKitFontFamily[] = "Cabin";

struct Rgba
{
    int r, g, b, a;
};

// Rows are red, green, blue and alpha, in the exact order of FNWColor, because the enum value is
// the row index. A number in an enum name is the opacity in percent: White15 has value 3, and its
// alpha is 15 % of 255, or 38.
const Rgba kColorTable[] = {
    {255, 255, 255, 255}, {255, 255, 255, 0},   {255, 255, 255, 13}, {255, 255, 255, 38},
    {255, 255, 255, 51},  {255, 255, 255, 128}, {255, 255, 255, 204}, {208, 208, 208, 89},
    {0, 0, 0, 255},       {0, 0, 0, 51},        {0, 0, 0, 115},      {0, 0, 0, 128},
    {0, 0, 0, 204},       {227, 0, 123, 255},   {97, 180, 220, 255}, {70, 107, 119, 255},
    {186, 255, 0, 255},   {186, 255, 0, 38},    {186, 255, 0, 128},  {186, 255, 0, 179},
    {67, 230, 73, 255},   {232, 174, 34, 255},  {232, 174, 34, 128}, {255, 0, 0, 255},
    {237, 65, 61, 255},   {227, 127, 39, 255},  {195, 254, 3, 255},  {0, 0, 253, 255},
    {226, 0, 123, 255},   {254, 197, 0, 255},   {254, 66, 0, 255},   {0, 254, 114, 255},
};
} // namespace

FNWStyle::FNWStyle(QStyle *baseStyle)
    : QProxyStyle(baseStyle)
{
    for (const Rgba &c : kColorTable)
        m_colors.append(QColor(c.r, c.g, c.b, c.a));
}

FNWStyle::~FNWStyle() = default;

const QColor &FNWStyle::color(FNWColor index) const
{
    // The reference points into this style's own list, so it must not outlive the style.
    return m_colors.at(index);
}

void FNWStyle::setLabelColor(QPalette &palette, FNWColor index) const
{
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color(index)));
}

void FNWStyle::setButtonColor(QPalette &palette, FNWColor index) const
{
    palette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(color(index)));
}

// QStyle has no polish overload for fonts, so Qt does not call this by itself. Only the family
// changes; size and weight stay.
void FNWStyle::polish(QFont &font)
{
    font.setFamily(QString::fromLatin1(kKitFontFamily));
}

// Light text on dark images; the base style's palette is deliberately not asked.
void FNWStyle::polish(QPalette &palette)
{
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color(White)));
    palette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(color(White)));
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(color(White)));
    // The Disabled entries must come after the All entries, which would otherwise overwrite them
    // with opaque white.
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, QBrush(color(White50)));
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, QBrush(color(White50)));
    palette.setBrush(QPalette::All, QPalette::Shadow, QBrush(color(Black50)));
}
