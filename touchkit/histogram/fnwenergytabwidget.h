#ifndef FNWENERGYTABWIDGET_H
#define FNWENERGYTABWIDGET_H

#include "fnwenergyicon.h"
#include "fnwtab.h"

#include <QWidget>

#include <memory>

class Ui_FNWEnergyTabWidget;

// Row of five exclusive energy tabs with which a histogram page picks the energy type.
class QD_FENWAWIDGETS_EXPORT FNWEnergyTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FNWEnergyTabWidget(QWidget *parent = nullptr);
    ~FNWEnergyTabWidget() override;

    // Period bits are ignored.
    void showTabs(FNW::FNWTabs tabs);
    void selectTab(FNW::FNWTab tab);

Q_SIGNALS:
    void btn_clicked(FNWEnergyIcon::Type type);

private:
    std::unique_ptr<Ui_FNWEnergyTabWidget> m_ui;
};

#endif // FNWENERGYTABWIDGET_H
