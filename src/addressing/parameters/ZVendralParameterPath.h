#pragma once

#include <juce_core/juce_core.h>

// The control record of a third-family parameter (instance, module, control name, handle, mask,
// offset) and its 32-bit control hash, with lookup maps from a computed hash back to the parts.
class ZVendralParameterPath
{
public:
    ZVendralParameterPath();
    ~ZVendralParameterPath();

    // Always true. HANDLE and MASK are read in their written "0x%08x" form as well as in decimal.
    bool ZloadXMLAttribute(const juce::XmlElement& element);
    // INST, MOD, CTL_NAME, HANDLE, MASK, OFFSET.
    bool ZsaveXMLAttribute(juce::OutputStream& out) const;
    // The six parts; neither the maps nor the hash.
    void ZcopyFrom(const ZVendralParameterPath& other);
    bool ZisEqual(const ZVendralParameterPath& other) const;

    // The 32-bit text hash of "instance/module/control/handle/mask/offset", stored and entered in
    // the lookup maps.
    juce::int32 ZcomputeControlHash();
    juce::int32 ZgetControlHash();

    // The parts a computed hash stands for; empty or 0 for a hash not computed here.
    juce::String ZlookUpModule(juce::int32 hash) const { return modules[hash]; }
    juce::String ZlookUpControlName(juce::int32 hash) const { return controlNames[hash]; }
    juce::int32 ZlookUpHandle(juce::int32 hash) const { return handles[hash]; }
    juce::int32 ZlookUpMask(juce::int32 hash) const { return masks[hash]; }
    juce::uint8 ZlookUpOffset(juce::int32 hash) const { return offsets[hash]; }

    juce::uint8 instance = 0;
    juce::String module;
    juce::String controlName;
    juce::int32 handle = 0;
    juce::int32 mask = 0;
    juce::uint8 offset = 0;
    juce::int32 controlHash = -1;

private:
    static constexpr int slotCount = 101;

    juce::HashMap<juce::int32, juce::String> modules{slotCount};
    juce::HashMap<juce::int32, juce::String> controlNames{slotCount};
    juce::HashMap<juce::int32, juce::int32> handles{slotCount};
    juce::HashMap<juce::int32, juce::int32> masks{slotCount};
    juce::HashMap<juce::int32, juce::uint8> offsets{slotCount};

    JUCE_DECLARE_NON_COPYABLE(ZVendralParameterPath)
};
