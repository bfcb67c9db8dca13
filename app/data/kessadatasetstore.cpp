#include "kessadatasetstore.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>

#include <optional>

#include "kessadataset.h"
#include "kessapcmeasurement.h"
#include "kessawaitcursor.h"

namespace {

constexpr int kRefreshDelayMs = 500;

// The wait cursor while a data set reads its folder. It ends with the reading,
// before the data set announces deleted measurements: their listeners may ask
// the user something.
class ReadingCursor
{
public:
    KessaDataSet::LoadProgress progress()
    {
        return [this](int done, int total) {
            if (done == total)
                m_cursor.reset();
            else if (!m_cursor)
                m_cursor.emplace();
        };
    }

private:
    std::optional<KessaWaitCursor> m_cursor;
};

} // namespace

KessaDataSetStore::KessaDataSetStore()
    : m_refreshTimer(new QTimer(this))
    , m_watcher(new QFileSystemWatcher(this))
{
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &KessaDataSetStore::refresh);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_refreshTimer,
            QOverload<>::of(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_refreshTimer,
            QOverload<>::of(&QTimer::start));
}

KessaDataSetStore::~KessaDataSetStore() = default;

QSharedPointer<KessaDataSet> KessaDataSetStore::findDataSet(const QString &dataSetName) const
{
    return m_dataSetsByName.value(dataSetName);
}

QSharedPointer<KessaPCMeasurement> KessaDataSetStore::findMeasurement(const QString &dataSetName,
                                                                      const QString &fileName) const
{
    const QSharedPointer<KessaDataSet> dataSet = findDataSet(dataSetName);
    return dataSet ? dataSet->findMeasurement(fileName) : QSharedPointer<KessaPCMeasurement>();
}

void KessaDataSetStore::addDataSet(QSharedPointer<KessaDataSet> dataSet)
{
    if (m_dataSetsByName.contains(dataSet->getName())) {
        refresh();
        // Watched as well, as long as the watcher holds it.
        if (!m_watchCounts.contains(dataSet->getPath()))
            watch(dataSet->getPath());
        return;
    }
    connect(dataSet.data(), &KessaDataSet::sigMeasurementDeleted, this, &KessaDataSetStore::sigMeasurementDeleted);
    m_dataSets.append(dataSet);
    m_dataSetsByName.insert(dataSet->getName(), dataSet);
    Q_EMIT storeChangedAdded(dataSet);
    watch(dataSet->getPath());
    watch(QFileInfo(dataSet->getPath()).absolutePath());
}

void KessaDataSetStore::removeDataSet(QSharedPointer<KessaDataSet> dataSet)
{
    disconnect(dataSet.data(), nullptr, this, nullptr);
    unwatch(dataSet->getPath());
    unwatch(QFileInfo(dataSet->getPath()).absolutePath());
    const int row = m_dataSets.indexOf(dataSet);
    if (row >= 0) {
        m_dataSets.removeAt(row);
        m_dataSetsByName.remove(dataSet->getName());
    }
    Q_EMIT storeChangedRemoved(dataSet);
}

void KessaDataSetStore::refresh()
{
    if (m_refreshing) {
        m_refreshPending = true;
        return;
    }
    m_refreshing = true;
    do {
        m_refreshPending = false;
        reloadAll();
    } while (m_refreshPending);
    m_refreshing = false;
}

void KessaDataSetStore::reloadAll()
{
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        ReadingCursor cursor;
        if (dataSet->reload(cursor.progress()))
            Q_EMIT storeChanged(dataSet);
    }
}

void KessaDataSetStore::reloadMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
{
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        if (!dataSet->getMeasurements().contains(measurement))
            continue;
        ReadingCursor cursor;
        dataSet->removeMeasurement(measurement, cursor.progress());
        Q_EMIT storeChanged(dataSet);
    }
}

void KessaDataSetStore::watch(const QString &path)
{
    if (m_watchCounts[path]++ == 0)
        m_watcher->addPath(path);
}

void KessaDataSetStore::unwatch(const QString &path)
{
    const auto it = m_watchCounts.find(path);
    if (it == m_watchCounts.end())
        return;
    if (--it.value() == 0) {
        m_watchCounts.erase(it);
        m_watcher->removePath(path);
    }
}

void KessaDataSetStore::reloadFiles(const QStringList &filePaths)
{
    QSet<QString> paths;
    for (const QString &filePath : filePaths)
        paths.insert(KessaDataSet::cleanPath(filePath));
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        QList<KessaDataSet::Replacement> replacements;
        {
            ReadingCursor cursor;
            replacements = dataSet->rereadFiles(paths, cursor.progress());
        }
        if (replacements.isEmpty())
            continue;
        Q_EMIT storeChanged(dataSet);
        for (const KessaDataSet::Replacement &replacement : qAsConst(replacements)) {
            if (replacement.replacement)
                Q_EMIT sigMeasurementReplaced(replacement.replaced, replacement.replacement);
            else
                Q_EMIT sigMeasurementDeleted(replacement.replaced);
        }
    }
}

void KessaDataSetStore::moveMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
{
    if (!measurement)
        return;
    const QList<QSharedPointer<KessaDataSet>> dataSets = m_dataSets;
    for (const QSharedPointer<KessaDataSet> &dataSet : dataSets) {
        QList<QSharedPointer<KessaPCMeasurement>> displaced;
        {
            ReadingCursor cursor;
            if (!dataSet->adoptMeasurement(measurement, displaced, cursor.progress())) {
                if (!dataSet->getMeasurements().contains(measurement))
                    continue;
                dataSet->removeMeasurement(measurement, cursor.progress());
            }
        }
        Q_EMIT storeChanged(dataSet);
        for (const QSharedPointer<KessaPCMeasurement> &old : qAsConst(displaced))
            Q_EMIT sigMeasurementReplaced(old, measurement);
    }
}
