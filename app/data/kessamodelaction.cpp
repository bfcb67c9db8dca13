/*
 * Holds the model and selection that a subclass's trigger works on; either may be set or replaced
 * after construction, and isReady is true once both are non-null.
 */
#include "kessamodelaction.h"

KessaModelAction::KessaModelAction() = default;

KessaModelAction::KessaModelAction(QAbstractItemModel *model, QItemSelectionModel *selectionModel)
    : m_model(model)
    , m_selectionModel(selectionModel)
{
}

KessaModelAction::~KessaModelAction() = default;

void KessaModelAction::setModel(QAbstractItemModel *model)
{
    m_model = model;
}

void KessaModelAction::setSelectionModel(QItemSelectionModel *selectionModel)
{
    m_selectionModel = selectionModel;
}

bool KessaModelAction::isReady() const
{
    return m_model && m_selectionModel;
}
