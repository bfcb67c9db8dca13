/*
 * Passes each change of the spin box on as graphLineThicknessChanged(), while QSettings changes
 * only in save(). Reloading the stored width goes through the same spin box, so undoing a preview
 * needs no signal of its own.
 */
#include "kessapclinethicknessdialog.h"

#include <kessapcsettingkeys.h>
#include "ui_kessapclinethicknessdialog.h"

#include <QSettings>

KessaPCLineThicknessDialog::KessaPCLineThicknessDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::KessaPcLineThicknessDialog)
{
    m_ui->setupUi(this);
    // Set before the connection below, so a value moved into the range is not announced.
    m_ui->inputLineThickness->setRange(kMinGraphLineThickness, kMaxGraphLineThickness);
    connect(m_ui->inputLineThickness, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &KessaPCLineThicknessDialog::graphLineThicknessChanged);
    connect(this, &QDialog::accepted, this, &KessaPCLineThicknessDialog::save);
    connect(this, &QDialog::rejected, this, &KessaPCLineThicknessDialog::loadSettings);
}

KessaPCLineThicknessDialog::~KessaPCLineThicknessDialog() = default;

void KessaPCLineThicknessDialog::showEvent(QShowEvent *event)
{
    loadSettings();
    QDialog::showEvent(event);
}

void KessaPCLineThicknessDialog::save()
{
    QSettings settings;
    settings.setValue(kGraphLineThicknessKey, m_ui->inputLineThickness->value());
    settings.sync();
    loadSettings();
}

void KessaPCLineThicknessDialog::loadSettings()
{
    // The spin box signals only when its value differs: cancelling an unchanged width announces
    // nothing.
    m_ui->inputLineThickness->setValue(kessaStoredLineThickness());
}
