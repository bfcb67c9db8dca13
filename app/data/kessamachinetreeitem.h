/*
 * Lets data-set rows and measurement rows share one base type, so code holding any machine tree
 * item can ask it for either object and test for null.
 */
#ifndef KESSAMACHINETREEITEM_H
#define KESSAMACHINETREEITEM_H

#include <QSharedPointer>

#include "kessatreeitem.h"

class KessaDataSet;
class QIcon;
class KessaPCMeasurement;

// The row of one measurement in the machine tree.
class KessaMachineTreeItem : public KessaTreeItem
{
public:
    KessaMachineTreeItem(QSharedPointer<KessaPCMeasurement> measurement, KessaTreeItem *parent);
    ~KessaMachineTreeItem() override;

    QVariant getData(int column, int role) const override;
    virtual QSharedPointer<KessaPCMeasurement> getMeasurement() const;
    virtual QSharedPointer<KessaDataSet> getDataSet() const;

protected:
    // Protected, so a data-set row can only be made through a subclass such as
    // KessaMachineDirTreeItem.
    KessaMachineTreeItem(QSharedPointer<KessaDataSet> dataSet, KessaTreeItem *parent);

private:
    static const QIcon &graphIcon();

    QSharedPointer<KessaPCMeasurement> measurement;
    QSharedPointer<KessaDataSet> dataSet;
};

#endif // KESSAMACHINETREEITEM_H
