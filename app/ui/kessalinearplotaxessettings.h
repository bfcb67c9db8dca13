#ifndef KESSALINEARPLOTAXESSETTINGS_H
#define KESSALINEARPLOTAXESSETTINGS_H

#include <kessaplot.h>

#include <QDialog>

class Ui_KessaAxesSettings;

// Sets the chart's axis ranges by hand or lets them scale automatically. Every
// accepted edit reaches the plot at once; Cancel restores both axes as shown.
class KessaLinearPlotAxesSettings : public QDialog
{
    Q_OBJECT

public:
    KessaLinearPlotAxesSettings(KessaPlot *plot, QWidget *parent);
    ~KessaLinearPlotAxesSettings() override;

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void currentIndexChanged(int index);
    void minTextChanged(QString text);
    void maxTextChanged(QString text);
    void autoScaleStateChanged(bool state);
    void plotScaleChanged();
    void okClicked();
    void cancelClicked();

private:
    KessaPlot::AxesSettings &selectedSettings();
    void showSettings(const KessaPlot::AxesSettings &settings);
    void apply();

    Ui_KessaAxesSettings *form;
    KessaPlot *plot;
    KessaPlot::AxesSettings currentX;
    KessaPlot::AxesSettings currentY;
    KessaPlot::AxesSettings savedX;
    KessaPlot::AxesSettings savedY;
};

#endif // KESSALINEARPLOTAXESSETTINGS_H
