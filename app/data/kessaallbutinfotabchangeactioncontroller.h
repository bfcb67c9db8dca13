#ifndef KESSAALLBUTINFOTABCHANGEACTIONCONTROLLER_H
#define KESSAALLBUTINFOTABCHANGEACTIONCONTROLLER_H

#include "kessatabchangeactioncontroller.h"

// Enables its actions while measurements are plotted and a values, VTIR or plot page is shown.
class KessaAllButInfoTabChangeActionController : public KessaTabChangeActionController
{
    Q_OBJECT

public:
    KessaAllButInfoTabChangeActionController(
        QTabWidget *tabWidget, KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions);
    ~KessaAllButInfoTabChangeActionController() override;

protected:
    void updateForTab(int count, int kind) override;
};

#endif // KESSAALLBUTINFOTABCHANGEACTIONCONTROLLER_H
