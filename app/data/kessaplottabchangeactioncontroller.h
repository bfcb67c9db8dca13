#ifndef KESSAPLOTTABCHANGEACTIONCONTROLLER_H
#define KESSAPLOTTABCHANGEACTIONCONTROLLER_H

#include "kessatabchangeactioncontroller.h"

// Enables the plot settings once a plot page is shown with measurements plotted; other pages leave them as they are.
class KessaPlotTabChangeActionController : public KessaTabChangeActionController
{
    Q_OBJECT

public:
    KessaPlotTabChangeActionController(
        QTabWidget *tabWidget, KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions);
    ~KessaPlotTabChangeActionController() override;

protected:
    void updateForTab(int count, int kind) override;
};

#endif // KESSAPLOTTABCHANGEACTIONCONTROLLER_H
