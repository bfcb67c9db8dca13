/*
 * Pins down the layout that the frames build in their constructors and the place where addWidget()
 * puts a widget. The chart and polar plot frames stack added widgets inside a vertical splitter,
 * whereas KessaPolarFrame puts them in its box layout, below the splitter. The checks reach the
 * inner widgets through the layouts, so a change to the nesting fails here even if the frame looks
 * the same.
 */
#include "kessachartframe.h"
#include "kessapolarframe.h"
#include "kessapolarplotframe.h"
#include "kessavaluesframe.h"

#include "kessatest.h"

#include <QBoxLayout>
#include <QColumnView>
#include <QGridLayout>
#include <QSplitter>

// The frames that hold the tab pages: names, sizes and where added widgets go.
class tst_KessaContainerFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitterFrames_data();
    void splitterFrames();
    void valuesFrame();
    void polarFrameAddsBelowSplitter();
};

void tst_KessaContainerFrames::splitterFrames_data()
{
    QTest::addColumn<bool>("radial");
    QTest::newRow("KessaChartFrame") << false;
    QTest::newRow("KessaPolarPlotFrame") << true;
}

void tst_KessaContainerFrames::splitterFrames()
{
    QFETCH(bool, radial);
    // Deleting the frame also deletes the widgets that were added to it, so they need no owner of
    // their own here.
    std::unique_ptr<QFrame> frame;
    auto *first = new QWidget;
    auto *second = new QWidget;
    // The calls are written out per class because QFrame, the type the checks below work on, has
    // no addWidget().
    if (radial) {
        auto *f = new KessaPolarPlotFrame;
        f->addWidget(first);
        f->addWidget(second);
        frame.reset(f);
    } else {
        auto *f = new KessaChartFrame;
        f->addWidget(first);
        f->addWidget(second);
        frame.reset(f);
    }
    // The row's name doubles as the expected object name, so renaming a row in
    // splitterFrames_data() breaks this check.
    QCOMPARE(frame->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(frame->size(), QSize(400, 300));
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Frame"));
    auto *grid = qobject_cast<QGridLayout *>(frame->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
    auto *splitter = qobject_cast<QSplitter *>(grid->itemAtPosition(0, 0)->widget());
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    // The order of the addWidget() calls is the order from top to bottom.
    QCOMPARE(splitter->widget(0), first);
    QCOMPARE(splitter->widget(1), second);
}

void tst_KessaContainerFrames::valuesFrame()
{
    KessaValuesFrame frame;
    QCOMPARE(frame.objectName(), QStringLiteral("KessaValuesFrame"));
    QCOMPARE(frame.size(), QSize(604, 318));
    QCOMPARE(frame.frameShape(), QFrame::StyledPanel);
    auto *grid = qobject_cast<QGridLayout *>(frame.layout());
    QVERIFY(qobject_cast<QColumnView *>(grid->itemAtPosition(0, 0)->widget()));
}

void tst_KessaContainerFrames::polarFrameAddsBelowSplitter()
{
    KessaPolarFrame frame;
    // Unlike the other frames tested here, this one carries no object name.
    QVERIFY(frame.objectName().isEmpty());
    auto *widget = new QWidget;
    frame.addWidget(widget);
    auto *box = qobject_cast<QBoxLayout *>(frame.layout());
    QCOMPARE(box->direction(), QBoxLayout::TopToBottom);
    // One item for the splitter and one for the added widget, which therefore did not go into the
    // splitter.
    QCOMPARE(box->count(), 2);
    auto *splitter = qobject_cast<QSplitter *>(box->itemAt(0)->widget());
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(box->itemAt(1)->widget(), widget);
}

KESSA_TEST_MAIN(tst_KessaContainerFrames)
#include "tst_kessacontainerframes.moc"
