#pragma once

#include "model/ZModuleConnectivityComponent.h"
#include "project/ZSystemComponentServices.h"

// A box of the system view for equipment the system does not control (loudspeakers, amplifiers,
// sources, Dante virtual devices, switches, other makers' models), built from an entry of the
// system component catalogue. Its points come from that entry, cables attach to them; it is listed
// in the bill of materials with its maker and model and drawn with its picture.
class ZSystemComponent : public ZModuleConnectivityComponent, public ZSystemComponentServices
{
public:
    // Bit 0 of the component flags marks a system component (a DSP module sets bit 1).
    static constexpr juce::uint32 systemComponentFlag = 1;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override;

    juce::uint32 ZgetComponentFlags() const { return componentFlags; }
    // The definition's IMAGE; empty without a system component definition.
    juce::String ZgetPictureName() const;

private:
    juce::uint32 componentFlags = 0;
};
