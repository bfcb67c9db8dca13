/*
 * Passes a MachineDetails message through the inherited setters; an absent manufacturer, model,
 * diameter or filter setting skips its setter.
 */
#include "kessamachinedetailsfrompb.h"

#include "kessafiletext.h"
#include "kessa14fileformat.pb.h"

KessaMachineDetailsFromPB::KessaMachineDetailsFromPB(const Kessa14FileFormat::MachineDetails &message)
{
    setName(KessaFileText::fromFile(message.name()));
    if (message.has_manufacturer())
        setManufacturer(KessaFileText::fromFile(message.manufacturer()));
    // Set after the setter, so that the message's own presence has the last word.
    hasManufacturer = message.has_manufacturer();
    if (message.has_model())
        setModel(KessaFileText::fromFile(message.model()));
    hasModel = message.has_model();
    if (message.has_diameter()) {
        setDiameter(message.diameter());
        // When the setter leaves hasDiameter false, the stored number is kept in heldDiameter
        // instead of being lost.
        hasHeldDiameter = !hasDiameter;
        heldDiameter = hasHeldDiameter ? message.diameter() : 0.0;
    }
    setMeasuredDiameter(message.measureddiameter());
    if (message.has_filterenabled())
        setFilterEnabled(message.filterenabled());
}
