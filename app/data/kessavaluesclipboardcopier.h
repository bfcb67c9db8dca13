#ifndef KESSAVALUESCLIPBOARDCOPIER_H
#define KESSAVALUESCLIPBOARDCOPIER_H

#include <QModelIndexList>
#include <QString>

#include "kessamodelaction.h"

// Puts the whole table on the clipboard as tab-separated text, whatever is
// selected: a header line, then the rows.
class KessaValuesClipboardCopier : public KessaModelAction
{
    Q_OBJECT

public:
    KessaValuesClipboardCopier();
    KessaValuesClipboardCopier(QAbstractItemModel *model, QItemSelectionModel *selectionModel);
    ~KessaValuesClipboardCopier() override;

public Q_SLOTS:
    void trigger() override;

private:
    QModelIndexList allCells() const;
    QString headerLine() const;
    QString cellText(const QModelIndexList &cells) const;
};

#endif // KESSAVALUESCLIPBOARDCOPIER_H
