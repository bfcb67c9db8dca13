#ifndef PROXYMODELWITHHEADERMODELS_H
#define PROXYMODELWITHHEADERMODELS_H

#include "kessawidgets_export.h"

#include <QIdentityProxyModel>
#include <QPointer>

// Shows any source model unchanged and hands out a horizontal and a vertical
// header model for HierarchicalHeaderView, so the source model needs no
// knowledge of multi-level headers. The header models are not owned.
class KESSAWIDGETS_EXPORT ProxyModelWithHeaderModels : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit ProxyModelWithHeaderModels(QObject *parent = nullptr);
    ~ProxyModelWithHeaderModels() override;

    // A view takes the header models only when its model is set:
    // set them before handing this proxy to the view.
    void setHorizontalHeaderModel(QAbstractItemModel *headerModel);
    void setVerticalHeaderModel(QAbstractItemModel *headerModel);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QPointer<QAbstractItemModel> m_horizontalHeaderModel;
    QPointer<QAbstractItemModel> m_verticalHeaderModel;
};

#endif // PROXYMODELWITHHEADERMODELS_H
