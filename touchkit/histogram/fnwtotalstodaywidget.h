/*
 * Declares a tile whose texts and energy types are Qt properties, so they can be set by name, for
 * instance from a form. The values live in the child widgets, and the class itself stores only
 * pointers. Its two signals tell the surrounding page which half was clicked.
 */
#ifndef FNWTOTALSTODAYWIDGET_H
#define FNWTOTALSTODAYWIDGET_H

#include "fnwenergyicon.h"

#include <QWidget>

#include <memory>

class FNWMiniDayHistogram;
// Being incomplete here, this type forces the destructor to be defined in the source file.
class Ui_FNWTotalsTodayWidget;

// "totaal vandaag" tile: today's consumption and production, each a button with a
// caption, a pictogram and a day histogram of bars only.
class QD_FENWAWIDGETS_EXPORT FNWTotalsTodayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(QString titleTopHistogram READ getTopTitle WRITE setTopTitle)
    Q_PROPERTY(FNWEnergyIcon::Type energyTypeTopHistogram READ getTopEnergyType WRITE setTopEnergyType)
    Q_PROPERTY(QString titleBottomHistogram READ getBottomTitle WRITE setBottomTitle)
    Q_PROPERTY(FNWEnergyIcon::Type energyTypeBottomHistogram READ getBottomEnergyType WRITE setBottomEnergyType)

public:
    explicit FNWTotalsTodayWidget(QWidget *parent = nullptr);
    ~FNWTotalsTodayWidget() override;

    QString getTitle() const;
    void setTitle(QString title);
    QString getTopTitle() const;
    void setTopTitle(QString title);
    QString getBottomTitle() const;
    void setBottomTitle(QString title);
    FNWEnergyIcon::Type getTopEnergyType() const;
    void setTopEnergyType(FNWEnergyIcon::Type type);
    FNWEnergyIcon::Type getBottomEnergyType() const;
    void setBottomEnergyType(FNWEnergyIcon::Type type);

Q_SIGNALS:
    void btn_top_histogram_clicked();
    void btn_bottom_histogram_clicked();

private:
    // Owns the form object only; the widgets it points to belong to their Qt parents.
    std::unique_ptr<Ui_FNWTotalsTodayWidget> m_ui;
    // Both histograms are created in the constructor and deleted by their parent widgets.
    FNWMiniDayHistogram *m_consumptionHistogram;
    FNWMiniDayHistogram *m_productionHistogram;
};

#endif // FNWTOTALSTODAYWIDGET_H
