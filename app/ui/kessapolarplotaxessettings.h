#ifndef KESSAPOLARPLOTAXESSETTINGS_H
#define KESSAPOLARPLOTAXESSETTINGS_H

#include <QDialog>

class KessaPolarPlot;
class Ui_KessaPolarPlotAxesSettings;

// Sets the radial chart's scale by hand or automatically, and its number of
// scale lines. A typed scale reaches the plot when its text is complete (Enter,
// leaving the field, OK); a refused text is said in the dialog and the last good
// scale stays. Cancel, Escape and closing the window restore the scale and its
// automatic scaling as shown, not the number of lines; OK keeps them.
class KessaPolarPlotAxesSettings : public QDialog
{
    Q_OBJECT

public:
    KessaPolarPlotAxesSettings(KessaPolarPlot *plot, QWidget *parent);
    ~KessaPolarPlotAxesSettings() override;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void okClicked();
    void scaleEditingFinished();
    void autoScaleStateChanged(bool checked);
    void slotSpinnerScaleLinesChanged(int i);

private:
    bool takeScale();
    void showRefusal(const QString &text);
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
