#ifndef KESSAMEASUREMENTHIGHLIGHTER_H
#define KESSAMEASUREMENTHIGHLIGHTER_H

#include <QItemSelection>
#include <QObject>

class QItemSelectionModel;

// Raises the curves of the measurements selected in the plot-list table above
// the others and has them redrawn.
class KessaMeasurementHighlighter : public QObject
{
    Q_OBJECT

public:
    explicit KessaMeasurementHighlighter(QItemSelectionModel *selectionModel);
    ~KessaMeasurementHighlighter() override;

public Q_SLOTS:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void highlight(const QModelIndexList &indexes, bool selected);

    QItemSelectionModel *m_selectionModel; // not owned
};

#endif // KESSAMEASUREMENTHIGHLIGHTER_H
