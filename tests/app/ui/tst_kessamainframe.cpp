/*
 * Builds the main frame around seven empty widgets and checks where each one ends up, in which
 * order and under which title. The VTIR model's signal, emitted by the tests themselves, puts the
 * VTIR tab in at index 2 or takes it out. The frame owns the pages it is given and frees them, so
 * each new frame needs a new set from makePages().
 */
#include "kessamainframe.h"

#include "kessachartframe.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapolarplotframe.h"

#include "kessatest.h"

#include <QBoxLayout>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTranslator>

#include <memory>

class tst_KessaMainFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void formAndTabs();
    void plotsAboveSummaries();
    void vtirTabComesAndGoes();
    void vtirFalseWithoutTabChangesNothing();
    void titlesTranslatedInObjectContext();
    void framesFreeTheirPages();

private:
    QStringList titles() const;
    // Object names stay the same in every language, so tests about the order of tabs use these
    // rather than the titles.
    QStringList names() const;
    KessaMainFrame::Pages makePages();

    // Plain pointers, valid for as long as the frame made from them lives.
    KessaMainFrame::Pages m_pages;
    std::unique_ptr<KessaMeasurementVtirValuesModel> m_vtirModel;
    std::unique_ptr<KessaMainFrame> m_frame;
};

// The pages have no parent and no name; until a frame takes them over, nobody frees them.
KessaMainFrame::Pages tst_KessaMainFrame::makePages()
{
    KessaMainFrame::Pages pages;
    for (QWidget **page : {&pages.info, &pages.values, &pages.vtir, &pages.linearPlot, &pages.chartSummary,
                           &pages.polarPlot, &pages.radialSummary})
        *page = new QWidget;
    return pages;
}

void tst_KessaMainFrame::init()
{
    m_vtirModel.reset(new KessaMeasurementVtirValuesModel(nullptr));
    m_pages = makePages();
    m_frame.reset(new KessaMainFrame(m_pages, m_vtirModel.get()));
}

void tst_KessaMainFrame::cleanup()
{
    // The frame goes first, as it was built with a pointer to the model.
    m_frame.reset();
    m_vtirModel.reset();
}

QStringList tst_KessaMainFrame::titles() const
{
    QStringList result;
    QTabWidget *tabs = m_frame->getTabWidget();
    for (int i = 0; i < tabs->count(); ++i)
        result.append(tabs->tabText(i));
    return result;
}

QStringList tst_KessaMainFrame::names() const
{
    QStringList result;
    QTabWidget *tabs = m_frame->getTabWidget();
    for (int i = 0; i < tabs->count(); ++i)
        result.append(tabs->widget(i)->objectName());
    return result;
}

void tst_KessaMainFrame::formAndTabs()
{
    QCOMPARE(m_frame->objectName(), QStringLiteral("KessaMainFrame"));
    QCOMPARE(m_frame->frameShape(), QFrame::NoFrame);
    QCOMPARE(m_frame->lineWidth(), 2);
    QTabWidget *tabs = m_frame->getTabWidget();
    QCOMPARE(tabs->objectName(), QStringLiteral("viewTab"));
    QVERIFY(tabs->autoFillBackground());
    QCOMPARE(titles(), (QStringList{"Info", "Values", "Chart", "Radial"}));
    QCOMPARE(names(), (QStringList{"info", "values", "chart", "radial"}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->widget(0), m_pages.info);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(tabs->widget(2), static_cast<QWidget *>(m_frame->getChartFrame()));
    QCOMPARE(tabs->widget(3), static_cast<QWidget *>(m_frame->getRadialFrame()));
    // The placeholder pages stay with the tab widget, out of the tab bar.
    QVERIFY(tabs->findChild<QWidget *>(QStringLiteral("tabInfo")));
    QCOMPARE(tabs->indexOf(tabs->findChild<QWidget *>(QStringLiteral("tabInfo"))), -1);
}

void tst_KessaMainFrame::plotsAboveSummaries()
{
    struct Expected
    {
        QFrame *frame;
        QWidget *plot;
        QWidget *summary;
        int plotStretch;
    };
    // The stretch factors of a pair add up to 100: 80 and 20 for the chart, 75 and 25 for the
    // radial view.
    for (const Expected &e : {Expected{m_frame->getChartFrame(), m_pages.linearPlot, m_pages.chartSummary, 80},
                              Expected{m_frame->getRadialFrame(), m_pages.polarPlot, m_pages.radialSummary, 75}}) {
        // Both splitters have the same name, so the search starts from the frame each belongs to.
        auto *splitter = e.frame->findChild<QSplitter *>(QStringLiteral("splitter"));
        QCOMPARE(splitter->orientation(), Qt::Vertical);
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->widget(0), e.plot);
        QCOMPARE(splitter->widget(1), e.summary);
        QCOMPARE(e.plot->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(e.plot->sizePolicy().verticalStretch(), e.plotStretch);
        QCOMPARE(e.plot->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(e.summary->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(e.summary->sizePolicy().verticalStretch(), 100 - e.plotStretch);
    }
}

void tst_KessaMainFrame::vtirTabComesAndGoes()
{
    // The signal is emitted without changing the model, so this tests only how the frame answers
    // it.
    emit m_vtirModel->vtirEnabledChanged(true);
    QCOMPARE(titles(), (QStringList{"Info", "Values", "VTIR", "Chart", "Radial"}));
    QCOMPARE(m_frame->getTabWidget()->widget(2), m_pages.vtir);
    // A repeated signal must not add a second tab.
    emit m_vtirModel->vtirEnabledChanged(true);
    QCOMPARE(titles().count(QStringLiteral("VTIR")), 1);

    emit m_vtirModel->vtirEnabledChanged(false);
    QCOMPARE(names(), (QStringList{"info", "values", "chart", "radial"}));
    // Without its tab the page belongs to the frame, which keeps it for the next time and frees it
    // in the end.
    QCOMPARE(m_pages.vtir->parentWidget(), static_cast<QWidget *>(m_frame.get()));
    emit m_vtirModel->vtirEnabledChanged(true);
    QCOMPARE(names(), (QStringList{"info", "values", "vtir", "chart", "radial"}));
}

void tst_KessaMainFrame::vtirFalseWithoutTabChangesNothing()
{
    // Index 3 is the last tab. A removal made without checking would take out another tab or move
    // the selection.
    m_frame->getTabWidget()->setCurrentIndex(3);
    emit m_vtirModel->vtirEnabledChanged(false);
    QCOMPARE(names(), (QStringList{"info", "values", "chart", "radial"}));
    QCOMPARE(m_frame->getTabWidget()->currentIndex(), 3);
}

// The titles are looked up when the frame is built, in the context "QObject"; the form's
// own titles (context "KessaMainFrame") never reach the tab bar.
void tst_KessaMainFrame::titlesTranslatedInObjectContext()
{
    // The frame from init() already has English titles, so it is replaced, and its pages go with
    // it.
    m_frame.reset();
    // Should a check below return early, the translator's destructor takes it out of the
    // application.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("kessa14-pc_de"), qEnvironmentVariable("KESSA_TRANSLATIONS_DIR")));
    QCoreApplication::installTranslator(&german);
    m_pages = makePages();
    m_frame.reset(new KessaMainFrame(m_pages, m_vtirModel.get()));
    emit m_vtirModel->vtirEnabledChanged(true);
    // "Info", "VTIR" and "Radial" read the same in both languages; "Werte" and "Diagramm" are the
    // proof.
    QCOMPARE(titles(), (QStringList{"Info", "Werte", "VTIR", "Diagramm", "Radial"}));
    QCoreApplication::removeTranslator(&german);
}

void tst_KessaMainFrame::framesFreeTheirPages()
{
    // This page has no tab at the moment, so the frame has to free it by another way than the tab
    // widget; the polar plot sits inside a splitter. A QPointer turns null when its widget is
    // deleted.
    QPointer<QWidget> vtir = m_pages.vtir;
    QPointer<QWidget> plot = m_pages.polarPlot;
    m_frame.reset();
    QVERIFY(!vtir);
    QVERIFY(!plot);
}

KESSA_TEST_MAIN(tst_KessaMainFrame)
#include "tst_kessamainframe.moc"
