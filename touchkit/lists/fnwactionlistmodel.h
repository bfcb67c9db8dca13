#ifndef FNWACTIONLISTMODEL_H
#define FNWACTIONLISTMODEL_H

#include "qdfenwawidgets_export.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

class QAction;

// Shows a list of actions (text, icon, font) with a title as a one-column model.
// The actions are not owned, and later changes of an action are not announced.
class QD_FENWAWIDGETS_EXPORT FNWActionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit FNWActionListModel(QObject *parent = nullptr);
    ~FNWActionListModel() override;

    void setTitle(const QString &title);
    void appendAction(QAction *action);
    void insertAction(int row, QAction *action);
    void setActionList(const QList<QAction *> &actions);
    void removeAction(QAction *action);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QAction *actionAt(const QModelIndex &index) const;

    QList<QAction *> m_actions;
    QString m_title;
};

#endif // FNWACTIONLISTMODEL_H
