#ifndef KESSAPCCURRENTVIEWCOPIER_H
#define KESSAPCCURRENTVIEWCOPIER_H

#include <QHash>
#include <QObject>

class QAction;
class QTabWidget;

// "Copy to clipboard": runs the copy action of the tab currently shown.
class KessaPCCurrentViewCopier : public QObject
{
    Q_OBJECT

public:
    KessaPCCurrentViewCopier();
    explicit KessaPCCurrentViewCopier(QTabWidget *tabWidget);
    ~KessaPCCurrentViewCopier() override;

    void setTabWidget(QTabWidget *tabWidget);
    // kind: a KessaTabChangeActionController::TabKind.
    void setCopyAction(int kind, QAction *action);
    void triggerCopyAction(int kind);

public Q_SLOTS:
    void copyCurrentView();

private:
    QTabWidget *m_tabWidget = nullptr;  // not owned
    QHash<int, QAction *> m_copyActions; // not owned
};

#endif // KESSAPCCURRENTVIEWCOPIER_H
