#include "kessaimportovrfiledialog.h"
#include "kessainfoframe.h"
#include "kessalanguagemanager.h"
#include "kessalinearplotaxessettings.h"
#include "kessalocaleunits.h"
#include "kessamainframe.h"
#include "kessamainwindow.h"
#include "kessapcabout.h"
#include "kessapcactionprovider.h"
#include "kessapcalarmwidget.h"
#include "kessapccreatenewmeasurementdialog.h"
#include "kessapcdataprovider.h"
#include "kessapclinearplot.h"
#include "kessapclinethicknessdialog.h"
#include "kessapcplotmodedialog.h"
#include "kessapcpolarplot.h"
#include "kessapcprinterdialog.h"
#include "kessapcprinterpreviewdialog.h"
#include <kessapcsettingkeys.h>
#include "kessapcsettings.h"
#include "kessapcwidgetprovider.h"
#include "kessapolarplotaxessettings.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// What of a form's texts the user cannot read: a label cut at its edge or elided, a
// button narrower than its text, an input field squeezed below a usable width.
QStringList clippedTexts(QWidget *form)
{
    QStringList clipped;
    const auto name = [](QWidget *w, const QString &text) {
        return QStringLiteral("%1 \"%2\" (%3 px)").arg(w->objectName(), text).arg(w->width());
    };
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(form) || label->text().isEmpty())
            continue;
        const int width = label->contentsRect().width() - 2 * label->margin();
        const QString text = label->text();
        if (label->wordWrap() || Qt::mightBeRichText(text)) {
            // Wrapped or rich text needs its height at its width, and its longest word.
            if (label->heightForWidth(label->width()) > label->height() || label->minimumSizeHint().width() > label->width())
                clipped << name(label, text);
            continue;
        }
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (label->fontMetrics().horizontalAdvance(line) > width)
                clipped << name(label, line);
        }
    }
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(form) || button->text().isEmpty() || qobject_cast<QToolButton *>(button))
            continue;
        if (button->width() < button->sizeHint().width())
            clipped << name(button, button->text());
    }
    for (QWidget *field : form->findChildren<QWidget *>()) {
        if ((!qobject_cast<QComboBox *>(field) && !qobject_cast<QLineEdit *>(field)) || !field->isVisibleTo(form))
            continue;
        // Line edits inside a combo box or a spin box are that widget's.
        if (qobject_cast<QComboBox *>(field->parentWidget()) || field->objectName() == QLatin1String("qt_spinbox_lineedit"))
            continue;
        // A combo box shows its current item in full and elides only a longer one.
        const int least = qobject_cast<QLineEdit *>(field) ? qMax(30, field->minimumSizeHint().width()) : 30;
        if (field->width() < least)
            clipped << name(field, field->metaObject()->className());
    }
    return clipped;
}

// A shown label with a text but no room yet: its layout has not run since the text came.
bool hasLabelAwaitingLayout(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->isVisibleTo(form) && !label->text().isEmpty() && label->width() == 0)
            return true;
    }
    return false;
}

} // namespace

// Makes a form; the case deletes it unless the window or a provider owns it.
using Make = std::function<QWidget *(KessaMainWindow *window)>;
Q_DECLARE_METATYPE(Make)

// Every form of the program, in English and in German, at the size it opens with: no
// text of it is cut. The grabs are saved for a person to look at.
class tst_KessaFormLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void formShowsItsTexts_data();
    void formShowsItsTexts();
    void toolBarShowsEveryAction_data();
    void toolBarShowsEveryAction();
    void toolBarKeepsItsHeightOnEveryTab_data();
    void toolBarKeepsItsHeightOnEveryTab();
    void importDialogSaysSavedOnOnce_data();
    void importDialogSaysSavedOnOnce();

private:
    void install(const QString &language);
    QString grab(QWidget *form, const QString &name);

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_importDir;
    std::unique_ptr<KessaLanguageManager> m_language;
    std::unique_ptr<KessaMainWindow> m_window;
};

void tst_KessaFormLayout::initTestCase()
{
    Q_INIT_RESOURCE(kessa14pc);
    VolumeInfo::setTestVolumes({});
}

void tst_KessaFormLayout::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_importDir = std::make_unique<QTemporaryDir>();
    kessaWriteSetting(kImportDirKey, m_importDir->path());
}

void tst_KessaFormLayout::cleanup()
{
    m_window.reset();
    m_language.reset();
    m_settings.reset();
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

// Installs the language as start-up does, before any form is made.
void tst_KessaFormLayout::install(const QString &language)
{
    m_language = std::make_unique<KessaLanguageManager>();
    m_language->setTranslationDirectory(QCoreApplication::applicationDirPath());
    m_language->setFilePrefix(QStringLiteral("kessa14-pc"));
    QVERIFY(m_language->languages().contains(QStringLiteral("de")));
    if (language == QLatin1String("de"))
        m_language->selectLanguage(language);
}

QString tst_KessaFormLayout::grab(QWidget *form, const QString &name)
{
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return QStringLiteral("%1 not exposed").arg(name);
    QApplication::processEvents();
    // A text set while the form opens (the About form's update state) is laid out by
    // a posted request: on a busy machine the label is still 0 px wide at first.
    // A label that never gets its room is left to the clipping check.
    (void)QTest::qWaitFor([form] { return !hasLabelAwaitingLayout(form); });
    const QString file = QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png");
    kessaSaveScreenshot(form->grab().toImage(), file);
    return QString();
}

void tst_KessaFormLayout::formShowsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<Make>("make");
    QList<QPair<QString, Make>> forms;
    const auto add = [&forms](const QString &name, const Make &make) { forms.append(qMakePair(name, make)); };
    add(QStringLiteral("main window"), [](KessaMainWindow *w) { w->resize(1600, 1000); return w; });
    add(QStringLiteral("info frame"), [](KessaMainWindow *w) { return w->widgetProvider()->createInfoFrame(); });
    add(QStringLiteral("settings import folder"),
         [](KessaMainWindow *w) { return w->widgetProvider()->createSettingsDialog(nullptr); });
    add(QStringLiteral("settings units"),
         [](KessaMainWindow *w) {
             auto *d = w->widgetProvider()->createSettingsDialog(nullptr);
             d->findChild<QListWidget *>()->setCurrentRow(1);
             return d;
         });
    add(QStringLiteral("settings language"),
         [](KessaMainWindow *w) {
             auto *d = w->widgetProvider()->createSettingsDialog(nullptr);
             d->findChild<QListWidget *>()->setCurrentRow(2);
             return d;
         });
    add(QStringLiteral("new measurement"),
         [](KessaMainWindow *w) { return w->widgetProvider()->createNewMeasurementDialog(); });
    add(QStringLiteral("about"), [](KessaMainWindow *w) { return w->widgetProvider()->createAboutDialog(); });
    add(QStringLiteral("alarms"), [](KessaMainWindow *w) { return w->widgetProvider()->getAlarmWidget(); });
    add(QStringLiteral("line thickness"), [](KessaMainWindow *) { return new KessaPCLineThicknessDialog(nullptr); });
    add(QStringLiteral("plot mode"), [](KessaMainWindow *) { return new KessaPCPlotModeDialog(nullptr); });
    add(QStringLiteral("linear axis"),
         [](KessaMainWindow *w) {
             return w->widgetProvider()->getLinearPlot()->findChild<KessaLinearPlotAxesSettings *>();
         });
    add(QStringLiteral("polar axis"),
         [](KessaMainWindow *w) {
             return w->widgetProvider()->getPolarPlot()->findChild<KessaPolarPlotAxesSettings *>();
         });
    add(QStringLiteral("printer"),
         [](KessaMainWindow *w) {
             return new KessaPcPrinterDialog(w->dataProvider(), w->widgetProvider(),
                                             w->dataProvider()->getPlotListSelectionModel());
         });
    add(QStringLiteral("print preview"), [](KessaMainWindow *) { return new KessaPcPrinterPreviewDialog(nullptr); });
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        for (const bool imperial : {false, true}) {
            for (const auto &form : forms) {
                const QString row = form.first + QLatin1Char(' ') + language + (imperial ? " imperial" : " metric");
                QTest::newRow(qPrintable(row)) << language << imperial << form.second;
            }
        }
    }
}

void tst_KessaFormLayout::formShowsItsTexts()
{
    QFETCH(QString, language);
    QFETCH(bool, imperial);
    QFETCH(Make, make);
    install(language);
    kessaWriteSetting(kDefaultUnitsKey, imperial ? kImperialValue : kMetricValue);
    m_window = std::make_unique<KessaMainWindow>();
    QWidget *form = make(m_window.get());
    QVERIFY(form);
    std::unique_ptr<QWidget> owned;
    if (form != m_window.get() && !form->parent() && form != m_window->widgetProvider()->getAlarmWidget())
        owned.reset(form);
    const QString problem = grab(form, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList clipped = clippedTexts(form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void tst_KessaFormLayout::toolBarShowsEveryAction_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
}

// At 1600 pixels the toolbar holds every action itself, none behind its "»" button.
void tst_KessaFormLayout::toolBarShowsEveryAction()
{
    QFETCH(QString, language);
    install(language);
    m_window = std::make_unique<KessaMainWindow>();
    m_window->resize(1600, 1000);
    QVERIFY(grab(m_window.get(), QStringLiteral("toolbar ") + language).isEmpty());
    auto *toolBar = m_window->findChild<QToolBar *>();
    QVERIFY(toolBar);
    QStringList hidden;
    for (QAction *action : toolBar->actions()) {
        QWidget *button = toolBar->widgetForAction(action);
        if (action->isVisible() && !action->isSeparator() && (!button || !button->isVisible()))
            hidden << action->iconText();
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
    auto *extension = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(!extension || !extension->isVisible());
}

void tst_KessaFormLayout::toolBarKeepsItsHeightOnEveryTab_data()
{
    toolBarShowsEveryAction_data();
}

// The values tab shows one more action ("Remove row", in German on two lines): the
// toolbar keeps its height, so the window's content stays where it is.
void tst_KessaFormLayout::toolBarKeepsItsHeightOnEveryTab()
{
    QFETCH(QString, language);
    install(language);
    m_window = std::make_unique<KessaMainWindow>();
    m_window->resize(1600, 1000);
    QVERIFY(grab(m_window.get(), QStringLiteral("toolbar height ") + language).isEmpty());
    auto *toolBar = m_window->findChild<QToolBar *>();
    QVERIFY(toolBar);
    QAction *removeRow = m_window->actionProvider()->getRemoveValuesRowAction();
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    QVERIFY(!removeRow->isVisible());
    const QSize first = toolBar->sizeHint();
    bool shownOnOneTab = false;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // The toolbar's layout has taken the action in or out.
        QTRY_COMPARE(toolBar->sizeHint().width() > first.width(), removeRow->isVisible());
        shownOnOneTab = shownOnOneTab || removeRow->isVisible();
        QVERIFY2(toolBar->sizeHint().height() == first.height(),
                 qPrintable(QStringLiteral("%1: %2 px, %3 px on the first tab")
                                .arg(tabs->tabText(i)).arg(toolBar->sizeHint().height()).arg(first.height())));
    }
    QVERIFY(shownOnOneTab);
}

void tst_KessaFormLayout::importDialogSaysSavedOnOnce_data()
{
    toolBarShowsEveryAction_data();
}

// The legacy file's own line begins with "Saved on:"; the form labels it already.
void tst_KessaFormLayout::importDialogSaysSavedOnOnce()
{
    QFETCH(QString, language);
    install(language);
    m_window = std::make_unique<KessaMainWindow>();
    QString savedOn;
    QString problem = QStringLiteral("not shown");
    QStringList clipped;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *import = qobject_cast<KessaImportOvrFileDialog *>(dialog);
        if (!import)
            return;
        problem = grab(import, QStringLiteral("import ") + language);
        clipped = clippedTexts(import);
        savedOn = import->findChild<QLabel *>(QStringLiteral("lblSavedOn_value"))->text();
        import->reject();
    });
    KessaImportOvrFileDialog dialog(kessaTestData(QStringLiteral("measurement/legacy/commutator_um_peak.ovr")),
                                    m_window->widgetProvider(), nullptr);
    dialog.exec();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(savedOn, QStringLiteral("12/03/2010 10:15"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

KESSA_TEST_MAIN(tst_KessaFormLayout)
#include "tst_kessaformlayout.moc"
