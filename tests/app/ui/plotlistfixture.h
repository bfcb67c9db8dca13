#ifndef PLOTLISTFIXTURE_H
#define PLOTLISTFIXTURE_H

#include "../data/measurementfixture.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodel.h"
#include "kessaselectedmeasurementsstore.h"

#include <kessafile.h>
#include <kessameasurementprotobufreader.h>

#include <QItemSelectionModel>
#include <QTemporaryDir>

// A plot list as the program has it: measurements written by our writer, read back,
// plotted through the real store, shown by the plot-list model under a selection.
class PlotListFixture
{
public:
    PlotListFixture()
        : selection(&model)
    {
        QObject::connect(&store, &KessaSelectedMeasurementsStore::storeChangeAdded, &model,
                         &KessaSelectedMeasurementsModel::addMeasurement);
        QObject::connect(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved, &model,
                         &KessaSelectedMeasurementsModel::removeMeasurement);
    }

    // Writes, reads and plots the measurement; returns its plot-list row.
    int plot(const KessaMeasurement &measurement, const QString &fileName)
    {
        const QString path = dir.filePath(fileName);
        if (!fixture::write(measurement, path))
            return -1;
        KessaMeasurementProtoBufReader reader(path);
        const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
        if (!file)
            return -1;
        auto pc = QSharedPointer<KessaPCMeasurement>::create(file->measurement);
        pc->fileName = fileName;
        pc->filePath = path;
        store.addMeasurement(pc);
        return model.rowCount() - 1;
    }

    void selectRow(int row, QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Select)
    {
        selection.select(model.index(row, 0), flags | QItemSelectionModel::Rows);
    }

    void setCurrentRow(int row)
    {
        selection.setCurrentIndex(model.index(row, 0), QItemSelectionModel::NoUpdate);
    }

    QTemporaryDir dir;
    KessaSelectedMeasurementsStore store;
    KessaSelectedMeasurementsModel model;
    QItemSelectionModel selection;
};

#endif // PLOTLISTFIXTURE_H
