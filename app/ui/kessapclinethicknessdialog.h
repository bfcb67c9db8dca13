#ifndef KESSAPCLINETHICKNESSDIALOG_H
#define KESSAPCLINETHICKNESSDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class KessaPcLineThicknessDialog;
}

// Sets the pen width of the plotted curves. Every change is announced at once so the
// plots preview it; OK stores it, Cancel announces the stored width again.
class KessaPCLineThicknessDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KessaPCLineThicknessDialog(QWidget *parent = nullptr);
    ~KessaPCLineThicknessDialog() override;

Q_SIGNALS:
    void graphLineThicknessChanged(int lineThickness);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void save();
    void loadSettings();

private:
    std::unique_ptr<Ui::KessaPcLineThicknessDialog> m_ui;
};

#endif // KESSAPCLINETHICKNESSDIALOG_H
