#ifndef KESSADATASETLIST_H
#define KESSADATASETLIST_H

#include <QFrame>
#include <QModelIndex>

#include <memory>

class QAbstractItemModel;
class QAction;
class QItemSelectionModel;
class QTimer;
class Ui_KessaDatasetList;

// The data-set panel: the machine tree with the buttons of its five actions.
// It opens each data set added and keeps the column as wide as the names.
class KessaDatasetList : public QFrame
{
    Q_OBJECT

public:
    KessaDatasetList(QAbstractItemModel *model, QAction *openAction, QAction *closeAction, QAction *plotAction,
                     QAction *removeAction, QAction *deleteFileAction, QWidget *parent = nullptr);
    ~KessaDatasetList() override;

    void setModel(QAbstractItemModel *model);
    void setSelectionModel(QItemSelectionModel *selectionModel);

private Q_SLOTS:
    void doubleClicked(const QModelIndex &index);
    void modelDataChanged();
    void modelRowsInserted(const QModelIndex &parent, int first, int last);
    void rowExpanded();
    void resizeColumn();

private:
    void resizeColumnLater();

    std::unique_ptr<Ui_KessaDatasetList> ui;
    QAction *m_openAction;       // the actions belong to the registry
    QAction *m_closeAction;
    QAction *m_plotAction;
    QAction *m_removeAction;
    QAction *m_deleteFileAction;
    QAbstractItemModel *m_model = nullptr; // not owned
    // Rows that come, go or move under a data set are sized in one pass after
    // the update, however many runs it has.
    QTimer *m_resizeTimer;
    bool m_openingInserted = false;
};

#endif // KESSADATASETLIST_H
