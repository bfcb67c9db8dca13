/*
 * Base for objects that enable or disable a group of actions. A selection change reaches
 * onSelectionChanged(), while forcedUpdate() goes straight to refresh(); both are left to the
 * subclass, which passes its decision to setActionsEnabled().
 */
#ifndef KESSAACTIONCONTROLLER_H
#define KESSAACTIONCONTROLLER_H

#include <QItemSelection>
#include <QList>
#include <QObject>

class QAction;
class QItemSelectionModel;

// Enables its actions by what a selection model holds; subclasses decide.
class KessaActionController : public QObject
{
    Q_OBJECT

public:
    KessaActionController(QItemSelectionModel *selectionModel, QAction *action);
    KessaActionController(QItemSelectionModel *selectionModel, const QList<QAction *> &actions);
    ~KessaActionController() override;

public Q_SLOTS:
    // For changes that the selection model does not signal.
    virtual void forcedUpdate();

private Q_SLOTS:
    virtual void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected) = 0;

protected:
    virtual void refresh() = 0;
    QItemSelectionModel *selectionModel() const { return m_selectionModel; }
    // One state for the whole list; actions cannot be set singly.
    void setActionsEnabled(bool enabled);

private:
    QList<QAction *> m_actions;            // not owned
    QItemSelectionModel *m_selectionModel; // not owned
};

#endif // KESSAACTIONCONTROLLER_H
