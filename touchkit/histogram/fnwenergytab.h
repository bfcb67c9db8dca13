/*
 * Declares a tab button that reports which energy type was clicked, so one receiver can serve
 * several tabs.
 */
#ifndef FNWENERGYTAB_H
#define FNWENERGYTAB_H

#include "fnwbutton.h"
#include "fnwenergyicon.h"

#include <memory>

class Ui_FNWEnergyTab;

// Square tab button carrying the big pictogram of one energy type.
class QD_FENWAWIDGETS_EXPORT FNWEnergyTab : public FNWButton
{
    Q_OBJECT
    Q_PROPERTY(FNWEnergyIcon::Type energyType READ getEnergyType WRITE setEnergyType)

public:
    explicit FNWEnergyTab(QWidget *parent = nullptr);
    ~FNWEnergyTab() override;

    FNWEnergyIcon::Type getEnergyType() const;
    void setEnergyType(FNWEnergyIcon::Type type);

Q_SIGNALS:
    // Emitted after the button's ordinary clicked signal, with the type the icon has at that
    // moment.
    void clicked(FNWEnergyIcon::Type type);

private Q_SLOTS:
    void slot_btn_clicked();

private:
    std::unique_ptr<Ui_FNWEnergyTab> m_ui;
};

#endif // FNWENERGYTAB_H
