/*
 * Declares the owner of the application's actions and the getters that lend them out. Two lists
 * own the groups and the actions, while a named pointer per action gives its getter direct access.
 * Everything is created by the constructor, so a getter can be used as soon as the provider
 * exists, and its pointer is good for as long as the provider lives.
 */
#ifndef KESSAPCACTIONPROVIDER_H
#define KESSAPCACTIONPROVIDER_H

#include <QCoreApplication>
#include <QObject>

#include <memory>
#include <vector>

class QAction;
class QActionGroup;

// The one registry of the user actions: each is made once, with its text, icon
// and icon text, and shared through a getter. Enabling and connecting them is
// left to others.
class KessaPCActionProvider : private QObject
{
    // Gives the class its own static tr, with the class name as translation context. There is no
    // Q_OBJECT here, so without this line tr would be QObject's and look the texts up under that
    // name.
    Q_DECLARE_TR_FUNCTIONS(KessaPCActionProvider)

public:
    KessaPCActionProvider();
    ~KessaPCActionProvider() override;

    QAction *getCleanBoxAction() const;
    QAction *getCreateNewMeasurementAction() const;
    QAction *getSettingsAction() const;
    QAction *getAddDatasetAction() const;
    QAction *getRemoveDatasetAction() const;
    QAction *getPlotMeasurementAction() const;
    QAction *getRemoveMeasurementAction() const;
    QAction *getDeleteMeasurementFileAction() const;
    QAction *getPeakModeAction() const;
    QAction *getShapeModeAction() const;
    QAction *getNextDataPointAction() const;
    QAction *getPreviousDataPointAction() const;
    QAction *getRotateClockwiseAction() const;
    QAction *getRotateCounterClockwiseAction() const;
    QAction *getFlipDataAction() const;
    QAction *getResetRotationAction() const;
    QAction *getAlignHighestAction() const;
    QAction *getAlignLowestAction() const;
    QAction *getCopyToClipboardAction() const;
    QAction *getCopyValuesAction() const;
    QAction *getCopyVtirValuesAction() const;
    QAction *getCopyPlotAction() const;
    QAction *getCopyRadialPlotAction() const;
    QAction *getImperialAction() const;
    QAction *getMetricAction() const;
    QAction *getPrintReportAction() const;
    QAction *getDownloadFromBoxAction() const;
    QAction *getUploadToBoxAction() const;
    QAction *getShowAlarmsAction() const;
    QAction *getSaveAction() const;
    QAction *getSaveAsAction() const;
    QAction *getSaveCopyAction() const;
    QAction *getSetAxisAction() const;
    QAction *getSetLineThicknessAction() const;
    QAction *getRemoveValuesRowAction() const;

private:
    // A null icon means no icon; an empty iconText leaves the toolbar text to Qt.
    QAction *make(const char *icon, const QString &text, const QString &iconText = QString());
    void makeModeActions();
    void makeUnitActions();
    QActionGroup *makeGroup();

    // Made without parents, as the actions are shared by every window; the
    // provider lives as long as the program and releases them last, actions
    // before their groups.
    std::vector<std::unique_ptr<QActionGroup>> m_groups;
    // Declared after m_groups on purpose: members are destroyed in reverse order, so the actions
    // go first. Swapping the two declarations would turn that round.
    std::vector<std::unique_ptr<QAction>> m_actions;
    // From here on, non-owning pointers into m_actions. They have no initial value here; the
    // constructor and its two helpers assign each of them, and a new action needs the same, or its
    // getter would return an indeterminate pointer.
    QAction *m_cleanBox;
    QAction *m_createNewMeasurement;
    QAction *m_settings;
    QAction *m_addDataset;
    QAction *m_removeDataset;
    QAction *m_plotMeasurement;
    QAction *m_removeMeasurement;
    QAction *m_deleteMeasurementFile;
    QAction *m_peakMode;
    QAction *m_shapeMode;
    QAction *m_nextDataPoint;
    QAction *m_previousDataPoint;
    QAction *m_rotateClockwise;
    QAction *m_rotateCounterClockwise;
    QAction *m_flipData;
    QAction *m_resetRotation;
    QAction *m_alignHighest;
    QAction *m_alignLowest;
    QAction *m_copyToClipboard;
    QAction *m_copyValues;
    QAction *m_copyVtirValues;
    QAction *m_copyPlot;
    QAction *m_copyRadialPlot;
    QAction *m_imperial;
    QAction *m_metric;
    QAction *m_printReport;
    QAction *m_downloadFromBox;
    QAction *m_uploadToBox;
    QAction *m_showAlarms;
    QAction *m_save;
    QAction *m_saveAs;
    QAction *m_saveCopy;
    QAction *m_setAxis;
    QAction *m_setLineThickness;
    QAction *m_removeValuesRow;
};

#endif // KESSAPCACTIONPROVIDER_H
