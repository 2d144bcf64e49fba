#pragma once

#include "addressing/properties/ZObjectProperty.h"

#include <array>

// The property sheet of the current selection: one slot per property number the program knows.
// The property display clears it, lets every selected object fill the slots of its properties,
// then shows the slots that are set. Message thread only.
class ZObjectPropertyTable
{
public:
    static constexpr int numberOfSlots = 213;

    ZObjectPropertyTable();

    // Clears the several-objects mark and resets every slot.
    void ZclearAll();

    // Stores a value in a slot (1 in flag marks the property read-only for the display). A slot
    // that already holds a value keeps it and only notes whether the new one agrees. A number
    // outside the table is ignored.
    void ZsetProperty(int slotNumber, bool flag, const juce::var& value);

    // The slot of that number; numbers outside the table give a spare, always empty slot.
    ZObjectProperty& ZgetProperty(int slotNumber);
    bool ZhasValue(int slotNumber) const;

    bool ZhasSeveralObjects() const { return severalObjects; }

private:
    bool severalObjects = false;
    std::array<ZObjectProperty, numberOfSlots> slots;
    ZObjectProperty outsideSlot;
};
