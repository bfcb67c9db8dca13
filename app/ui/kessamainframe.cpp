/*
 * Puts the pages it is given into the tab widget of a designer form, pairing a plot with its
 * summary inside each of two frames. The constructor names the pages, builds the two frames and
 * then fills the tabs. From then on the VTIR model drives one change: its vtirEnabledChanged
 * signal puts the VTIR page into the tab row or takes it out. The page object lives through both
 * states, so it can be shown again later.
 */
#include "kessamainframe.h"

#include "kessachartframe.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapolarplotframe.h"
#include "ui_kessamainframe.h"

#include <QCoreApplication>

namespace {
// Translated in the context "QObject" when the frame is built, after start-up installed
// the chosen language.
const char *const kInfoTitle = QT_TRANSLATE_NOOP("QObject", "Info");
const char *const kValuesTitle = QT_TRANSLATE_NOOP("QObject", "Values");
const char *const kVtirTitle = QT_TRANSLATE_NOOP("QObject", "VTIR");
const char *const kChartTitle = QT_TRANSLATE_NOOP("QObject", "Chart");
const char *const kRadialTitle = QT_TRANSLATE_NOOP("QObject", "Radial");

// Right after Info (0) and Values (1): inserting here moves Chart from 2 to 3 and Radial from 3 to
// 4.
const int kVtirIndex = 2;
const QString kVtirName = QStringLiteral("vtir");

// The context must be the one the titles are marked with above, or the lookup finds no translation
// and returns the English text.
QString title(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

void setVerticalPolicy(QWidget *widget, QSizePolicy::Policy policy, int stretch)
{
    // Changes a copy of the widget's policy, so the horizontal settings stay as they were; nothing
    // takes effect until the copy is set back.
    QSizePolicy sizePolicy = widget->sizePolicy();
    sizePolicy.setVerticalPolicy(policy);
    sizePolicy.setVerticalStretch(stretch);
    widget->setSizePolicy(sizePolicy);
}
} // namespace

KessaMainFrame::KessaMainFrame(const Pages &pages, KessaMeasurementVtirValuesModel *vtirModel, QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::KessaMainFrame)
    , m_radialFrame(new KessaPolarPlotFrame)
    , m_chartFrame(new KessaChartFrame)
    , m_infoPage(pages.info)
    , m_valuesPage(pages.values)
    , m_vtirPage(pages.vtir)
{
    m_ui->setupUi(this);
    m_infoPage->setObjectName(QStringLiteral("info"));
    m_valuesPage->setObjectName(QStringLiteral("values"));
    // The frame owns the VTIR page while no tab shows it.
    m_vtirPage->setParent(this);
    // An explicitly hidden child stays hidden when its parent is shown; otherwise the page would
    // appear over the tabs along with the frame.
    m_vtirPage->hide();
    connect(vtirModel, &KessaMeasurementVtirValuesModel::vtirEnabledChanged, this, &KessaMainFrame::setVtirVisible);
    m_vtirPage->setObjectName(kVtirName);
    buildChartFrame(pages.linearPlot, pages.chartSummary);
    buildRadialFrame(pages.polarPlot, pages.radialSummary);
    addPages();
}

// Defaulted here, where Ui::KessaMainFrame is a complete type, as the unique_ptr holding it needs.
KessaMainFrame::~KessaMainFrame() = default;

void KessaMainFrame::buildChartFrame(QWidget *plot, QWidget *summary)
{
    m_chartFrame->setObjectName(QStringLiteral("chart"));
    // Stretch 80 against 20 shares the height four to one, as far as the size limits of the two
    // widgets allow.
    setVerticalPolicy(plot, QSizePolicy::MinimumExpanding, 80);
    m_chartFrame->addWidget(plot);
    setVerticalPolicy(summary, QSizePolicy::Preferred, 20);
    m_chartFrame->addWidget(summary);
}

void KessaMainFrame::buildRadialFrame(QWidget *plot, QWidget *summary)
{
    m_radialFrame->setObjectName(QStringLiteral("radial"));
    setVerticalPolicy(plot, QSizePolicy::MinimumExpanding, 75);
    m_radialFrame->addWidget(plot);
    setVerticalPolicy(summary, QSizePolicy::Preferred, 25);
    m_radialFrame->addWidget(summary);
}

// The form's placeholder pages leave the tab bar and stay with the tab widget.
void KessaMainFrame::addPages()
{
    QTabWidget *tabs = m_ui->viewTab;
    while (tabs->count() > 0)
        tabs->removeTab(0);
    tabs->addTab(m_infoPage, title(kInfoTitle));
    tabs->addTab(m_valuesPage, title(kValuesTitle));
    tabs->addTab(m_chartFrame, title(kChartTitle));
    tabs->addTab(m_radialFrame, title(kRadialTitle));
}

QTabWidget *KessaMainFrame::getTabWidget() const
{
    return m_ui->viewTab;
}

KessaChartFrame *KessaMainFrame::getChartFrame() const
{
    return m_chartFrame;
}

KessaPolarPlotFrame *KessaMainFrame::getRadialFrame() const
{
    return m_radialFrame;
}

void KessaMainFrame::setVtirVisible(bool vtirEnabled)
{
    QTabWidget *tabs = m_ui->viewTab;
    if (vtirEnabled) {
        // A second insertion of the same page would leave a stale tab behind.
        if (tabs->indexOf(m_vtirPage) < 0)
            tabs->insertTab(kVtirIndex, m_vtirPage, title(kVtirTitle));
        return;
    }
    for (int index = 0; index < tabs->count();) {
        // The index stays put after a removal, because the next tab has moved into its place.
        if (tabs->widget(index)->objectName() == kVtirName)
            tabs->removeTab(index);
        else
            ++index;
    }
    // removeTab neither deletes the page nor hands it back, so the frame takes it as its child
    // again.
    m_vtirPage->setParent(this);
    m_vtirPage->hide();
}
