#ifndef KESSACURVEPEN_P_H
#define KESSACURVEPEN_P_H

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QPen>

// Shared by the linear and polar stylers.

// Colour of the curve at the given key; the signed remainder of a negative index
// finds no entry and gives an invalid colour.
inline QColor kessaCurveColour(const QHash<int, QColor> &table, int index, int modulus)
{
    if (table.isEmpty() || modulus == 0)
        return QColor();
    return table.value(index % modulus);
}

inline QPen kessaCurvePen(const QColor &colour, qreal width)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

#endif // KESSACURVEPEN_P_H
