#pragma once

#include <juce_core/juce_core.h>

// Which DSP module of which unit a parameter belongs to: the unit's physical id, its device number
// in the design, the module number and the module name. Read from the short attribute form or,
// when MOD_DEF_NAME is present, the long one; always written in the short form.
class ZDSPModuleReference
{
public:
    ZDSPModuleReference();
    ~ZDSPModuleReference();

    // Always true; missing numbers read as 0, a missing name as empty.
    bool ZloadXMLAttribute(const juce::XmlElement& element);
    // MN always, MID, DEVICE_PHYSICAL_ID and DEVICE_PERM_ID only when not 0.
    bool ZsaveXMLAttribute(juce::OutputStream& out) const;
    // Both names non-empty and equal, and the three numbers equal.
    bool ZisEqual(const ZDSPModuleReference& other) const;
    void ZcopyFrom(const ZDSPModuleReference& other);

    // Whether an element carries the long attribute form.
    static bool ZisLongForm(const juce::XmlElement& element);

    juce::int64 physicalDeviceID = 0;
    juce::uint16 deviceID = 0;
    juce::uint16 moduleID = 0;
    juce::String moduleName;

private:
    JUCE_DECLARE_NON_COPYABLE(ZDSPModuleReference)
};
