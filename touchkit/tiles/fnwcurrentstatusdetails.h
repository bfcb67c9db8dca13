#ifndef FNWCURRENTSTATUSDETAILS_H
#define FNWCURRENTSTATUSDETAILS_H

#include "fnwlabeledbutton.h"
#include "qdfenwawidgets_export.h"

#include <QList>
#include <QPointer>

#include <memory>

class FNWCurrentStatusDetailsItem;
class QHBoxLayout;
namespace Ui {
class FNWCurrentStatusDetails;
}

// The "totaal nu" tile: consumption, production and grid totals, each over a
// row of per-source items that the application creates and hands over.
class QD_FENWAWIDGETS_EXPORT FNWCurrentStatusDetails : public FNWLabeledButton
{
    Q_OBJECT

public:
    explicit FNWCurrentStatusDetails(QWidget *parent = nullptr);
    ~FNWCurrentStatusDetails() override;

    void addConsumptionItem(FNWCurrentStatusDetailsItem *item);
    void addProductionItem(FNWCurrentStatusDetailsItem *item);
    void addTotalsItem(FNWCurrentStatusDetailsItem *item);
    // Takes the item out of the row and hides it; the caller still owns it.
    void deleteConsumptionItem(FNWCurrentStatusDetailsItem *item);
    void setMeteringStatus(bool ok);
    bool getMeteringStatus() const { return m_meteringStatus; }
    void updateUI();

public Q_SLOTS:
    void setTotalConsumptionValue(double watt);
    void setTotalProductionValue(double watt);

private:
    QHBoxLayout *createItemLayout(QWidget *container);
    void removeSeparatorAt(int index);

    std::unique_ptr<Ui::FNWCurrentStatusDetails> m_ui;
    QHBoxLayout *m_consumptionLayout;
    QHBoxLayout *m_productionLayout;
    QHBoxLayout *m_totalsLayout;
    QList<FNWCurrentStatusDetailsItem *> m_consumptionItems;
    QList<QPointer<FNWCurrentStatusDetailsItem>> m_takenOut;
    bool m_meteringStatus = true;
    double m_totalConsumption = 0.0;
    double m_totalProduction = 0.0;
};

#endif // FNWCURRENTSTATUSDETAILS_H
