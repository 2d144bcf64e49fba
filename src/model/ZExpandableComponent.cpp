/*
 * Holds the layout state of an item that is repeated per input, per output, per frequency or per
 * card: per-channel flags, the dynamic maximum and label flags, offsets, the channel direction,
 * and an optional list of dynamic display names. Initializing resets it all, and cloning copies it
 * after the sizable base has cloned. Loading and saving move it through attributes of the element.
 * Saving writes only values that differ from the defaults, so an absent attribute reads back as
 * the default. The name list can also be copied, cleared or replaced on its own, and only
 * replacing it triggers a change update.
 */
#include "model/ZExpandableComponent.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"

namespace
{
// The name at index 2 is stored under DYN_NAME_PREFIX followed by "2".
juce::String dynamicNameAttribute(int index)
{
    return ZModelXml::DYN_NAME_PREFIX + juce::String(index);
}
} // namespace

void ZExpandableComponent::ZobjectInitialize()
{
    hasDynamicNames = false;
    dynamicDisplayNames.clear();
    perInput = false;
    perOutput = false;
    perFrequency = false;
    perCard = false;
    expansionCopy = 0;
    dynamicMaxOffset = 0;
    dynamicInputMax = false;
    dynamicOutputMax = false;
    dynamicFrequencyMax = false;
    dynamicInputLabel = false;
    dynamicOutputLabel = false;
    verticalChannels = false;
    multiXOffset = 0;
    multiYOffset = 0;
    // The own fields are reset before the sizable base initializes.
    ZSizableComponent::ZobjectInitialize();
}

void ZExpandableComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZSizableComponent::ZobjectClone(target, option);

    // Null when the target is not expandable; the target then keeps only the sizable base's copy.
    auto* expandable = zcloneTargetAs<ZExpandableComponent>(target, "ZExpandableComponent::ZobjectClone");
    if (expandable == nullptr)
        return;
    expandable->hasDynamicNames = hasDynamicNames;
    expandable->dynamicDisplayNames = dynamicDisplayNames;
    expandable->perInput = perInput;
    expandable->perOutput = perOutput;
    expandable->perFrequency = perFrequency;
    expandable->perCard = perCard;
    expandable->dynamicMaxOffset = dynamicMaxOffset;
    expandable->dynamicInputMax = dynamicInputMax;
    expandable->dynamicOutputMax = dynamicOutputMax;
    expandable->dynamicFrequencyMax = dynamicFrequencyMax;
    expandable->dynamicInputLabel = dynamicInputLabel;
    expandable->dynamicOutputLabel = dynamicOutputLabel;
    expandable->verticalChannels = verticalChannels;
    expandable->multiXOffset = multiXOffset;
    expandable->multiYOffset = multiYOffset;
}

bool ZExpandableComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // The base attributes load first, and a failure there stops the read.
    if (!ZSizableComponent::ZloadXMLAttribute(element))
        return false;

    // Absent offsets read 0, which matches saving, where zero offsets are left out.
    dynamicMaxOffset = element.getIntAttribute(ZModelXml::DYN_MAX_OFFSET.name, 0);
    multiXOffset = element.getIntAttribute(ZModelXml::MULTI_X_OFFSET.name, 0);
    multiYOffset = element.getIntAttribute(ZModelXml::MULTI_Y_OFFSET.name, 0);
    dynamicInputMax = zreadXMLFlag(element, ZModelXml::DYN_INPUT_MAX);
    dynamicOutputMax = zreadXMLFlag(element, ZModelXml::DYN_OUTPUT_MAX);
    dynamicFrequencyMax = zreadXMLFlag(element, ZModelXml::DYN_FREQ_MAX);
    dynamicInputLabel = zreadXMLFlag(element, ZModelXml::DYN_INPUT_LABEL);
    dynamicOutputLabel = zreadXMLFlag(element, ZModelXml::DYN_OUTPUT_LABEL);
    hasDynamicNames = zreadXMLFlag(element, ZModelXml::HAS_DYN_NAME);
    perInput = zreadXMLFlag(element, ZModelXml::PER_INPUT);
    perOutput = zreadXMLFlag(element, ZModelXml::PER_OUTPUT);
    perFrequency = zreadXMLFlag(element, ZModelXml::PER_FREQUENCY);
    perCard = zreadXMLFlag(element, ZModelXml::PER_CARD);
    // Only the exact vertical value gives true; an absent or horizontal attribute gives false.
    verticalChannels = element.getStringAttribute(ZModelXml::CHANNEL_DIRECTION.name) == ZModelXml::VERTICAL_VALUE;

    // When the flag is not set, the names already held are left as they are.
    if (hasDynamicNames)
    {
        // Read into an empty list: reading an element again must not pile the names up.
        dynamicDisplayNames.clear();
        // Always adds dynamicNameCount entries. A missing attribute reads as an empty string, so
        // every name keeps its index.
        for (int i = 0; i < dynamicNameCount; ++i)
            dynamicDisplayNames.add(element.getStringAttribute(dynamicNameAttribute(i)));
    }
    return true;
}

bool ZExpandableComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZSizableComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;

    if (dynamicMaxOffset != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::DYN_MAX_OFFSET, dynamicMaxOffset))
        return false;

    // Only set flags are written, so a cleared flag is absent in the file and loads back as false.
    const std::pair<const ZXmlAttribute&, bool> flags[] = {
        {ZModelXml::DYN_INPUT_MAX, dynamicInputMax},
        {ZModelXml::DYN_OUTPUT_MAX, dynamicOutputMax},
        {ZModelXml::DYN_FREQ_MAX, dynamicFrequencyMax},
        {ZModelXml::DYN_INPUT_LABEL, dynamicInputLabel},
        {ZModelXml::DYN_OUTPUT_LABEL, dynamicOutputLabel},
        {ZModelXml::HAS_DYN_NAME, hasDynamicNames},
        {ZModelXml::PER_INPUT, perInput},
        {ZModelXml::PER_OUTPUT, perOutput},
        {ZModelXml::PER_FREQUENCY, perFrequency},
        {ZModelXml::PER_CARD, perCard},
    };
    for (const auto& [attribute, isSet] : flags)
        if (isSet && !zwriteXMLFlagAttribute(stream, attribute))
            return false;

    // The direction is stored only when one of the per-channel flags is set. Otherwise it is
    // absent, and a vertical setting reads back as false.
    if ((perInput || perOutput || perFrequency) &&
        !zwriteXMLAttribute(stream, ZModelXml::CHANNEL_DIRECTION,
                            verticalChannels ? ZModelXml::VERTICAL_VALUE : ZModelXml::HORIZONTAL_VALUE))
        return false;
    if (multiXOffset != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::MULTI_X_OFFSET, multiXOffset))
        return false;
    if (multiYOffset != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::MULTI_Y_OFFSET, multiYOffset))
        return false;

    if (hasDynamicNames)
    {
        // At most dynamicNameCount names are written, even if the list is longer. Empty names are
        // skipped but keep their index in the attribute name, so loading puts each name back at
        // its position.
        for (int i = 0; i < dynamicNameCount && i < dynamicDisplayNames.size(); ++i)
        {
            const auto& name = dynamicDisplayNames[i];
            if (name.isNotEmpty() && !zwriteXMLTextAttribute(stream, dynamicNameAttribute(i), name))
                return false;
        }
    }
    return true;
}

// Copies only the name list and its flag, not the other layout fields, and triggers no change
// update.
void ZExpandableComponent::ZcloneDynamicDisplayNames(ZBaseObject* target)
{
    auto* expandable = zcloneTargetAs<ZExpandableComponent>(target, "ZExpandableComponent::ZcloneDynamicDisplayNames");
    if (expandable == nullptr)
        return;
    expandable->hasDynamicNames = hasDynamicNames;
    expandable->dynamicDisplayNames = dynamicDisplayNames;
}

void ZExpandableComponent::ZclearDynamicDisplayNames()
{
    hasDynamicNames = false;
    dynamicDisplayNames.clear();
    // Also gives back the array's spare storage.
    dynamicDisplayNames.minimiseStorageOverheads();
}

// The list may have any length, but only the first dynamicNameCount names are saved. The change
// update comes after both fields are set.
void ZExpandableComponent::ZsetDynamicDisplayNames(const juce::StringArray& names)
{
    hasDynamicNames = true;
    dynamicDisplayNames = names;
    ztriggerChangeUpdate();
}
