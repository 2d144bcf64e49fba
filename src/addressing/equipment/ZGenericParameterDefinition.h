#pragma once

#include <juce_core/juce_core.h>

// The definition of one key or device parameter of a user-defined protocol or a Lua driver: its
// id, data-type code (TypedValueCodes.h), name and default text. Protocol descriptions and driver
// definitions keep lists of them, written under the element names they choose.
class ZGenericParameterDefinition
{
public:
    // Reads ID (default -1), PARAM_ID_D_TYPE (0), NAME and DEFAULT; returns the id read.
    int ZloadXML(const juce::XmlElement& element);
    // "\n<name ID=.. PARAM_ID_D_TYPE=.. NAME=.. DEFAULT=..></name>"; false at the first refused write.
    bool ZsaveXML(juce::OutputStream& out, const juce::String& elementName) const;
    // Copies all four fields; nothing for null.
    void ZcopyTo(ZGenericParameterDefinition* other) const;

    int id = -1;
    int dataType = 0;
    juce::String name;
    juce::String defaultText;
};
