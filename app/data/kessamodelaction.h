#ifndef KESSAMODELACTION_H
#define KESSAMODELACTION_H

#include <QObject>

class QAbstractItemModel;
class QItemSelectionModel;

// The base of commands that work on a model and its selection; an action's
// triggered() runs trigger(). Neither pointer is owned.
class KessaModelAction : public QObject
{
    Q_OBJECT

public:
    KessaModelAction();
    KessaModelAction(QAbstractItemModel *model, QItemSelectionModel *selectionModel);
    ~KessaModelAction() override;

    void setModel(QAbstractItemModel *model);
    void setSelectionModel(QItemSelectionModel *selectionModel);
    bool isReady() const;

public Q_SLOTS:
    virtual void trigger() = 0;

protected:
    QAbstractItemModel *model() const { return m_model; }
    QItemSelectionModel *selectionModel() const { return m_selectionModel; }

private:
    QAbstractItemModel *m_model = nullptr;
    QItemSelectionModel *m_selectionModel = nullptr;
};

#endif // KESSAMODELACTION_H
