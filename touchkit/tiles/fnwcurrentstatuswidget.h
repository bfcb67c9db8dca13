#ifndef FNWCURRENTSTATUSWIDGET_H
#define FNWCURRENTSTATUSWIDGET_H

#include "fnwlabeledbutton.h"
#include "qdfenwawidgets_export.h"

#include <memory>

namespace Ui {
class FNWCurrentStatusWidget;
}

// The "huidige status" tile: production source, consumer and power grid with
// their present power and arrows for the flows between them. A tap on the
// tile is a click of its button.
class QD_FENWAWIDGETS_EXPORT FNWCurrentStatusWidget : public FNWLabeledButton
{
    Q_OBJECT
    Q_PROPERTY(double production READ getProduction WRITE setProduction)
    Q_PROPERTY(double maxProduction READ getMaxProduction WRITE setMaxProduction)
    Q_PROPERTY(double consumption READ getConsumption WRITE setConsumption)
    Q_PROPERTY(bool meteringStatus READ getMeteringStatus WRITE setMeteringStatus)

public:
    explicit FNWCurrentStatusWidget(QWidget *parent = nullptr);
    ~FNWCurrentStatusWidget() override;

    void updateUI();

public Q_SLOTS:
    void setProduction(double watt);
    void setMaxProduction(double watt);
    void setConsumption(double watt);
    void setMeteringStatus(bool ok);
    double getProduction() const { return m_production; }
    double getMaxProduction() const { return m_maxProduction; }
    double getConsumption() const { return m_consumption; }
    bool getMeteringStatus() const { return m_meteringStatus; }

private:
    std::unique_ptr<Ui::FNWCurrentStatusWidget> m_ui;
    double m_production = 0.0;
    double m_maxProduction = 0.0;
    double m_consumption = 0.0;
    double m_netPower = 0.0;
    bool m_meteringStatus = true;
};

#endif // FNWCURRENTSTATUSWIDGET_H
