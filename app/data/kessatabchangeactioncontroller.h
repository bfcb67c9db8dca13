#ifndef KESSATABCHANGEACTIONCONTROLLER_H
#define KESSATABCHANGEACTIONCONTROLLER_H

#include "kessameasurementstoreactioncontroller.h"

class QString;
class QTabWidget;

// Enables actions by the number of plotted measurements and the page the main
// window's tab frame shows; subclasses say how.
class KessaTabChangeActionController : public KessaMeasurementStoreActionController
{
    Q_OBJECT

public:
    // The pages are told apart by their object names: "info", "values", "vtir",
    // "chart" and "radial"; any other page is Other.
    enum TabKind { Info = 0, Values = 1, Vtir = 2, Chart = 3, Radial = 4, Other = 5 };
    Q_ENUM(TabKind)

    KessaTabChangeActionController(QTabWidget *tabWidget, KessaSelectedMeasurementsStore *store,
                                   const QList<QAction *> &actions);
    ~KessaTabChangeActionController() override;

    static int kindOfName(const QString &objectName);
    int tabKindOf(int index) const;

protected:
    void onCountChanged(int count) override;
    virtual void updateForTab(int count, int kind) = 0;
    virtual int currentTabKind() const;

private Q_SLOTS:
    void onTabChanged(int tab);

private:
    QTabWidget *m_tabWidget; // not owned
    int m_currentKind = Other;
};

#endif // KESSATABCHANGEACTIONCONTROLLER_H
