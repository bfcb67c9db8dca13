/*
 * Checks that one copy command runs the action that belongs to the tab page on show, and that what
 * lands on the clipboard matches that page. Actions are registered by tab kind, while the pages
 * are told apart by their object names. Most tests watch the triggered signals of plain actions;
 * one connects real copiers for the values and the plot and reads the clipboard. A page without an
 * action, an empty tab widget or none at all must leave everything as it is.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QtTest>

#include <kessaplot.h>
#include <kessatest.h>

#include "kessapccurrentviewcopier.h"
#include "kessaplotclipboardcopier.h"
#include "kessatabchangeactioncontroller.h"
#include "kessavaluesclipboardcopier.h"

using Kind = KessaTabChangeActionController::TabKind;

class tst_KessaPCCurrentViewCopier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dispatchesByPage_data();
    void dispatchesByPage();
    void laterActionReplacesEarlier();
    void copiesTheShownView();
    void noTabWidgetDoesNothing();

private:
    QWidget *page(const QString &name);

    std::unique_ptr<QTabWidget> m_tabs;
    // Indexed by the TabKind value, so the loops can use a kind directly as the index.
    std::unique_ptr<QAction> m_actions[5];
};

void tst_KessaPCCurrentViewCopier::init()
{
    m_tabs.reset(new QTabWidget);
    // The object name is what identifies a page, both to the copier and to page(). "other" stands
    // for a page that belongs to no kind.
    for (const char *name : {"info", "values", "vtir", "chart", "radial", "other"}) {
        auto *widget = new QWidget;
        widget->setObjectName(name);
        m_tabs->addTab(widget, name);
    }
    for (auto &action : m_actions)
        action.reset(new QAction);
}

void tst_KessaPCCurrentViewCopier::cleanup()
{
    // The tab widget owns its pages, so this also deletes what a test put on them, such as the
    // plot. The actions are replaced by the next init().
    m_tabs.reset();
}

QWidget *tst_KessaPCCurrentViewCopier::page(const QString &name)
{
    return m_tabs->findChild<QWidget *>(name);
}

void tst_KessaPCCurrentViewCopier::dispatchesByPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("triggered"); // the kind whose action runs, -1 none

    QTest::newRow("info: nothing") << "info" << -1;
    QTest::newRow("values") << "values" << int(KessaTabChangeActionController::Values);
    QTest::newRow("vtir") << "vtir" << int(KessaTabChangeActionController::Vtir);
    QTest::newRow("chart") << "chart" << int(KessaTabChangeActionController::Chart);
    QTest::newRow("radial") << "radial" << int(KessaTabChangeActionController::Radial);
    QTest::newRow("other page: nothing") << "other" << -1;
}

void tst_KessaPCCurrentViewCopier::dispatchesByPage()
{
    QFETCH(QString, page);
    QFETCH(int, triggered);
    KessaPCCurrentViewCopier copier(m_tabs.get());
    // As the main window sets them: nothing for the info page. A disabled
    // action is run all the same.
    for (int kind = KessaTabChangeActionController::Values; kind <= KessaTabChangeActionController::Radial; ++kind)
        copier.setCopyAction(kind, m_actions[kind].get());
    m_actions[KessaTabChangeActionController::Chart]->setEnabled(false);
    // A QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (auto &action : m_actions)
        spies.append(std::make_shared<QSignalSpy>(action.get(), &QAction::triggered));

    // this-> is needed because the local variable page hides the method of that name.
    m_tabs->setCurrentWidget(this->page(page));
    copier.copyCurrentView();

    // All five actions are checked, so running a wrong one fails just like running none. The value
    // -1 equals no kind and so expects zero from each of them.
    for (int kind = 0; kind < 5; ++kind)
        QCOMPARE(spies.at(kind)->count(), kind == triggered ? 1 : 0);
}

void tst_KessaPCCurrentViewCopier::laterActionReplacesEarlier()
{
    KessaPCCurrentViewCopier copier;
    copier.setTabWidget(m_tabs.get());
    QAction first, second;
    QSignalSpy firstSpy(&first, &QAction::triggered);
    QSignalSpy secondSpy(&second, &QAction::triggered);
    copier.setCopyAction(KessaTabChangeActionController::Values, &first);
    copier.setCopyAction(KessaTabChangeActionController::Values, &second);

    // Called by kind, the action runs whatever page is on show; here that is still "info", the
    // first page added.
    copier.triggerCopyAction(KessaTabChangeActionController::Values);
    // No action was set for this kind, so the call must pass without effect.
    copier.triggerCopyAction(KessaTabChangeActionController::Info);

    QCOMPARE(firstSpy.count(), 0);
    QCOMPARE(secondSpy.count(), 1);
}

// "Copy to clipboard" through the copy actions and their copiers, as wired.
void tst_KessaPCCurrentViewCopier::copiesTheShownView()
{
    QStandardItemModel values;
    values.setHorizontalHeaderLabels({"A", "B"});
    values.appendRow({new QStandardItem("1"), new QStandardItem("2")});
    KessaValuesClipboardCopier valuesCopier(&values, nullptr);
    auto *plot = new KessaPlot(page("chart"));
    // The copied image is expected to have the size of the plot, so this sets the numbers checked
    // at the end.
    plot->resize(200, 150);
    KessaPlotClipboardCopier plotCopier(plot);
    QAction copyValues, copyPlot;
    connect(&copyValues, &QAction::triggered, &valuesCopier, &KessaValuesClipboardCopier::trigger);
    connect(&copyPlot, &QAction::triggered, &plotCopier, &KessaPlotClipboardCopier::trigger);
    KessaPCCurrentViewCopier copier(m_tabs.get());
    copier.setCopyAction(KessaTabChangeActionController::Values, &copyValues);
    copier.setCopyAction(KessaTabChangeActionController::Chart, &copyPlot);
    QClipboard *clipboard = QApplication::clipboard();

    // A known text on the clipboard shows that copying from the info page leaves it alone.
    clipboard->setText("before");
    m_tabs->setCurrentWidget(page("info"));
    copier.copyCurrentView();
    QCOMPARE(clipboard->text(), QString("before"));

    m_tabs->setCurrentWidget(page("values"));
    copier.copyCurrentView();
    // The header line has a tab after each label, the last one included; the row has tabs only
    // between its cells and no line break at its end.
    QCOMPARE(clipboard->text(), QString("A\tB\t\n1\t2"));

    m_tabs->setCurrentWidget(page("chart"));
    copier.copyCurrentView();
    QCOMPARE(clipboard->image().size(), QSize(200, 150));
}

void tst_KessaPCCurrentViewCopier::noTabWidgetDoesNothing()
{
    KessaPCCurrentViewCopier copier;
    QSignalSpy spy(m_actions[1].get(), &QAction::triggered);
    copier.setCopyAction(KessaTabChangeActionController::Values, m_actions[1].get());
    copier.copyCurrentView();
    QCOMPARE(spy.count(), 0);

    // A tab widget without pages has a null current widget, a different case from having no tab
    // widget at all.
    QTabWidget empty;
    copier.setTabWidget(&empty);
    copier.copyCurrentView();
    QCOMPARE(spy.count(), 0);
}

KESSA_TEST_MAIN(tst_KessaPCCurrentViewCopier)
#include "tst_kessapccurrentviewcopier.moc"
