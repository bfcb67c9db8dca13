#ifndef KESSAMEASUREMENT_H
#define KESSAMEASUREMENT_H

#include "kessawidgets_export.h"
#include "kessaalarm.h"
#include "kessabardata.h"
#include "kessacommutatordetails.h"
#include "kessaerrordata.h"
#include "kessageneralinfo.h"
#include "kessamachinedetails.h"
#include "kessarawdata.h"
#include "kessasensorutilsbase.h"
#include "kessashapedata.h"
#include "kessaslipringdetails.h"
#include "kessatriggerdata.h"
#include "kessauserdetails.h"
#include "kessavtirdata.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QString>

// One recording of the measurement box in memory. Copies share the seven data
// objects (the data series and the sensor conversions) and copy everything else.
class KESSAWIDGETS_EXPORT KessaMeasurement
{
public:
    // KessaSensorUtilsBase::segmentSize().
    static const double s_segmentSize;
    // Diameter of the sensor's measuring roller in millimetres.
    static const double s_rollerDiameter;

    KessaMeasurement() = default;
    KessaMeasurement(const KessaMeasurement &) = default;
    KessaMeasurement &operator=(const KessaMeasurement &) = default;
    virtual ~KessaMeasurement() = default;

    virtual QSharedPointer<KessaRawData> getRawData() const { return rawData; }
    virtual QSharedPointer<KessaShapeData> getShapeData() const { return shapeData; }
    virtual QSharedPointer<KessaBarData> getBarData() const { return barData; }
    virtual QSharedPointer<KessaTriggerData> getTriggerData() const { return triggerData; }
    virtual QSharedPointer<KessaErrorData> getErrorData() const { return errorData; }
    virtual QSharedPointer<KessaSensorUtilsBase> getSensorUtils() const { return sensorUtils; }
    virtual QSharedPointer<KessaVTIRData> getVtirData() const { return vtirData; }

    // Compares contents, never the identity of the shared objects. File name and
    // path, the presence flags and the general info's calibration do not take part.
    bool operator==(const KessaMeasurement &other) const
    {
        double ax = 0.0, b = 0.0, otherAx = 0.0, otherB = 0.0;
        getSensorUtils()->getCalibrationData(ax, b);
        other.getSensorUtils()->getCalibrationData(otherAx, otherB);

        const KessaGeneralInfo &gi = generalInfo;
        const KessaGeneralInfo &ogi = other.generalInfo;
        return userDetails.company == other.userDetails.company
            && userDetails.operatorName == other.userDetails.operatorName
            && gi.boxSerial == ogi.boxSerial && gi.sensorSerial == ogi.sensorSerial
            && gi.sensorMileage == ogi.sensorMileage && gi.boxSwVersion == ogi.boxSwVersion
            && gi.sensorRollerDiameter == ogi.sensorRollerDiameter
            && machineDetails == other.machineDetails
            && commutatorDetails == other.commutatorDetails
            && slipRingDetails == other.slipRingDetails
            && maxSpeedAlarm == other.maxSpeedAlarm && startOffset == other.startOffset
            && sensorSettled == other.sensorSettled && date == other.date
            && *getRawData() == *other.getRawData() && *getShapeData() == *other.getShapeData()
            && *getBarData() == *other.getBarData()
            && *getTriggerData() == *other.getTriggerData()
            && *getErrorData() == *other.getErrorData()
            && *getVtirData() == *other.getVtirData() && ax == otherAx && b == otherB
            && remark == other.remark && maxSpeed == other.maxSpeed;
    }
    bool operator!=(const KessaMeasurement &other) const { return !(*this == other); }

    QString fileName;
    QString filePath;
    // The format version of the file it was read from, written back as read; 0
    // for a measurement made here. Like the name, no part of the contents.
    unsigned int fileVersion = 0;
    KessaUserDetails userDetails;
    KessaGeneralInfo generalInfo;
    bool hasGeneralInfo = false;
    KessaMachineDetails machineDetails;
    KessaCommutatorDetails commutatorDetails;
    KessaSlipRingDetails slipRingDetails;
    KessaAlarm maxSpeedAlarm;
    bool hasCommutatorDetails = false;
    bool hasSlipRingDetails = false;
    int startOffset = 0;
    bool sensorSettled = false;
    QDateTime date;
    // The date's text as the file held it: written back while the date is the one it
    // reads as, so that a text no parser understands ("0") survives a save.
    QString dateText;
    // Created in this order by every constructor; never null.
    QSharedPointer<KessaRawData> rawData = QSharedPointer<KessaRawData>::create();
    QSharedPointer<KessaShapeData> shapeData = QSharedPointer<KessaShapeData>::create();
    QSharedPointer<KessaBarData> barData = QSharedPointer<KessaBarData>::create();
    QSharedPointer<KessaTriggerData> triggerData = QSharedPointer<KessaTriggerData>::create();
    QSharedPointer<KessaErrorData> errorData = QSharedPointer<KessaErrorData>::create();
    QSharedPointer<KessaSensorUtilsBase> sensorUtils =
        QSharedPointer<KessaSensorUtilsBase>::create();
    QSharedPointer<KessaVTIRData> vtirData = QSharedPointer<KessaVTIRData>::create();
    QString remark;
    unsigned int maxSpeed = 0;
    bool hasMaxSpeed = false;
    // Whether the file held a remark, an empty one too: written back as read.
    bool hasRemark = false;
    // Parts that a measurement made here always writes and a file may lack: the
    // reader marks those it lacked, which a save then leaves out while they hold
    // nothing. A part the file held empty is written back empty.
    bool rawDataAbsent = false;
    bool shapeDataAbsent = false;
    bool barDataAbsent = false;
    bool triggerDataAbsent = false;
    bool errorDataAbsent = false;
    bool vtirDataAbsent = false;
};

#endif // KESSAMEASUREMENT_H
