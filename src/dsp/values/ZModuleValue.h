#pragma once

#include <juce_core/juce_core.h>

// One parameter value of a module, held as a variant with the kind that says how it is written as
// text (0 integer, 1 boolean, 2 double, 3 text, 4 binary block), and the display fields a preset
// listing fills in and sorts by. The kinds that presets hold derive from it.
class ZModuleValue
{
public:
    ZModuleValue() = default;
    virtual ~ZModuleValue() = default;

    virtual bool ZloadXML(const juce::XmlElement& element) = 0;
    virtual bool ZloadXMLAttribute(const juce::XmlElement& element) = 0;
    // Writes the whole element; false at the first refused write.
    virtual bool ZsaveXML(juce::OutputStream& stream) = 0;
    virtual bool ZsaveXMLAttribute(juce::OutputStream& stream) = 0;
    // Takes the other value's kind and value.
    virtual void ZcopyFrom(const ZModuleValue& other);
    virtual const juce::var& ZgetVariant() const = 0;
    virtual int ZgetValueKind() const = 0;
    // Takes the variant, with the kind its type gives.
    virtual void ZsetVariant(const juce::var& newValue) = 0;
    virtual juce::int32 ZgetKey() = 0;
    virtual juce::int32 ZrecomputeKey() = 0;
    virtual void ZresetDescription() = 0;

    // The kind a variant's type gives: integers 0, boolean 1, double 2, text 3, anything else 4.
    static int zkindOfVariant(const juce::var& value);

    bool ZisDisplayFilled() const { return displayFilled; }
    const juce::String* ZgetGroupText() const { return groupText; }
    const juce::String* ZgetModuleName() const { return moduleName; }

protected:
    bool displayFilled = false;
    const juce::String* groupText = nullptr;  // owned by the listing's caller
    const juce::String* moduleName = nullptr; // owned by the module
    juce::var value = 0;
    int valueKind = 0;

    JUCE_DECLARE_NON_COPYABLE(ZModuleValue)
};
