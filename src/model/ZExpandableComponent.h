#pragma once

#include "model/ZSizableComponent.h"

// A sizable item whose inputs, outputs or frequencies can be extended: dynamic maxima, a
// per-channel layout and the names shown for each dynamic channel.
class ZExpandableComponent : public ZSizableComponent
{
public:
    // Dynamic names are stored for indexes 0 to 256.
    static constexpr int dynamicNameCount = 257;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    virtual void ZcloneDynamicDisplayNames(ZBaseObject* target);
    virtual void ZclearDynamicDisplayNames();

    // Replaces the dynamic names, marks the component as having them and tells its views.
    void ZsetDynamicDisplayNames(const juce::StringArray& names);

    bool ZhasDynamicNames() const { return hasDynamicNames; }
    const juce::StringArray& ZgetDynamicDisplayNames() const { return dynamicDisplayNames; }
    bool ZisPerInput() const { return perInput; }
    bool ZisPerOutput() const { return perOutput; }
    bool ZisPerFrequency() const { return perFrequency; }
    bool ZisPerCard() const { return perCard; }
    // Set on a copy made by expanding an item; never stored or cloned.
    bool ZisExpansionCopy() const { return expansionCopy != 0; }
    void ZsetExpansionCopy() { expansionCopy = 1; }
    int ZgetDynamicMaxOffset() const { return dynamicMaxOffset; }
    bool ZisDynamicInputMax() const { return dynamicInputMax; }
    bool ZisDynamicOutputMax() const { return dynamicOutputMax; }
    bool ZisDynamicFrequencyMax() const { return dynamicFrequencyMax; }
    bool ZisDynamicInputLabel() const { return dynamicInputLabel; }
    bool ZisDynamicOutputLabel() const { return dynamicOutputLabel; }
    bool ZisVerticalChannels() const { return verticalChannels; }
    int ZgetMultiXOffset() const { return multiXOffset; }
    int ZgetMultiYOffset() const { return multiYOffset; }

protected:
    bool hasDynamicNames = false;
    juce::StringArray dynamicDisplayNames;
    bool perInput = false;
    bool perOutput = false;
    bool perFrequency = false;
    bool perCard = false;
    int expansionCopy = 0;
    int dynamicMaxOffset = 0;
    bool dynamicInputMax = false;
    bool dynamicOutputMax = false;
    bool dynamicFrequencyMax = false;
    bool dynamicInputLabel = false;
    bool dynamicOutputLabel = false;
    bool verticalChannels = false;
    int multiXOffset = 0;
    int multiYOffset = 0;
};
