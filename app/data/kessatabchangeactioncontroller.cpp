/*
 * Enables actions by two inputs: the number of measurements and the kind of page shown. A tab
 * change stores the new kind and asks the base class to update; a count change passes straight to
 * updateForTab with the kind stored. A page's kind comes from its object name.
 */
#include "kessatabchangeactioncontroller.h"

#include <QString>
#include <QTabWidget>

namespace {
// In the order of the kinds.
const char *const kPageNames[] = {"info", "values", "vtir", "chart", "radial"};
}

KessaTabChangeActionController::KessaTabChangeActionController(QTabWidget *tabWidget,
                                                               KessaSelectedMeasurementsStore *store,
                                                               const QList<QAction *> &actions)
    : KessaMeasurementStoreActionController(store, actions)
    , m_tabWidget(tabWidget)
{
    connect(tabWidget, &QTabWidget::currentChanged, this, &KessaTabChangeActionController::onTabChanged);
}

KessaTabChangeActionController::~KessaTabChangeActionController() = default;

int KessaTabChangeActionController::kindOfName(const QString &objectName)
{
    // A name's place in kPageNames is its kind, so the two orders must agree: "chart" is found at
    // 3, which is Chart.
    for (int kind = Info; kind < Other; ++kind) {
        if (objectName == QLatin1String(kPageNames[kind]))
            return kind;
    }
    return Other;
}

int KessaTabChangeActionController::tabKindOf(int index) const
{
    // widget() gives null for an index out of range, such as the -1 sent when the last tab goes.
    const QWidget *page = m_tabWidget ? m_tabWidget->widget(index) : nullptr;
    return page ? kindOfName(page->objectName()) : Other;
}

void KessaTabChangeActionController::onCountChanged(int count)
{
    updateForTab(count, currentTabKind());
}

int KessaTabChangeActionController::currentTabKind() const
{
    return m_currentKind;
}

void KessaTabChangeActionController::onTabChanged(int tab)
{
    m_currentKind = tabKindOf(tab);
    updateFromLastCount();
}
