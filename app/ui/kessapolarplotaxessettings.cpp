#include "kessapolarplotaxessettings.h"

#include "kessaaxistext.h"
#include "kessapolarplot.h"
#include "ui_kessapolarplotaxessettings.h"

#include <QPushButton>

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

void KessaPolarPlotAxesSettings::okClicked()
{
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
    if (!kessaReadAxisNumber(text, &value))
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
