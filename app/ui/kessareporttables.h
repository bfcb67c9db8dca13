#ifndef KESSAREPORTTABLES_H
#define KESSAREPORTTABLES_H

#include <QHash>
#include <QIdentityProxyModel>

// A table model's dates as the program shows them everywhere: its short form in
// the program's language, not QVariant's ISO text.
class KessaReportDates : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit KessaReportDates(QAbstractItemModel *source, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

// The legend's header as printed: its long words carry the points where a page
// too narrow for them whole may break them, with a hyphen.
class KessaReportLegend : public KessaReportDates
{
    Q_OBJECT

public:
    // Where a printed word may break, with a hyphen shown only where it does.
    static constexpr char16_t softHyphen = 0x00AD;

    explicit KessaReportLegend(QAbstractItemModel *source, QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QHash<QString, QString> m_hyphenated;
};

#endif // KESSAREPORTTABLES_H
