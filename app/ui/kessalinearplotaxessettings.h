#ifndef KESSALINEARPLOTAXESSETTINGS_H
#define KESSALINEARPLOTAXESSETTINGS_H

#include <kessaplot.h>

#include <QDialog>

class QLineEdit;
class Ui_KessaAxesSettings;

// Sets the chart's axis ranges by hand or lets them scale automatically. A limit
// reaches the plot when its text is complete (Enter, leaving the field, OK); a
// refused text is said in the dialog and the last good limit stays. Cancel,
// Escape and closing the window restore both axes as shown; OK keeps them.
class KessaLinearPlotAxesSettings : public QDialog
{
    Q_OBJECT

public:
    KessaLinearPlotAxesSettings(KessaPlot *plot, QWidget *parent);
    ~KessaLinearPlotAxesSettings() override;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void currentIndexChanged(int index);
    void minEditingFinished();
    void maxEditingFinished();
    void autoScaleStateChanged(bool state);
    void plotScaleChanged();
    void okClicked();

private:
    KessaPlot::AxesSettings &selectedSettings();
    void showSettings(const KessaPlot::AxesSettings &settings);
    bool take(QLineEdit *edit, double KessaPlot::AxesSettings::*limit);
    void showRefusal(const QString &text);
    void apply();

    Ui_KessaAxesSettings *form;
    KessaPlot *plot;
    KessaPlot::AxesSettings currentX;
    KessaPlot::AxesSettings currentY;
    KessaPlot::AxesSettings savedX;
    KessaPlot::AxesSettings savedY;
};

#endif // KESSALINEARPLOTAXESSETTINGS_H
