#include "kessapolarplotaxessettings.h"

#include "kessaaxistext.h"
#include "kessanumbertext.h"
#include "ui_kessapolarplotaxessettings.h"

#include <kessapolarplot.h>

#include <kessapcmessagebox.h>

#include <QMessageBox>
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
    connect(form->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked,
            this, &KessaPolarPlotAxesSettings::okClicked);
    connect(form->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked,
            this, &KessaPolarPlotAxesSettings::cancelClicked);
    connect(form->edtMax, &QLineEdit::textEdited, this, &KessaPolarPlotAxesSettings::scaleTextChanged);
    connect(form->chkAutoscale, &QCheckBox::clicked, this, &KessaPolarPlotAxesSettings::autoScaleStateChanged);
    connect(form->spnNumberOfScaleLines, QOverload<int>::of(&QSpinBox::valueChanged),
            this, &KessaPolarPlotAxesSettings::slotSpinnerScaleLinesChanged);
    setSizeGripEnabled(false);
}

KessaPolarPlotAxesSettings::~KessaPolarPlotAxesSettings()
{
    delete form;
}

void KessaPolarPlotAxesSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    readPlot();
    savedScale = scale;
    savedAutoScale = autoScale;
    showValues();
    setFixedSize(size());
}

// The edit rule left the last good scale on the plot; the user still sees the
// refused text, so say why it was not taken instead of closing over it.
void KessaPolarPlotAxesSettings::okClicked()
{
    double typed = 0.0;
    const QString text = form->edtMax->text();
    if (!kessaReadNumber(text, &typed)) {
        kessaMessageBox(QMessageBox::Warning, windowTitle(),
                        tr("The radial scale \"%1\" is not a number.").arg(text), QMessageBox::Ok, this);
        return;
    }
    if (!drawableScale(typed)) {
        kessaMessageBox(QMessageBox::Warning, windowTitle(),
                        tr("The radial scale must be greater than 0 and at most %1.")
                            .arg(QString::number(kMaxRadiusScale, 'f', 0)),
                        QMessageBox::Ok, this);
        return;
    }
    close();
}

void KessaPolarPlotAxesSettings::cancelClicked()
{
    applyTo(savedAutoScale, savedScale);
    close();
}

void KessaPolarPlotAxesSettings::scaleTextChanged(QString text)
{
    double value = 0.0;
    // A scale of 0 or below, or too large to draw, is not applied: the plot keeps
    // the last good one while the user goes on typing ("0" on the way to "0.5").
    if (!kessaReadAxisNumber(text, &value) || !drawableScale(value))
        return;
    scale = value;
    autoScale = 0.0;  // a typed scale switches automatic scaling off
    applyTo(autoScale, scale);
}

void KessaPolarPlotAxesSettings::autoScaleStateChanged(bool checked)
{
    autoScale = checked ? 1.0 : 0.0;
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
    form->edtMax->setText(QString::number(scale, 'f', 2));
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
