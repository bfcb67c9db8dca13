#include "kessalinearplotaxessettings.h"

#include "kessaaxistext.h"
#include "ui_kessalinearplotaxessettings.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const int kXAxisIndex = 1;

// Keeps what the user typed while it still means the value: rewritten, "20.0"
// would become "20" under the cursor and the next key would make it 205.
void showNumber(QLineEdit *edit, double value)
{
    double shown = 0.0;
    if (kessaReadAxisNumber(edit->text(), &shown) && shown == value)
        return;
    edit->setText(QString::number(value, 'g', 6));
}

} // namespace

KessaLinearPlotAxesSettings::KessaLinearPlotAxesSettings(KessaPlot *plot, QWidget *parent)
    : QDialog(parent)
    , form(new Ui_KessaAxesSettings)
    , plot(plot)
{
    form->setupUi(this);
    setModal(true);
    connect(form->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked,
            this, &KessaLinearPlotAxesSettings::okClicked);
    connect(form->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked,
            this, &KessaLinearPlotAxesSettings::cancelClicked);
    connect(form->edtMax, &QLineEdit::textEdited, this, &KessaLinearPlotAxesSettings::maxTextChanged);
    connect(form->edtMin, &QLineEdit::textEdited, this, &KessaLinearPlotAxesSettings::minTextChanged);
    connect(form->chkAutoscale, &QCheckBox::clicked, this, &KessaLinearPlotAxesSettings::autoScaleStateChanged);
    connect(form->cmbAxis, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &KessaLinearPlotAxesSettings::currentIndexChanged);
    connect(plot, &KessaPlot::sigScaleChanged, this, &KessaLinearPlotAxesSettings::plotScaleChanged);
    setSizeGripEnabled(false);
}

KessaLinearPlotAxesSettings::~KessaLinearPlotAxesSettings()
{
    delete form;
}

void KessaLinearPlotAxesSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    savedX = currentX = plot->getXAxisSettings();
    savedY = currentY = plot->getYAxisSettings();
    plotScaleChanged();
    setFixedSize(size());
}

void KessaLinearPlotAxesSettings::currentIndexChanged(int index)
{
    showSettings(index == kXAxisIndex ? currentX : currentY);
}

void KessaLinearPlotAxesSettings::minTextChanged(QString text)
{
    double value = 0.0;
    if (!kessaReadAxisNumber(text, &value))
        return;
    selectedSettings().minimum = value;
    apply();
}

void KessaLinearPlotAxesSettings::maxTextChanged(QString text)
{
    double value = 0.0;
    if (!kessaReadAxisNumber(text, &value))
        return;
    selectedSettings().maximum = value;
    apply();
}

void KessaLinearPlotAxesSettings::autoScaleStateChanged(bool state)
{
    selectedSettings().autoscale = state;
    apply();
}

void KessaLinearPlotAxesSettings::plotScaleChanged()
{
    currentX = plot->getXAxisSettings();
    currentY = plot->getYAxisSettings();
    showSettings(selectedSettings());
}

void KessaLinearPlotAxesSettings::okClicked()
{
    close();
}

void KessaLinearPlotAxesSettings::cancelClicked()
{
    plot->setAxisSettings(savedX, savedY);
    close();
}

KessaPlot::AxesSettings &KessaLinearPlotAxesSettings::selectedSettings()
{
    return form->cmbAxis->currentIndex() == kXAxisIndex ? currentX : currentY;
}

void KessaLinearPlotAxesSettings::showSettings(const KessaPlot::AxesSettings &settings)
{
    form->chkAutoscale->setChecked(settings.autoscale);
    form->edtMax->setEnabled(!settings.autoscale);
    form->edtMin->setEnabled(!settings.autoscale);
    showNumber(form->edtMax, settings.maximum);
    showNumber(form->edtMin, settings.minimum);
}

void KessaLinearPlotAxesSettings::apply()
{
    plot->setAxisSettings(currentX, currentY);
}
