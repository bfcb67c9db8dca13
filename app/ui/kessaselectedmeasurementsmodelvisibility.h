/*
 * Declares a model that is both the full plot list and its narrowed view, so two column numberings
 * meet in one class. The overridden model methods take visible columns, as a view counts them,
 * while the base class works with its own numbers. Row numbers are the same in both.
 */
#ifndef KESSASELECTEDMEASUREMENTSMODELVISIBILITY_H
#define KESSASELECTEDMEASUREMENTSMODELVISIBILITY_H

#include <QList>

#include <kessaselectedmeasurementsmodel.h>

// The plot list showing only the columns that at least one row uses: the VTIR
// column while some measurement has VTIR, and no column while the list is empty.
class KessaSelectedMeasurementsModelVisibility : public KessaSelectedMeasurementsModel
{
    Q_OBJECT

public:
    explicit KessaSelectedMeasurementsModelVisibility(QObject *parent = nullptr);
    ~KessaSelectedMeasurementsModelVisibility() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    bool setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;
    QSize span(const QModelIndex &index) const override;

    // Returns the base column shown at a visible position, or -1 where there is none.
    int sourceColumn(int column) const;
    // For calls into the base class only; the result must not be passed back to the overrides
    // here, which would translate it again.
    QModelIndex mapToSource(const QModelIndex &index) const;
    // Takes a base column number, not a visible one, and tests the rows themselves rather than the
    // current list.
    bool isColumnVisible(int column) const;
    // Needed after any change that may alter which columns the rows use; it signals nothing when
    // the set is unchanged.
    void updateVisibleColumns();

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement) override;
    void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement) override;
    void measurementChanged() override;
    void measurementChanged(int changeType) override;

protected:
    void onRowsInserted(const QModelIndex &parent, int first, int last) override;
    void onRowsRemoved(const QModelIndex &parent, int first, int last) override;

private:
    QList<int> wantedColumns() const;
    static int firstDifference(const QList<int> &a, const QList<int> &b);

    // Base column numbers in ascending order between updates; the place in the list is the visible
    // column. {0, 3} shows base column 3 as column 1.
    QList<int> visibleColumns;
    // Rows whose removal is open while the columns follow it.
    int rowsBeingRemoved = 0;
};

#endif // KESSASELECTEDMEASUREMENTSMODELVISIBILITY_H
