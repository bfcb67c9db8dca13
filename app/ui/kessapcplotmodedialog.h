#ifndef KESSAPCPLOTMODEDIALOG_H
#define KESSAPCPLOTMODEDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class KessaPCPlotModeDialog;
}

// Offers peak and shape mode as two radio buttons. The plot mode actions do the
// switching; the dialog reads and writes nothing.
class KessaPCPlotModeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KessaPCPlotModeDialog(QWidget *parent = nullptr);
    ~KessaPCPlotModeDialog() override;

private:
    std::unique_ptr<Ui::KessaPCPlotModeDialog> m_ui;
};

#endif // KESSAPCPLOTMODEDIALOG_H
