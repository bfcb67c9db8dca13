#ifndef KESSASELECTIONACTIONCONTROLLER_H
#define KESSASELECTIONACTIONCONTROLLER_H

#include "kessaactioncontroller.h"

class QModelIndex;

// Enables its actions when the selected rows pass acceptsRow: every row, or at
// least one, by the match mode.
class KessaSelectionActionController : public KessaActionController
{
    Q_OBJECT

public:
    enum MatchMode { EveryRow = 0, AnyRow = 1 };

    KessaSelectionActionController(QItemSelectionModel *selectionModel, QAction *action, int matchMode);
    KessaSelectionActionController(QItemSelectionModel *selectionModel, const QList<QAction *> &actions,
                                   int matchMode);
    ~KessaSelectionActionController() override;

protected:
    void refresh() override;
    virtual bool acceptsRow(const QModelIndex &index) const;

private Q_SLOTS:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    bool selectionPasses() const;

    QItemSelection m_lastSelected;
    QItemSelection m_lastDeselected;
    int m_matchMode;
};

#endif // KESSASELECTIONACTIONCONTROLLER_H
