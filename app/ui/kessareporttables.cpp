#include "kessareporttables.h"

#include <kessapcdatetime.h>

#include <QCoreApplication>
#include <QDateTime>

KessaReportDates::KessaReportDates(QAbstractItemModel *source, QObject *parent)
    : QIdentityProxyModel(parent)
{
    setSourceModel(source);
}

QVariant KessaReportDates::data(const QModelIndex &index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role == Qt::DisplayRole && value.userType() == QMetaType::QDateTime)
        return KessaPCDateTime::shortText(value.toDateTime());
    return value;
}

KessaReportLegend::KessaReportLegend(QAbstractItemModel *source, QObject *parent)
    : KessaReportDates(source, parent)
{
    //: The long words of the printed legend's header with the points where a line may
    //: break them, marked "-" and separated by spaces. Used only where the legend does
    //: not fit the page with its words whole.
    const QString marked = QCoreApplication::translate("KessaPcPrinterDialog", "Measure-ment Ma-chine Re-marks");
    for (const QString &word : marked.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString plain = word;
        QString hyphenated = word;
        plain.remove(QLatin1Char('-'));
        m_hyphenated.insert(plain, hyphenated.replace(QLatin1Char('-'), QChar(softHyphen)));
    }
}

QVariant KessaReportLegend::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant header = KessaReportDates::headerData(section, orientation, role);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return header;
    QStringList words = header.toString().split(QLatin1Char(' '));
    for (QString &word : words)
        word = m_hyphenated.value(word, word);
    return words.join(QLatin1Char(' '));
}
