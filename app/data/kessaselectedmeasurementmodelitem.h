#ifndef KESSASELECTEDMEASUREMENTMODELITEM_H
#define KESSASELECTEDMEASUREMENTMODELITEM_H

#include <QHash>
#include <QIcon>
#include <QSharedPointer>
#include <QVariant>

class KessaAlarmInfo;
class KessaPlotMeasurement;

// One row of the plot-list model: answers for every cell of its plotted
// measurement. Computes each cell when asked, so changes show at the next repaint.
class KessaSelectedMeasurementModelItem
{
public:
    explicit KessaSelectedMeasurementModelItem(QSharedPointer<KessaPlotMeasurement> measurement);
    virtual ~KessaSelectedMeasurementModelItem();

    KessaSelectedMeasurementModelItem(const KessaSelectedMeasurementModelItem &other) = default;
    KessaSelectedMeasurementModelItem &operator=(const KessaSelectedMeasurementModelItem &other) = default;

    virtual QVariant data(int column, int role) const;
    virtual bool setData(int column, const QVariant &value, int role);
    virtual void setMeasurement(QSharedPointer<KessaPlotMeasurement> plotMeasurement);

    bool operator==(const KessaSelectedMeasurementModelItem &other) const;
    Qt::ItemFlags flags(int column) const;

    QSharedPointer<KessaPlotMeasurement> getMeasurement() const;
    bool hasVtir() const;
    double displayPosition(unsigned int position) const;

protected:
    QSharedPointer<KessaPlotMeasurement> measurement;

private:
    QVariant displayData(int column) const;
    QVariant decorationData(int column) const;
    QString sizeText() const;
    QString tirText() const;
    QString vtirText() const;
    QString mbtbOrLowpointText() const;
    QString positionText(unsigned int position) const;
    unsigned int rangeEnd(const KessaAlarmInfo &record) const;
    const QIcon &icon(const char *file) const;

    // Read once: the table asks for every icon at each paint and each fit of its
    // columns to their contents, and a rotation changes the row each time.
    mutable QHash<const char *, QIcon> m_icons;
};

#endif // KESSASELECTEDMEASUREMENTMODELITEM_H
