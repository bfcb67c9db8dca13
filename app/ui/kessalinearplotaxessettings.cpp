#include "kessalinearplotaxessettings.h"

#include "kessanumbertext.h"
#include "ui_kessalinearplotaxessettings.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const int kXAxisIndex = 1;

// Keeps what the user typed while it still means the value ("20.0" stays).
void showNumber(QLineEdit *edit, double value)
{
    double shown = 0.0;
    if (!(kessaReadNumber(edit->text(), &shown) && shown == value))
        edit->setText(kessaNumberText(value, 'g', 6));
    edit->setModified(false);
}

} // namespace

KessaLinearPlotAxesSettings::KessaLinearPlotAxesSettings(KessaPlot *plot, QWidget *parent)
    : QDialog(parent)
    , form(new Ui_KessaAxesSettings)
    , plot(plot)
{
    form->setupUi(this);
    setModal(true);
    form->lblRefused->hide();
    connect(form->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked,
            this, &KessaLinearPlotAxesSettings::okClicked);
    connect(form->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked,
            this, &KessaLinearPlotAxesSettings::reject);
    connect(form->edtMax, &QLineEdit::editingFinished, this, &KessaLinearPlotAxesSettings::maxEditingFinished);
    connect(form->edtMin, &QLineEdit::editingFinished, this, &KessaLinearPlotAxesSettings::minEditingFinished);
    connect(form->chkAutoscale, &QCheckBox::clicked, this, &KessaLinearPlotAxesSettings::autoScaleStateChanged);
    connect(form->cmbAxis, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &KessaLinearPlotAxesSettings::currentIndexChanged);
    connect(plot, &KessaPlot::sigScaleChanged, this, &KessaLinearPlotAxesSettings::plotScaleChanged);
    setSizeGripEnabled(false);
    // Fixed for the user, yet it grows by the refusal's line when one is shown.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// QDialog's destructor hides the dialog, and the field's focus leaving it would
// call this class, already destroyed.
KessaLinearPlotAxesSettings::~KessaLinearPlotAxesSettings()
{
    form->edtMin->disconnect(this);
    form->edtMax->disconnect(this);
    delete form;
}

// Escape and the title bar's close come here as Cancel does.
void KessaLinearPlotAxesSettings::reject()
{
    QDialog::reject();
    plot->setAxisSettings(savedX, savedY);
}

void KessaLinearPlotAxesSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    savedX = currentX = plot->getXAxisSettings();
    savedY = currentY = plot->getYAxisSettings();
    form->lblRefused->hide();
    plotScaleChanged();
}

// Enter in a field applies its text and leaves the dialog open, so that the chart
// can be tried; OK closes.
void KessaLinearPlotAxesSettings::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget *focus = focusWidget();
    if (enter && (focus == form->edtMin || focus == form->edtMax)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KessaLinearPlotAxesSettings::currentIndexChanged(int index)
{
    showSettings(index == kXAxisIndex ? currentX : currentY);
}

void KessaLinearPlotAxesSettings::minEditingFinished()
{
    take(form->edtMin, &KessaPlot::AxesSettings::minimum);
}

void KessaLinearPlotAxesSettings::maxEditingFinished()
{
    take(form->edtMax, &KessaPlot::AxesSettings::maximum);
}

// Applies the field's text as the limit when the user changed it. A hidden dialog
// takes nothing: the field's focus leaves it after Cancel has restored the axes.
bool KessaLinearPlotAxesSettings::take(QLineEdit *edit, double KessaPlot::AxesSettings::*limit)
{
    if (!isVisible() || !edit->isModified())
        return true;
    const QString text = edit->text();
    double value = 0.0;
    if (!kessaReadNumber(text, &value)) {
        showRefusal(tr("\"%1\" is not a number: the limit stays %2.")
                        .arg(text, kessaNumberText(selectedSettings().*limit, 'g', 6)));
        return false;
    }
    selectedSettings().*limit = value;
    edit->setModified(false);
    apply();
    return true;
}

void KessaLinearPlotAxesSettings::showRefusal(const QString &text)
{
    form->lblRefused->setText(text);
    form->lblRefused->show();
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

// The fields' texts count as typed: a refused one keeps the dialog open.
void KessaLinearPlotAxesSettings::okClicked()
{
    const bool minimum = take(form->edtMin, &KessaPlot::AxesSettings::minimum);
    const bool maximum = take(form->edtMax, &KessaPlot::AxesSettings::maximum);
    if (minimum && maximum)
        accept();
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
    form->lblRefused->hide();
    plot->setAxisSettings(currentX, currentY);
}
