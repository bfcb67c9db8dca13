/*
 * Declares the base that turns a measurement count into the enabled state of a list of actions.
 */
#ifndef KESSAMEASUREMENTSTOREACTIONCONTROLLER_H
#define KESSAMEASUREMENTSTOREACTIONCONTROLLER_H

#include <QList>
#include <QObject>
#include <QSharedPointer>

class QAction;
class KessaSelectedMeasurementsStore;

// Enables actions by the number of plotted measurements; subclasses say how.
class KessaMeasurementStoreActionController : public QObject
{
    Q_OBJECT

public:
    KessaMeasurementStoreActionController(KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions);
    ~KessaMeasurementStoreActionController() override;

public Q_SLOTS:
    void storeChanged();

protected:
    // Called with the store's count after a change, or with the remembered one from
    // updateFromLastCount.
    virtual void onCountChanged(int count) = 0;
    void setActionsEnabled(bool enabled);
    void updateFromLastCount();

private:
    QList<QAction *> m_actions;              // not owned
    KessaSelectedMeasurementsStore *m_store; // not owned
    bool m_actionsEnabled = false;
    // Stays 0 until the first store signal; updateFromLastCount reuses it without asking the
    // store.
    int m_lastCount = 0;
};

#endif // KESSAMEASUREMENTSTOREACTIONCONTROLLER_H
