#ifndef KESSAPOLARPLOTAXESSETTINGS_H
#define KESSAPOLARPLOTAXESSETTINGS_H

#include <QDialog>

class KessaPolarPlot;
class Ui_KessaPolarPlotAxesSettings;

// Sets the radial chart's scale by hand or automatically, and its number of
// scale lines. Changes reach the plot at once; Cancel restores the scale and its
// automatic scaling as shown, not the number of lines.
class KessaPolarPlotAxesSettings : public QDialog
{
    Q_OBJECT

public:
    KessaPolarPlotAxesSettings(KessaPolarPlot *plot, QWidget *parent);
    ~KessaPolarPlotAxesSettings() override;

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void okClicked();
    void cancelClicked();
    void scaleTextChanged(QString text);
    void autoScaleStateChanged(bool checked);
    void slotSpinnerScaleLinesChanged(int i);

private:
    void readPlot();
    void showValues();
    void applyTo(double autoScale, double scale);

    Ui_KessaPolarPlotAxesSettings *form;
    KessaPolarPlot *plot;
    double autoScale = 0.0;  // 0 = off, any other value = on
    double savedAutoScale = 0.0;
    double scale = 0.0;
    double savedScale = 0.0;
};

#endif // KESSAPOLARPLOTAXESSETTINGS_H
