#ifndef KESSAACTIVEMODELINDEXCONVERTER_H
#define KESSAACTIVEMODELINDEXCONVERTER_H

#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>

class KessaPlotMeasurement;
class QItemSelectionModel;

// Turns the plot list's current row into that row's plotted measurement for the
// views, and selects a plot-list row when a view asks for it.
class KessaActiveModelIndexConverter : public QObject
{
    Q_OBJECT

public:
    explicit KessaActiveModelIndexConverter(QItemSelectionModel *selectionModel);
    ~KessaActiveModelIndexConverter() override;

Q_SIGNALS:
    // Either pointer is null when its row holds no measurement.
    void currentChanged(QSharedPointer<KessaPlotMeasurement> current,
                        QSharedPointer<KessaPlotMeasurement> previous);

public Q_SLOTS:
    void selectCurrent(int num);

private Q_SLOTS:
    void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    QItemSelectionModel *m_selectionModel;  // not owned
};

#endif // KESSAACTIVEMODELINDEXCONVERTER_H
