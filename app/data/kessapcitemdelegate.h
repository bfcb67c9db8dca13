#ifndef KESSAPCITEMDELEGATE_H
#define KESSAPCITEMDELEGATE_H

#include <QItemDelegate>
#include <QSize>

// An item delegate whose cells ask for a fixed amount more room than their contents.
class KessaPCItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit KessaPCItemDelegate(QObject *parent = nullptr);
    ~KessaPCItemDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setSizeHint(const QSize &extra);

private:
    QSize sizeHintExtra = QSize(0, 0);
};

#endif // KESSAPCITEMDELEGATE_H
