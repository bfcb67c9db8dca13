/*
 * Fills the machine message, choosing for each optional field whether it is written at all.
 */
#include "kessapbmachinedetails.h"

#include "kessafiletext.h"

KessaPBMachineDetails::KessaPBMachineDetails(const KessaMachineDetails &value)
{
    set_name(KessaFileText::toFile(value.name));
    // A text that is flagged present is written even when empty, and a non-empty one even without
    // the flag.
    if (value.hasManufacturer || !value.manufacturer.isEmpty())
        set_manufacturer(KessaFileText::toFile(value.manufacturer));
    if (value.hasModel || !value.model.isEmpty())
        set_model(KessaFileText::toFile(value.model));
    // The record's own diameter wins; the held one stands in only when that is not flagged, and
    // with neither flag the field stays unset.
    if (value.hasDiameter)
        set_diameter(value.diameter);
    else if (value.hasHeldDiameter)
        set_diameter(value.heldDiameter);
    set_measureddiameter(value.measuredDiameter);
    if (value.hasFilterEnabled)
        set_filterenabled(value.filterEnabled);
}
