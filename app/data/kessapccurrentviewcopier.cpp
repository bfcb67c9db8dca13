/*
 * Keeps one copy action per kind of tab and triggers the one that fits the page on show.
 * copyCurrentView turns the page's object name into a kind, so renaming a page in the form can cut
 * it off from its action. Until a tab widget and an action are set, a request does nothing.
 */
#include "kessapccurrentviewcopier.h"

#include <QAction>
#include <QTabWidget>

#include "kessatabchangeactioncontroller.h"

KessaPCCurrentViewCopier::KessaPCCurrentViewCopier() = default;

KessaPCCurrentViewCopier::KessaPCCurrentViewCopier(QTabWidget *tabWidget)
    : m_tabWidget(tabWidget)
{
}

KessaPCCurrentViewCopier::~KessaPCCurrentViewCopier() = default;

void KessaPCCurrentViewCopier::setTabWidget(QTabWidget *tabWidget)
{
    m_tabWidget = tabWidget;
}

void KessaPCCurrentViewCopier::setCopyAction(int kind, QAction *action)
{
    m_copyActions.insert(kind, action);
}

void KessaPCCurrentViewCopier::triggerCopyAction(int kind)
{
    QAction *action = m_copyActions.value(kind);
    if (action)
        action->activate(QAction::Trigger);
}

void KessaPCCurrentViewCopier::copyCurrentView()
{
    if (!m_tabWidget || !m_tabWidget->currentWidget())
        return;
    const int kind = KessaTabChangeActionController::kindOfName(m_tabWidget->currentWidget()->objectName());
    if (kind != KessaTabChangeActionController::Other)
        triggerCopyAction(kind);
}
