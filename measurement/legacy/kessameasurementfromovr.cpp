/*
 * Runs the whole conversion in the constructor: first the descriptive parts, then the sensor
 * calibration, then the bar, raw and shape data, and last the evaluations, whose results go into
 * the details. The order matters: the calibration comes from the general info and is set before
 * the data conversions receive the sensor utilities, and the processors need bar data that is
 * already filled. RecordType picks commutator or slip-ring details, and the flag set with them
 * steers the last step.
 */
#include "kessameasurementfromovr.h"

#include "kessabardatafromovr.h"
#include "kessabartirprocessor.h"
#include "kessacommutatordetailsfromovr.h"
#include "kessageneralinfofromovr.h"
#include "kessalowpointprocessor.h"
#include "kessamachinedetailsfromovr.h"
#include "kessamaxbtbprocessor.h"
#include "kessaovrmeasurement.h"
#include "kessarawdatafromovr.h"
#include "kessashapedatafromovr.h"
#include "kessaslipringdetailsfromovr.h"
#include "kessauserdetailsfromovr.h"

#include <QLocale>

KessaMeasurementFromOVR::KessaMeasurementFromOVR(const KessaOVRMeasurement &recording)
{
    fileName = recording.DatasetID + QStringLiteral(" - ") + recording.RecordingName;

    generalInfo = KessaGeneralInfoFromOVR(recording);
    // Without the flag the serials and the calibration would never reach the file.
    hasGeneralInfo = true;
    userDetails = KessaUserDetailsFromOVR(recording);
    machineDetails = KessaMachineDetailsFromOVR(recording);

    // The importer sets RecordType to 0 or 1 only; here everything but 0 counts as a slip ring.
    if (recording.RecordType == 0) {
        commutatorDetails = KessaCommutatorDetailsFromOVR(recording);
        hasCommutatorDetails = true;
    } else {
        slipRingDetails = KessaSlipRingDetailsFromOVR(recording);
        hasSlipRingDetails = true;
    }

    const QSharedPointer<KessaSensorUtilsBase> utils = getSensorUtils();
    utils->setCalibrationData(generalInfo.sensorCalibrationData.ax, generalInfo.sensorCalibrationData.b);

    // Fill the objects the base made; copies of this measurement share them.
    *getBarData() = KessaBarDataFromOVR(utils, recording);
    *getRawData() = KessaRawDataFromOVR(utils, recording.BarSamples);
    *getShapeData() = KessaShapeDataFromOVR(utils, recording.BarSamples);

    date = convertDateTime(recording.TestTime);

    // All three evaluations run on the same bar data for both kinds of recording; the details
    // below keep just the two results that apply.
    KessaBarTirProcessor tir(getBarData());
    KessaLowpointProcessor lowPoint(getBarData());
    KessaMaxBTBProcessor maxBtb(getBarData());
    tir.process();
    lowPoint.process();
    maxBtb.process();

    if (hasCommutatorDetails) {
        commutatorDetails.tirItem = tir.getResult(0);
        commutatorDetails.mbtbItem = maxBtb.getResult(0);
    } else {
        slipRingDetails.tirItem = tir.getResult(0);
        slipRingDetails.lowPointItem = lowPoint.getResult(0);
        // The evaluations count segments; the ring's items count quarter segments.
        for (KessaInfoItem *item : {&slipRingDetails.tirItem, &slipRingDetails.lowPointItem}) {
            // An item of length 0 covers no segment, and its last index would fall before its
            // first. Position 10 with length 3 gives the segments 10 to 12.
            if (item->length > 0)
                KessaSlipRingDetails::placeOnSegments(*item, item->position, item->position + item->length - 1);
        }
    }
}

KessaMeasurementFromOVR::~KessaMeasurementFromOVR() = default;

QDateTime KessaMeasurementFromOVR::convertDateTime(QString text)
{
    // Legacy files write English month names; the C locale reads them on any machine.
    const QString compact = text.simplified().remove(QLatin1Char(' '));
    // The format has no blanks because they were all removed above: "5 Mar 2010 (1:02:03pm)" is
    // read as "5Mar2010(1:02:03pm)", so extra blanks in the file do no harm.
    return QLocale::c().toDateTime(compact, QStringLiteral("dMMMyyyy(h:mm:ssap)"));
}
