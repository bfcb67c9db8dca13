#ifndef FNWTHREESTARS_H
#define FNWTHREESTARS_H

#include "qdfenwawidgets_export.h"

#include <QPixmap>
#include <QWidget>

// A rating of zero to three stars, drawn as a triangle: one star at the top
// centre, two in the bottom corners. The owner sizes the widget.
class QD_FENWAWIDGETS_EXPORT FNWThreeStars : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int stars READ getStars WRITE setStars)
    Q_PROPERTY(bool smallVersion READ isSmallVersion WRITE setSmallVersion)

public:
    explicit FNWThreeStars(QWidget *parent = nullptr);
    ~FNWThreeStars() override;

    int getStars() const { return m_stars; }
    void setStars(int count);
    bool isSmallVersion() const { return m_small; }
    void setSmallVersion(bool small);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadImages();

    int m_stars = 0;
    bool m_small = false;
    QPixmap m_filled;
    QPixmap m_empty;
};

#endif // FNWTHREESTARS_H
