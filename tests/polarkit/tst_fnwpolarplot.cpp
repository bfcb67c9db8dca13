/*
 * Tests how a polar plot keeps its curve list, the running index it hands to its styler and the
 * replots that follow. A logging styler notes the styling calls, so a test clears the log, acts on
 * the plot and compares the entries left. An attached counting item does the same for replots. The
 * remaining tests cover what init sets up, the background setters and who deletes a curve: one
 * still attached goes with the plot, a removed one belongs to the caller.
 */
#include "kessatest.h"
#include "flagondelete.h"
#include "polarkittestsupport.h"

#include <fnwpolarzoomer.h>

#include <qwt_polar_canvas.h>
#include <qwt_polar_panner.h>

#include <QPixmap>
#include <QTemporaryDir>

namespace {

// Counts the plot's replots.
class ReplotCounter : public QwtPolarItem
{
public:
    // Pure virtual in QwtPolarItem, so it has to be there; the counter paints nothing.
    void draw(QPainter *, const QwtScaleMap &, const QwtScaleMap &, const QPointF &, double,
              const QRectF &) const override
    {
    }
    // Qwt hands the scales to attached items during a replot, and the tests count one call as one
    // replot. Attaching the counter adds no call, as the zero after clearCurves shows.
    void updateScaleDiv(const QwtScaleDiv &, const QwtScaleDiv &, const QwtInterval &) override
    {
        ++replots;
    }
    int replots = 0;
};

// Notes whether a curve was already listed or attached when it was styled.
class OrderCheckingStyler : public LoggingPolarStyler
{
public:
    void styleCurve(QwtPolarCurve *curve, int index) override
    {
        // The base class logs first; the state is then read at this very moment, since a look
        // after addCurve could not tell the order of its steps.
        LoggingPolarStyler::styleCurve(curve, index);
        // Or-assignment keeps a true left by an earlier curve, so a single curve out of order
        // fails the test.
        attachedWhenStyled |= curve->plot() != nullptr;
        listedWhenStyled |= plot && plot->getCurves().contains(curve);
    }

    // Null until the test sets it, because the plot is built with the styler and cannot exist
    // before it.
    const FNWPolarPlot *plot = nullptr;
    bool attachedWhenStyled = false;
    bool listedWhenStyled = false;
};

} // namespace

class tst_FNWPolarPlot : public QObject
{
    Q_OBJECT

private slots:
    void curvesGetIndicesByCounter();
    void removedCurveLowersCounter();
    void clearCurvesDeletesAndResets();
    void restyleWithoutCurves();
    void setStylerRestylesAtOnce();
    void initAttachesGridAndArmsPanner();
    void backgroundColourAndGraphic();
    void attachedCurvesGoWithThePlot();
};

void tst_FNWPolarPlot::curvesGetIndicesByCounter()
{
    OrderCheckingStyler styler;
    auto plot = makePolarPlot(&styler);
    styler.plot = plot.get();
    // Drops what was logged while the plot was made, leaving room for the curve entries alone.
    styler.log.clear();

    QList<QwtPolarCurve *> added;
    for (const QString &title : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }) {
        QwtPolarCurve *curve = makeCurve(title, { { 0.0, 1.0 } });
        plot->addCurve(curve);
        QCOMPARE(curve->plot(), plot.get());
        added.append(curve);
    }

    // Styled before it is listed or attached.
    QVERIFY(!styler.attachedWhenStyled);
    QVERIFY(!styler.listedWhenStyled);
    QCOMPARE(styler.log, (QStringList{ "curve a 0", "curve b 1", "curve c 2" }));
    QCOMPARE(plot->getCurves(), added);
    // Two calls give the same address, so getCurves returns a reference to one list and not a
    // fresh copy.
    QCOMPARE(&plot->getCurves(), &plot->getCurves());
}

void tst_FNWPolarPlot::removedCurveLowersCounter()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    QwtPolarCurve *a = makeCurve("a", {});
    QwtPolarCurve *b = makeCurve("b", {});
    QwtPolarCurve *c = makeCurve("c", {});
    plot->addCurve(a);
    plot->addCurve(b);
    plot->addCurve(c);
    ReplotCounter *counter = new ReplotCounter;
    counter->attach(plot.get());

    // Removing detaches the curve, takes it off the list and replots once, but does not delete it.
    plot->removeCurve(a);
    QCOMPARE(a->plot(), nullptr);
    QCOMPARE(plot->getCurves(), (QList<QwtPolarCurve *>{ b, c }));
    QCOMPARE(counter->replots, 1);
    delete a;

    // The counter now hands out the index the last curve already has.
    styler.log.clear();
    QwtPolarCurve *d = makeCurve("d", {});
    // The curves a, b and c took 0, 1 and 2, which put the counter at 3. The removal lowered it to
    // 2, so d is styled with 2 while c still has its own 2.
    plot->addCurve(d);
    QCOMPARE(styler.log, QStringList{ "curve d 2" });

    styler.log.clear();
    // Restyling numbers the curves by their place in the list, which ends the double use of 2.
    plot->restyle();
    QCOMPARE(styler.log, (QStringList{ "plot", "grid", "curve b 0", "curve c 1", "curve d 2" }));
}

void tst_FNWPolarPlot::clearCurvesDeletesAndResets()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    bool aDeleted = false;
    bool bDeleted = false;
    plot->addCurve(new FlagOnDelete<QwtPolarCurve>(&aDeleted, QStringLiteral("a")));
    plot->addCurve(new FlagOnDelete<QwtPolarCurve>(&bDeleted, QStringLiteral("b")));
    ReplotCounter *counter = new ReplotCounter;
    counter->attach(plot.get());

    plot->clearCurves();
    QVERIFY(aDeleted && bDeleted);
    QVERIFY(plot->getCurves().isEmpty());
    QCOMPARE(itemCount(plot.get(), QwtPolarItem::Rtti_PolarCurve), 0);
    // Clearing does not replot, unlike removeCurve, so a caller who wants the change drawn has to
    // ask for it.
    QCOMPARE(counter->replots, 0);

    styler.log.clear();
    plot->addCurve(makeCurve("e", {}));
    QCOMPARE(styler.log, QStringList{ "curve e 0" });
}

void tst_FNWPolarPlot::restyleWithoutCurves()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    ReplotCounter *counter = new ReplotCounter;
    counter->attach(plot.get());
    styler.log.clear();

    plot->restyle();
    QCOMPARE(styler.log, (QStringList{ "plot", "grid" }));
    QCOMPARE(counter->replots, 1);
}

void tst_FNWPolarPlot::setStylerRestylesAtOnce()
{
    // Both stylers are declared before the plot. Locals die in reverse order, so the plot never
    // outlives a styler it points to.
    LoggingPolarStyler first;
    LoggingPolarStyler second;
    auto plot = makePolarPlot(&first);
    plot->addCurve(makeCurve("a", {}));
    ReplotCounter *counter = new ReplotCounter;
    counter->attach(plot.get());
    first.log.clear();

    plot->setStyler(&second);
    QCOMPARE(plot->getStyler(), &second);
    QCOMPARE(second.log, (QStringList{ "plot", "grid", "curve a 0" }));
    QVERIFY(first.log.isEmpty());
    QCOMPARE(counter->replots, 1);
}

void tst_FNWPolarPlot::initAttachesGridAndArmsPanner()
{
    LoggingPolarStyler styler;
    // Built without the helper, to see the state before init: nothing styled yet, and a grid that
    // exists but is not attached.
    FNWPolarPlot plot(&styler, nullptr);
    QVERIFY(styler.log.isEmpty());
    QCOMPARE(plot.getGrid()->plot(), nullptr);

    plot.init();
    QCOMPARE(styler.log, (QStringList{ "plot", "grid" }));
    QCOMPARE(plot.getGrid()->plot(), &plot);
    QCOMPARE(plot.getTracker(), nullptr);
    // As children of the canvas, the zoomer and the panner are deleted with it by Qt.
    QCOMPARE(plot.getZoomer()->parent(), plot.canvas());
    QCOMPARE(plot.getPanner()->parent(), plot.canvas());

    // The start values differ from the expected ones, so both must really be written by the
    // getter. The right button leaves the left one to the zoomer.
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers = Qt::ShiftModifier;
    plot.getPanner()->getMouseButton(button, modifiers);
    QCOMPARE(button, Qt::RightButton);
    QCOMPARE(modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
}

void tst_FNWPolarPlot::backgroundColourAndGraphic()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);

    // Set to true first, so that the false below can come from setBackgroundColor alone.
    plot->setAutoFillBackground(true);
    plot->setBackgroundColor(QColor(10, 20, 30));
    QVERIFY(!plot->autoFillBackground());
    QCOMPARE(plot->plotBackground().style(), Qt::SolidPattern);
    QCOMPARE(plot->plotBackground().color(), QColor(10, 20, 30));

    // Set again, because the colour call turned it off; the graphic must leave it on.
    plot->setAutoFillBackground(true);
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::green);
    plot->setBackgroundGraphic(pixmap);
    QVERIFY(plot->autoFillBackground());
    QCOMPARE(plot->plotBackground().style(), Qt::TexturePattern);
    QCOMPARE(plot->plotBackground().texture().size(), QSize(8, 8));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("background.png"));
    // Neither square nor 8 x 8, so a texture left over from the first graphic, or swapped sides,
    // would show.
    QPixmap fromFile(5, 7);
    fromFile.fill(Qt::yellow);
    QVERIFY(fromFile.save(fileName));
    plot->setBackgroundGraphic(fileName);
    QCOMPARE(plot->plotBackground().style(), Qt::TexturePattern);
    QCOMPARE(plot->plotBackground().texture().size(), QSize(5, 7));
}

void tst_FNWPolarPlot::attachedCurvesGoWithThePlot()
{
    LoggingPolarStyler styler;
    bool kept = false;
    bool removed = false;
    QwtPolarCurve *removedCurve = new FlagOnDelete<QwtPolarCurve>(&removed, QStringLiteral("removed"));
    {
        auto plot = makePolarPlot(&styler);
        plot->addCurve(new FlagOnDelete<QwtPolarCurve>(&kept, QStringLiteral("kept")));
        plot->addCurve(removedCurve);
        // After this the plot no longer owns the curve: the end of the scope deletes the kept
        // curve and spares this one, which the test must delete itself.
        plot->removeCurve(removedCurve);
    }
    QVERIFY(kept);
    QVERIFY(!removed);
    delete removedCurve;
}

// The test class with Q_OBJECT is declared in this source file, so its moc output has to be
// included here as well.
KESSA_TEST_MAIN(tst_FNWPolarPlot)
#include "tst_fnwpolarplot.moc"
