/*
 * Declares the base for pages and header parts that paint their own background. Image and colour
 * are stored side by side, and the image wins while it is not null.
 */
#ifndef FNWPAGEBACKGROUND_H
#define FNWPAGEBACKGROUND_H

#include "qdfenwawidgets_export.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class FNWPageBackground;
}

// The kit's page: a background image stretched over the widget, or a fill colour.
class QD_FENWAWIDGETS_EXPORT FNWPageBackground : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor backgroundColor READ getBackgroundColor WRITE setBackgroundColor)

public:
    explicit FNWPageBackground(QWidget *parent = nullptr);
    ~FNWPageBackground() override;

    QPixmap getBackground() const { return m_background; }
    // With repaintNow false the image is stored and appears at the next paint.
    void setBackground(const QPixmap &pixmap, bool repaintNow = true);
    QColor getBackgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::FNWPageBackground> m_ui;
    QPixmap m_background;
    // Kept when an image is set, so it shows again after setBackground(QPixmap()).
    QColor m_backgroundColor;
};

#endif // FNWPAGEBACKGROUND_H
