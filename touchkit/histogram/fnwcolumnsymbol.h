#ifndef FNWCOLUMNSYMBOL_H
#define FNWCOLUMNSYMBOL_H

#include "qdfenwawidgets_export.h"

#include <qwt_column_symbol.h>

#include <QPixmap>

// Column of an energy histogram: a plain box, or (UserStyle) a box with a centred icon.
class QD_FENWAWIDGETS_EXPORT FNWColumnSymbol : public QwtColumnSymbol
{
public:
    explicit FNWColumnSymbol(QwtColumnSymbol::Style style);
    ~FNWColumnSymbol() override;

    void draw(QPainter *painter, const QwtColumnRect &rect) const override;
    void drawIconBox(QPainter *painter, const QwtColumnRect &rect) const;

    // Loaded through the pixmap cache.
    void setIcon(QString path);

private:
    QPixmap m_icon;
};

#endif // FNWCOLUMNSYMBOL_H
