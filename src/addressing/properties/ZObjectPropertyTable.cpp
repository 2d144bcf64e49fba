/*
 * Maps slot numbers onto a fixed array of property slots and rejects numbers outside 0 to
 * numberOfSlots - 1. It raises the several-objects mark once any slot is set twice.
 */
#include "addressing/properties/ZObjectPropertyTable.h"

namespace
{
bool isSlotNumber(int slotNumber)
{
    return slotNumber >= 0 && slotNumber < ZObjectPropertyTable::numberOfSlots;
}
} // namespace

ZObjectPropertyTable::ZObjectPropertyTable()
{
    for (int i = 0; i < numberOfSlots; ++i)
    {
        slots[static_cast<size_t>(i)].ZsetSlotNumber(i);
        // Each slot starts reset, so its flags and limits match the state ZclearAll restores.
        slots[static_cast<size_t>(i)].ZreSet();
    }
    outsideSlot.ZsetSlotNumber(-1);
}

void ZObjectPropertyTable::ZclearAll()
{
    severalObjects = false;
    for (auto& slot : slots)
        slot.ZreSet();
}

void ZObjectPropertyTable::ZsetProperty(int slotNumber, bool flag, const juce::var& value)
{
    if (!isSlotNumber(slotNumber))
        return;

    // ZsetValue returns true once a slot has received a second value, and that marks the whole
    // table as showing several objects.
    if (slots[static_cast<size_t>(slotNumber)].ZsetValue(flag, value))
        severalObjects = true;
}

ZObjectProperty& ZObjectPropertyTable::ZgetProperty(int slotNumber)
{
    if (!isSlotNumber(slotNumber))
    {
        // Callers may write into what they get; hand out a slot that means nothing.
        outsideSlot.ZreSet();
        return outsideSlot;
    }
    return slots[static_cast<size_t>(slotNumber)];
}

bool ZObjectPropertyTable::ZhasValue(int slotNumber) const
{
    return isSlotNumber(slotNumber) && slots[static_cast<size_t>(slotNumber)].ZhasValue();
}
