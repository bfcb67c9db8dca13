#include "kessapolarplotaxessettings.h"

#include "kessanumbertext.h"
#include "ui_kessapolarplotaxessettings.h"

#include <kessapolarplot.h>

#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

namespace {

// Beyond this the zero ring lies so far out (eight scales from the pole) that the
// profile's heights no longer show as rings: the plot draws a single circle.
constexpr double kMaxRadiusScale = 1e6;

bool drawableScale(double scale)
{
    return scale > 0.0 && scale <= kMaxRadiusScale;
}

} // namespace

KessaPolarPlotAxesSettings::KessaPolarPlotAxesSettings(KessaPolarPlot *plot, QWidget *parent)
    : QDialog(parent)
    , form(new Ui_KessaPolarPlotAxesSettings)
    , plot(plot)
{
    form->setupUi(this);
    setModal(true);
    form->lblRefused->hide();
    connect(form->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked,
            this, &KessaPolarPlotAxesSettings::okClicked);
    connect(form->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked,
            this, &KessaPolarPlotAxesSettings::reject);
    connect(form->edtMax, &QLineEdit::editingFinished, this, &KessaPolarPlotAxesSettings::scaleEditingFinished);
    connect(form->chkAutoscale, &QCheckBox::clicked, this, &KessaPolarPlotAxesSettings::autoScaleStateChanged);
    connect(form->spnNumberOfScaleLines, QOverload<int>::of(&QSpinBox::valueChanged),
            this, &KessaPolarPlotAxesSettings::slotSpinnerScaleLinesChanged);
    setSizeGripEnabled(false);
    // Fixed for the user, yet it grows by the refusal's line when one is shown.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// QDialog's destructor hides the dialog, and the field's focus leaving it would
// call this class, already destroyed.
KessaPolarPlotAxesSettings::~KessaPolarPlotAxesSettings()
{
    form->edtMax->disconnect(this);
    delete form;
}

void KessaPolarPlotAxesSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    readPlot();
    savedScale = scale;
    savedAutoScale = autoScale;
    form->lblRefused->hide();
    showValues();
}

// Enter in the field applies its text and leaves the dialog open, so that the
// chart can be tried; OK closes.
void KessaPolarPlotAxesSettings::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == form->edtMax) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The field's text counts as typed: a refused one keeps the dialog open.
void KessaPolarPlotAxesSettings::okClicked()
{
    if (takeScale())
        accept();
}

// Escape and the title bar's close come here as Cancel does.
void KessaPolarPlotAxesSettings::reject()
{
    QDialog::reject();
    applyTo(savedAutoScale, savedScale);
}

void KessaPolarPlotAxesSettings::scaleEditingFinished()
{
    takeScale();
}

// Applies the typed scale when the user changed the text. A hidden dialog takes
// nothing: the field's focus leaves it after Cancel has restored the scale.
bool KessaPolarPlotAxesSettings::takeScale()
{
    QLineEdit *edit = form->edtMax;
    if (!isVisible() || !edit->isModified())
        return true;
    const QString text = edit->text();
    double typed = 0.0;
    if (!kessaReadNumber(text, &typed)) {
        showRefusal(tr("The radial scale \"%1\" is not a number.").arg(text));
        return false;
    }
    if (!drawableScale(typed)) {
        showRefusal(tr("The radial scale must be greater than 0 and at most %1.")
                        .arg(kessaNumberText(kMaxRadiusScale, 'f', 0)));
        return false;
    }
    form->lblRefused->hide();
    edit->setModified(false);
    scale = typed;
    autoScale = 0.0;  // a typed scale switches automatic scaling off
    applyTo(autoScale, scale);
    return true;
}

void KessaPolarPlotAxesSettings::showRefusal(const QString &text)
{
    form->lblRefused->setText(text);
    form->lblRefused->show();
}

void KessaPolarPlotAxesSettings::autoScaleStateChanged(bool checked)
{
    autoScale = checked ? 1.0 : 0.0;
    form->lblRefused->hide();
    applyTo(autoScale, scale);
    readPlot();
    showValues();
}

void KessaPolarPlotAxesSettings::slotSpinnerScaleLinesChanged(int i)
{
    plot->setNumberOfScaleLines(i);
}

void KessaPolarPlotAxesSettings::readPlot()
{
    scale = plot->getRadiusScale();
    autoScale = plot->getAutoScaleScaleStep() ? 1.0 : 0.0;
}

void KessaPolarPlotAxesSettings::showValues()
{
    form->edtMax->setText(kessaNumberText(scale, 'f', 2));
    form->chkAutoscale->setChecked(autoScale != 0.0);
}

void KessaPolarPlotAxesSettings::applyTo(double autoScaleState, double radiusScale)
{
    plot->setAutoScaleScaleStep(autoScaleState != 0.0);
    if (autoScaleState == 0.0)
        plot->setRadiusScale(radiusScale);
    else
        plot->autoScaleScaleStep();
}
