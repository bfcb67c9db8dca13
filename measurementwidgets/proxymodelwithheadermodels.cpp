/*
 * Passes a source model through and answers two extra roles with the header models. The setters
 * store a model and announce changed headers; data() hands it out when asked for its role.
 */
#include "proxymodelwithheadermodels.h"

#include "hierarchicalheaderview.h"

ProxyModelWithHeaderModels::ProxyModelWithHeaderModels(QObject *parent)
    : QIdentityProxyModel(parent)
{
}

ProxyModelWithHeaderModels::~ProxyModelWithHeaderModels() = default;

void ProxyModelWithHeaderModels::setHorizontalHeaderModel(QAbstractItemModel *headerModel)
{
    // Held as a QPointer, which turns null when the header model is deleted elsewhere.
    m_horizontalHeaderModel = headerModel;
    const int count = sourceModel() ? sourceModel()->columnCount() : 0;
    // Sections count from 0, so 5 columns give the range 0 to 4; with no columns there is no valid
    // range to announce.
    if (count != 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, count - 1);
}

void ProxyModelWithHeaderModels::setVerticalHeaderModel(QAbstractItemModel *headerModel)
{
    m_verticalHeaderModel = headerModel;
    const int count = sourceModel() ? sourceModel()->rowCount() : 0;
    if (count != 0)
        Q_EMIT headerDataChanged(Qt::Vertical, 0, count - 1);
}

QVariant ProxyModelWithHeaderModels::data(const QModelIndex &index, int role) const
{
    // Answered for every index: the view asks at the root.
    if (m_horizontalHeaderModel && role == HierarchicalHeaderView::HorizontalHeaderModelRole)
        return QVariant::fromValue(static_cast<QObject *>(m_horizontalHeaderModel.data()));
    if (m_verticalHeaderModel && role == HierarchicalHeaderView::VerticalHeaderModelRole)
        return QVariant::fromValue(static_cast<QObject *>(m_verticalHeaderModel.data()));
    // A header role whose model is unset or deleted also ends up here and is passed to the source
    // model.
    return QIdentityProxyModel::data(index, role);
}
