/*
 * Couples a power reading to an arrow band through a little stored state: value, maximum, validity
 * and a pair of directions. The setters for value and maximum may come in either order, as both
 * work out the speed from the stored pair.
 */
#ifndef FNWCURRENTSTATUSDETAILSITEM_H
#define FNWCURRENTSTATUSDETAILSITEM_H

#include "fnwanimatedarrows.h"
#include "qdfenwawidgets_export.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class FNWCurrentStatusDetailsItem;
}

// One row of the current status details: a pictogram, an optional arrow band,
// a power and the pictogram of its source.
class QD_FENWAWIDGETS_EXPORT FNWCurrentStatusDetailsItem : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(QPixmap icon READ getIcon WRITE setIcon)
    Q_PROPERTY(bool showArrows READ getShowArrows WRITE setShowArrows)

public:
    explicit FNWCurrentStatusDetailsItem(QWidget *parent = nullptr);
    ~FNWCurrentStatusDetailsItem() override;

    void setValue(double watt);
    double getValue() const { return m_value; }
    void setMaxValue(double watt);
    double getMaxValue() const { return m_maxValue; }
    // While invalid the label shows "?" and the arrows stop, but getValue() still returns the last
    // value set.
    void setValid(bool valid);
    bool getValid() const { return m_valid; }
    void setShowArrows(bool show);
    bool getShowArrows() const;
    void setPositiveValueDirection(FNWAnimatedArrows::Direction direction);
    // The arrows belong to this item's form, so the pointer must not be deleted or used after the
    // item is gone.
    FNWAnimatedArrows *getArrowsInterface() const;
    void setIcon(const QPixmap &pixmap);
    QPixmap getIcon() const;
    void setIconPowerSource(const QPixmap &pixmap);
    QPixmap getIconPowerSource() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::FNWCurrentStatusDetailsItem> m_ui;
    double m_value = 0.0;
    double m_maxValue = 0.0;
    bool m_valid = true;
    // These two are kept opposite, so the sign of the value alone picks the direction.
    FNWAnimatedArrows::Direction m_positiveDirection = FNWAnimatedArrows::Right;
    FNWAnimatedArrows::Direction m_otherDirection = FNWAnimatedArrows::Left;
};

#endif // FNWCURRENTSTATUSDETAILSITEM_H
