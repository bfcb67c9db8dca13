#ifndef KESSAROWCOLOURS_H
#define KESSAROWCOLOURS_H

#include <QColor>

// The two row colours of the on-screen tables, light and darker, alternating.
namespace KessaRowColours {

inline QColor light()
{
    return QColor(250, 250, 255);
}

inline QColor darker()
{
    return QColor(230, 230, 235);
}

} // namespace KessaRowColours

#endif // KESSAROWCOLOURS_H
