/*
 * Declares the pictogram widget, which keeps the images of all types for one size at a time. The
 * energy type selects among them when painting.
 */
#ifndef FNWENERGYICON_H
#define FNWENERGYICON_H

#include "qdfenwawidgets_export.h"

#include <QPixmap>
#include <QWidget>

// Pictogram of one energy type on its round background, small (16 x 16) or big (25 x 25).
class QD_FENWAWIDGETS_EXPORT FNWEnergyIcon : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool useBigIcon READ getUseBigIcon WRITE setUseBigIcon)
    Q_PROPERTY(Type energyType READ getEnergyType WRITE setEnergyType)

public:
    // The values index m_icons, so they must stay consecutive from 0.
    enum Type { Electricity = 0, Gas = 1, Water = 2, Heating = 3, SolarProduction = 4 };
    Q_ENUM(Type)

    explicit FNWEnergyIcon(QWidget *parent = nullptr);
    ~FNWEnergyIcon() override;

    void setEnergyType(Type type);
    Type getEnergyType() const;
    void setUseBigIcon(bool big);
    bool getUseBigIcon() const;
    void updateUI();
    static QPixmap getIconFromCache(QString path);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Must equal the number of Type values; a new type also needs an entry in both name lists.
    static const int kTypeCount = 5;

    QPixmap m_background;
    QPixmap m_icons[kTypeCount];
    // Takes effect through updateUI, which setUseBigIcon calls.
    bool m_useBigIcon = false;
    Type m_energyType = Electricity;
};

#endif // FNWENERGYICON_H
