#pragma once

#include "project/ZNamedContainer.h"
#include "ui/can/ZCANBusController.h"

// The CAN panel pages of a main-family DSP device: one per wall controller on its CAN bus, each on
// its own bus id 0 to 15.
class ZCANControllerContainer : public ZNamedContainer, public ZCANBusController
{
public:
    static constexpr int canPageObjectID = 130024;
    static constexpr int pageEditorID = 220019;
    static constexpr int busIDCount = 16;
    static constexpr int noFreeBusID = 99;

    ZCANControllerContainer();

    // Panel type 1 and one page editor per CAN page, in child order; always true.
    bool ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType, juce::Array<ZBaseObject*>& editors);
    ZBaseObject* ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child) override;
    // Pages are made only with ZcreateSpecificChild: null, logged.
    ZBaseObject* ZcreateDefaultChild() override;
    // A page read from the built-in panel resourceName, named and on busID, added; null (logged)
    // for a bus id above 15 or a page that cannot be built or read.
    ZBaseObject* ZcreateSpecificChild(const juce::String& resourceName, const juce::String& name, juce::uint8 busID);
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;

    bool ZisCANBusIDFree(int busID) const override { return ZBaseContainer::ZisCANBusIDFree(busID); }
    int ZgetFreeBusID() const override;
    juce::String ZgetUniqueChildName(const juce::String& name) const override
    {
        return ZBaseContainer::ZgetUniqueChildName(name);
    }

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;
};
