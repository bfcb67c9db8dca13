/*
 * Keeps a set of actions in step with how many measurements the store holds. Either store signal
 * leads to storeChanged, which takes a fresh count and passes it to the subclass's onCountChanged;
 * the subclass answers through setActionsEnabled.
 */
#include "kessameasurementstoreactioncontroller.h"

#include <QAction>

#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"

KessaMeasurementStoreActionController::KessaMeasurementStoreActionController(
    KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions)
    : m_actions(actions)
    , m_store(store)
{
    connect(store, &KessaSelectedMeasurementsStore::storeChangeAdded, this,
            &KessaMeasurementStoreActionController::storeChanged);
    connect(store, &KessaSelectedMeasurementsStore::storeChangeRemoved, this,
            &KessaMeasurementStoreActionController::storeChanged);
    // Not onCountChanged: it is pure virtual here, and the subclass part does not exist yet during
    // this constructor.
    setActionsEnabled(false);
}

KessaMeasurementStoreActionController::~KessaMeasurementStoreActionController() = default;

void KessaMeasurementStoreActionController::storeChanged()
{
    m_lastCount = m_store->getMeasurements().size();
    onCountChanged(m_lastCount);
}

void KessaMeasurementStoreActionController::setActionsEnabled(bool enabled)
{
    m_actionsEnabled = enabled;
    // qAsConst keeps the loop from detaching the shared list.
    for (QAction *action : qAsConst(m_actions))
        action->setEnabled(enabled);
}

void KessaMeasurementStoreActionController::updateFromLastCount()
{
    onCountChanged(m_lastCount);
}
