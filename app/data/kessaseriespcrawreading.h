#ifndef KESSASERIESPCRAWREADING_H
#define KESSASERIESPCRAWREADING_H

#include <QVector>

class KessaPlotMeasurementData;

// The display values of one plot data's shape samples, read once for all the
// series that show them (a measurement's chart and radial curves): an edit reads
// them again, a unit switch converts the values held, a rotation or a flip keeps them.
class KessaSeriesPCRawReading
{
public:
    explicit KessaSeriesPCRawReading(const KessaPlotMeasurementData *data);

    // Reads the samples unless the values held are those of the samples shown,
    // in the unit system now set, in another order at most; where only the
    // unit system changed, converts the values held instead.
    void update();

    // Every read and every conversion of any reading so far, for the tests and
    // benchmarks that count what a change costs.
    static quint64 readCount();
    static quint64 conversionCount();

    int size() const { return wide ? wideCodes.size() : codes.size(); }
    double value(int i) const { return table.at(int(wide ? wideCodes.at(i) : codes.at(i))); }

    const KessaPlotMeasurementData *data;  // not owned; outlives the reading
    // Each sample's display value, in the order of the view they were read in,
    // as its place in table: shape samples take few distinct values, so a
    // sample costs two bytes instead of a double (four in wideCodes where a
    // recording holds more than 65,536 distinct values).
    QVector<quint16> codes;
    QVector<quint32> wideCodes;
    bool wide = false;
    QVector<double> table;
    // Where each bar's values start in the reading (and their count at the
    // end), each bar's top, and whether that top is the same read backwards.
    QVector<int> starts;
    QVector<double> tops;
    QVector<bool> topsAnyOrder;
    int origin = 0;
    int step = 1;
    // The lowest and highest value, which no order changes unless a value is NaN.
    double lowest = 0.0;
    double highest = 0.0;
    bool anyNaN = false;

private:
    void read();
    void convert();
    template<typename Code>
    bool readInto(QVector<Code> &into);
    template<typename Code>
    void findBounds(const Code *codesIn);
    void account(double value, bool barStart, bool &first, double &top, bool &nan, bool *zeros);
    bool keepsOrder() const;
    void boundsFromKeys();

    // The micrometres of each entry of table, which every unit system converts.
    QVector<int> m_keys;
    // The code of each bar's highest height, and of the lowest and highest of all.
    QVector<quint32> m_topCodes;
    quint32 m_lowestCode = 0;
    quint32 m_highestCode = 0;
    quint64 m_revision = ~quint64(0);
    int m_system = -1;
};

#endif // KESSASERIESPCRAWREADING_H
