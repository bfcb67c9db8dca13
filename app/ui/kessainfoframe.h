#ifndef KESSAINFOFRAME_H
#define KESSAINFOFRAME_H

#include "kessalocaleunits.h"

#include <QFrame>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class FNLocaleUnits;
class KessaMeasurementWriterFactory;
class KessaPCMeasurement;
class KessaPlotMeasurement;
class KessaSelectedMeasurementsStore;
class QCheckBox;
class QLineEdit;

namespace Ui {
class KessaInfoFrame;
}

// The Info tab: the details, alarm settings and stored results of the current
// plotted measurement, with an editing mode that writes the details back into the
// measurement in memory and marks it changed.
class KessaInfoFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KessaInfoFrame(KessaMeasurementWriterFactory *writerFactory, QWidget *parent = nullptr);
    ~KessaInfoFrame() override;

    // Typed edits of a measurement no longer plotted are dropped without a question;
    // one about to leave the plot list is asked about first.
    void setPlotStore(KessaSelectedMeasurementsStore *store);
    // The plot list's row is set back to the shown measurement when its typed edits
    // were to be applied but Done refused them.
    void setPlotSelection(QItemSelectionModel *selection);
    // Asked before the window closes: typed, unapplied edits are applied (Yes),
    // dropped (No) or kept with the window open (Cancel, or a refused Yes: false).
    bool settleTypedEdits();

Q_SIGNALS:
    void showAlarms();

public Q_SLOTS:
    void setActiveMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void slotEditClicked();
    void slotCancelClicked();
    void slotUnitsChanged();
    void slotOtherAlarmsClicked();
    // "Save As" bound the measurement to another file: its name is shown anew.
    void measurementMoved(QSharedPointer<KessaPCMeasurement> measurement);

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The edited values, read and checked before any of them is written.
    struct Edits
    {
        unsigned int tirThreshold = 0;
        unsigned int mbtbThreshold = 0;
        unsigned int lowPointThreshold = 0;
        bool hasNrBars = false;
        unsigned int nrBars = 0;
        bool hasDiameter = false;
        double diameter = 0.0;
        // Typed or emptied: what the file held in its place goes.
        bool diameterChanged = false;
    };

    void showMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void shownMeasurementChanged();
    void showUnitNames();
    void showCommutatorDetails();
    void showSlipRingDetails();
    void showNoDetails();
    void showOtherAlarms();
    void showMachineDetails();
    void showRecordingDetails();
    void fitDateTime();
    void rememberShownTexts();

    void clearDisplay();
    void clearUserDetails();
    void clearAlarmSettings();
    void clearMachineDetails();
    void clearRecordingDetails();
    void clearResults();

    void setUserDetailsReadOnly(bool readOnly);
    void setAlarmSettingsReadOnly(bool readOnly);
    void setMachineDetailsReadOnly(bool readOnly);
    void setRecordingDetailsReadOnly(bool readOnly);
    void setEditMode(bool editing);
    void setAlarmFieldsEnabled();
    bool holdsNoCommutatorDetails() const;

    // False when the edits stay typed: Cancel, or Yes with a value Done refused.
    bool offerToApplyEdits(bool cancellable = false);
    bool settleTypedEditsOf(const QSharedPointer<KessaPlotMeasurement> &measurement);
    bool hasTypedEdits() const;
    bool isTyped(QLineEdit *field) const;
    bool isTyped(QCheckBox *box) const;
    QString typedRemark() const;
    void showOwnTab();
    void selectShownRow();
    bool finishEditing();
    bool applyEdits();
    bool checkNames();
    bool checkRecordingName();
    bool checkStorableTexts();
    bool readEdits(Edits &edits);
    bool readThreshold(QLineEdit *field, unsigned int stored, unsigned int &out);
    bool readNrBars(Edits &edits);
    bool readDiameter(Edits &edits);
    void writeEdits(const Edits &edits);
    void writeAlarms(const Edits &edits);
    void applyRecordingName();

    bool readText(QLineEdit *field, QString &out);
    bool readUInt(QLineEdit *field, unsigned int &out);
    bool readDouble(QLineEdit *field, double &out);
    void renameMeasurement(QString name);
    void showSaveError(QString text);
    FNLocaleUnits *shownUnits(int quantity) const;

    std::unique_ptr<Ui::KessaInfoFrame> ui;
    int viewingMode = 1;
    QSharedPointer<KessaPlotMeasurement> currentMeasurement;
    // Held for the provider's wiring only: edits stay in memory until the saver writes them.
    [[maybe_unused]] KessaMeasurementWriterFactory *writerFactory;
    // What each threshold, the nominal diameter and the recording name showed at the last
    // display: an untouched field keeps the stored value, which the rounded text cannot carry.
    QHash<QLineEdit *, QString> shownTexts;
    QHash<QCheckBox *, bool> shownChecks;
    QString shownRemark;
    // The units the fields were shown in: typed values are read in them even after a switch.
    KessaLocaleUnits::System shownSystem = KessaLocaleUnits::Metric;
    QMetaObject::Connection shownChanges;
    // The shown measurement changed while the tab was hidden: filled when shown.
    bool m_fillWhenShown = false;
    // The store and the selection may go before the frame does.
    QPointer<KessaSelectedMeasurementsStore> plotStore;
    QPointer<QItemSelectionModel> plotSelection;
};

#endif // KESSAINFOFRAME_H
