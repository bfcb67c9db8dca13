/*
 * Adapts a list of QAction pointers to Qt's item views. Changes to the list are wrapped in the
 * begin and end calls of the base class, so attached views stay in step. Reads go through
 * actionAt(), which turns an index into an action or null. The list holds bare pointers, so take
 * an action out before deleting it.
 */
#include "fnwactionlistmodel.h"

#include <QAction>

FNWActionListModel::FNWActionListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

FNWActionListModel::~FNWActionListModel() = default;

// Sends no change signal. FNWSimpleListView reads the title once, in setModel(), so set it before
// that.
void FNWActionListModel::setTitle(const QString &title)
{
    m_title = title;
}

void FNWActionListModel::appendAction(QAction *action)
{
    insertAction(m_actions.size(), action);
}

void FNWActionListModel::insertAction(int row, QAction *action)
{
    // Clamped before the views are told, so they hear the real position: with 3 actions, row 7
    // becomes 3 and row -1 becomes 0.
    row = qBound(0, row, m_actions.size());
    beginInsertRows(QModelIndex(), row, row);
    m_actions.insert(row, action);
    endInsertRows();
}

void FNWActionListModel::setActionList(const QList<QAction *> &actions)
{
    // A reset makes attached views drop their selection and current row, unlike a single insert or
    // removal.
    beginResetModel();
    m_actions = actions;
    endResetModel();
}

void FNWActionListModel::removeAction(QAction *action)
{
    // Finds the first match, so an action listed twice loses one entry per call. An unknown action
    // changes nothing and sends no signal.
    const int row = m_actions.indexOf(action);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_actions.removeAt(row);
    endRemoveRows();
}

QModelIndex FNWActionListModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() asks rowCount() and columnCount(), which are 0 below a valid parent, so the model
    // stays flat.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row()) : quintptr(-1));
}

QModelIndex FNWActionListModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int FNWActionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_actions.size();
}

int FNWActionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant FNWActionListModel::data(const QModelIndex &index, int role) const
{
    const QAction *action = actionAt(index);
    if (!action)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return action->text();
    case Qt::DecorationRole:
        return action->icon();
    case Qt::FontRole:
        return action->font();
    default:
        return QVariant();
    }
}

QVariant FNWActionListModel::headerData(int, Qt::Orientation, int role) const
{
    return role == Qt::DisplayRole ? QVariant(m_title) : QVariant();
}

Qt::ItemFlags FNWActionListModel::flags(const QModelIndex &index) const
{
    const QAction *action = actionAt(index);
    // A separator stays visible as a row but can be neither selected nor enabled.
    if (!action || action->isSeparator())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QAction *FNWActionListModel::actionAt(const QModelIndex &index) const
{
    // Only top-level rows hold actions; the column does not matter.
    const bool topLevel = !index.model() || !index.model()->parent(index).isValid();
    // An index may be older than the last removal; the range test makes it null instead of reading
    // past the list.
    if (!topLevel || index.row() < 0 || index.row() >= m_actions.size())
        return nullptr;
    return m_actions.at(index.row());
}
