/*
 * Gives every DSP schematic module its frequency count, validity flag, optional third-party
 * control list and module listeners, layered on the compilable component. Initialization, cloning
 * and XML load and save each call the compilable base first and then handle these fields. On save,
 * the list is written inside the module's COMPONENT element after the base's output. The band
 * count is set to match the frequency count wherever that count changes.
 */
#include "dsp/modules/ZDSPModuleComponent.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/compile/ModuleIOBuffers.h"
#include "dsp/compile/ZCompilableIO.h"
#include "dsp/modules/ZDSP3rdPartyControlList.h"
#include "dsp/modules/ZDSPComponentEditingAttributes.h"
#include "dsp/modules/ZThirdPartyControlEntry.h"
#include "dsp/records/ZDSPOstrel3rdPartyControlConfig.h"
#include "dsp/records/ZDSPQuenta3rdPartyControlConfig.h"
#include "addressing/properties/ZObjectPropertyTable.h"
#include "foundation/ids/ZUniqueName.h"
#include "localisation/TextTables.h"
#include "dsp/values/DSPModuleXmlNames.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelNameConstants.h"
#include "model/ModelXmlWriting.h"

#include <algorithm>
#include <iterator>

namespace
{
// The object ids that zisSpecialCardModuleID looks up with a linear search; their order does not
// matter.
constexpr int inputCardModuleIDs[] = {0xFFE3, 0xFFE5, 0xFFE7, 0xFFE9, 0xFFEB, 0xFFF1, 0xFFF3, 0xFFF5, 0xFFF7};

// The three point types whose buffers come from the compile's pools; every buffer method below
// rejects any other type with a log entry and never reaches a pool.
bool isPoolPointType(int pointType)
{
    return pointType == 0 || pointType == 1 || pointType == 6;
}
} // namespace

ZDSPModuleComponent::ZDSPModuleComponent() = default;

ZDSPModuleComponent::~ZDSPModuleComponent()
{
    // Every module kind deletes its presets itself.
    for (int n = 0; n < presetCount; ++n)
        ZdeletePreset(n);
}

// Clears validity, frequencies and any third-party list before the base initializes. The starting
// count is then the first frequency choice of a multi-frequency definition. Without such a
// definition, or with no choices, the count and band count stay 0.
void ZDSPModuleComponent::ZobjectInitialize()
{
    valid = true;
    frequencyCount = 0;
    thirdPartyList.reset();
    ZCompilableComponent::ZobjectInitialize();
    zsetPointTags(zDSPModulePointCodesIn, zDSPModulePointCodesOut, zDSPModulePointCodesInOut, 9);
    if (auto* definition = ZgetDSPModuleDefinition();
        definition != nullptr && definition->ZisMultiFrequency() && !definition->ZgetFrequencyChoices().isEmpty())
        frequencyCount = definition->ZgetFrequencyChoices()[0];
    ZsetBandCount(frequencyCount);
}

void ZDSPModuleComponent::ZobjectClone(ZBaseObject* target, int option)
{
    // The base is cloned first; a target that is not a DSP module returns here with only the base
    // fields copied.
    ZCompilableComponent::ZobjectClone(target, option);
    auto* module = zcloneTargetAs<ZDSPModuleComponent>(target, "ZDSPModuleComponent::ZobjectClone");
    if (module == nullptr)
        return;
    module->valid = valid;
    module->frequencyCount = frequencyCount;
    // The target's old list is dropped first, so a source without a list, or a failed creation,
    // leaves the target with none.
    module->thirdPartyList.reset();
    if (thirdPartyList == nullptr)
        return;
    std::unique_ptr<ZBaseObject> object(ZcreateObject(ZDSP3rdPartyControlList::objectIDValue, module));
    if (auto* list = dynamic_cast<ZDSP3rdPartyControlList*>(object.get()))
    {
        // The guard hands the object to the target only after the cast succeeds, and deletes an
        // object of any other type; the copy into the list happens once the target owns it.
        object.release();
        module->thirdPartyList.reset(list);
        thirdPartyList->ZobjectClone(list, option);
    }
}

bool ZDSPModuleComponent::ZloadXML(const juce::XmlElement& element)
{
    if (!ZCompilableComponent::ZloadXML(element))
        return false;
    // A missing list element still succeeds, and the module keeps any list it already holds.
    auto* child = element.getChildByName(ZDSP3rdPartyControlList::elementTag);
    if (child == nullptr)
        return true;
    std::unique_ptr<ZBaseObject> object(ZcreateObject(ZDSP3rdPartyControlList::objectIDValue, this));
    auto* list = dynamic_cast<ZDSP3rdPartyControlList*>(object.get());
    // On a failed creation or load, the guard deletes the new object and any existing list stays;
    // only a fully loaded list replaces it.
    if (list == nullptr || !list->ZloadXML(*child))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPModuleComponent->ZloadXML: Error loading 3rd Party Config data!");
        return false;
    }
    object.release();
    thirdPartyList.reset(list);
    return true;
}

bool ZDSPModuleComponent::ZgetThirdPartyControlName(juce::int32 key, juce::String& name) const
{
    auto* entry = thirdPartyList != nullptr ? thirdPartyList->ZfindEntry(key) : nullptr;
    name = entry != nullptr ? entry->ZgetName() : juce::String();
    return entry != nullptr;
}

bool ZDSPModuleComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZCompilableComponent::ZloadXMLAttribute(element))
        return false;
    // A missing NUM_FRQ loads as 0 frequencies, and the band count follows at once.
    frequencyCount = element.getIntAttribute(ZDSPXml::NUM_FRQ.name, 0);
    ZsetBandCount(frequencyCount);
    // Only the exact text TRUE marks the module invalid; any other value, or none, leaves it
    // valid.
    valid = element.getStringAttribute(ZDSPXml::INVALID.name) != "TRUE";
    return true;
}

bool ZDSPModuleComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // NUM_FRQ is always written, even when it is 0, while INVALID appears only for an invalid
    // module, matching the load defaults; subclass attributes go last.
    if (!ZCompilableComponent::ZsaveXMLAttribute(stream, context1, context2) ||
        !zwriteXMLIntAttribute(stream, ZDSPXml::NUM_FRQ, frequencyCount))
        return false;
    if (!valid && !zwriteXMLAttribute(stream, ZDSPXml::INVALID, "TRUE"))
        return false;
    return zsaveCompilableAttributes(stream);
}

bool ZDSPModuleComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // The base output sits between the opening text and the list. Any failed write returns false
    // at once, leaving the stream partly written.
    if (!zwriteXMLText(stream, "\n<COMPONENT") ||
        !ZCompilableComponent::ZsaveXML(stream, withDependents, context1, context2))
        return false;
    if (thirdPartyList != nullptr && !thirdPartyList->ZsaveXML(stream, withDependents, context1, context2))
        return false;
    return zwriteXMLText(stream, "\n</COMPONENT>");
}

juce::String ZDSPModuleComponent::ZgetDefinitionName() const
{
    auto* definition = ZgetDSPModuleDefinition();
    return definition != nullptr ? definition->ZgetName() : juce::String();
}

ZBaseObject* ZDSPModuleComponent::ZobtainEditingAttributes()
{
    // Created on first request; if creation yields null, the next call tries again.
    if (editingAttributes == nullptr)
        editingAttributes.reset(ZcreateObject(ZDSPComponentEditingAttributes::objectIDValue, this));
    return editingAttributes.get();
}

juce::uint16 ZDSPModuleComponent::ZgetNextIOBuffer(int pointType, juce::uint16& highestAudio,
                                                   juce::uint16& highestLogic)
{
    if (!isPoolPointType(pointType))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPModuleComponent::ZgetNextIOBuffer: Invalid point type!");
        return 0;
    }
    // This helper receives the highest-buffer counters itself, whereas the empty-buffer methods
    // below raise them once the id is known.
    return zgetNextModuleIOBuffer("ZDSPModuleComponent::ZgetNextIOBuffer", pointType, highestAudio, highestLogic);
}

juce::uint16 ZDSPModuleComponent::ZgetEmptyOutputIOBuffer(int pointType, juce::uint16& highestAudio,
                                                          juce::uint16& highestLogic)
{
    if (!isPoolPointType(pointType))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPModuleComponent::ZgetEmptyOutputIOBuffer: Invalid point type!");
        return 0;
    }
    // False asks the helper for an output buffer; the input variant passes true. The returned id
    // then lifts the matching highest counter.
    const auto id = zgetEmptyModuleIOBuffer("ZDSPModuleComponent::ZgetEmptyOutputIOBuffer", pointType, false);
    zraiseHighestIOBuffer(pointType, id, highestAudio, highestLogic);
    return id;
}

juce::uint16 ZDSPModuleComponent::ZgetEmptyInputIOBuffer(int pointType, juce::uint16& highestAudio,
                                                         juce::uint16& highestLogic)
{
    if (!isPoolPointType(pointType))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPModuleComponent::ZgetEmptyInputIOBuffer: Invalid point type!");
        return 0;
    }
    const auto id = zgetEmptyModuleIOBuffer("ZDSPModuleComponent::ZgetEmptyInputIOBuffer", pointType, true);
    zraiseHighestIOBuffer(pointType, id, highestAudio, highestLogic);
    return id;
}

void ZDSPModuleComponent::ZreleaseIOBuffer(int pointType, juce::uint16 id)
{
    if (!isPoolPointType(pointType))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPModuleComponent::ZreleaseIOBuffer: Invalid point type!");
        return;
    }
    zreleaseModuleIOBuffer("ZDSPModuleComponent::ZreleaseIOBuffer", pointType, id);
}

int ZDSPModuleComponent::ZgetSignalSourceState() const
{
    auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr)
        return 99;
    return definition->ZisSignalSource() ? 1 : 0;
}

void ZDSPModuleComponent::ZsetInputPointLabel(int index, const juce::String& text)
{
    // The index is checked against the point count before the fetch, and a null point is skipped
    // silently.
    if (index >= 0 && index < ZgetNumInputPoints())
        if (auto* point = ZgetInputPoint(index))
            point->ZsetUserLabel(text);
}

void ZDSPModuleComponent::ZsetOutputPointLabel(int index, const juce::String& text)
{
    if (index >= 0 && index < ZgetNumOutputPoints())
        if (auto* point = ZgetOutputPoint(index))
            point->ZsetUserLabel(text);
}

bool ZDSPModuleComponent::zisSpecialCardModuleID(int objectID)
{
    return std::find(std::begin(inputCardModuleIDs), std::end(inputCardModuleIDs), objectID) !=
           std::end(inputCardModuleIDs);
}

void ZDSPModuleComponent::ZaddModuleListener(ZModuleComponentListener* listener)
{
    // Null is ignored and each listener is held once, so removing the first match removes it
    // entirely.
    if (listener != nullptr)
        moduleListeners.addIfNotAlreadyThere(listener);
}

void ZDSPModuleComponent::ZremoveModuleListener(ZModuleComponentListener* listener)
{
    moduleListeners.removeFirstMatchingValue(listener);
}

bool ZDSPModuleComponent::ZhasModuleListener(const ZModuleComponentListener* listener) const
{
    return moduleListeners.contains(const_cast<ZModuleComponentListener*>(listener));
}

int ZDSPModuleComponent::ZgetThirdPartyCapacity() const
{
    // DSP type 0 takes the Ostrel record capacity, and every other type the Quenta one.
    return ZgetDSPType() == 0 ? ZDSPOstrel3rdPartyControlConfig::maxEntries
                              : ZDSPQuenta3rdPartyControlConfig::maxEntries;
}

bool ZDSPModuleComponent::ZsetThirdPartyControl(juce::int32 key, const juce::String& name, ZUniqueName& names,
                                                int& count)
{
    // The list is made on first use with its family's limit; if creation fails, false returns with
    // nothing changed.
    if (thirdPartyList == nullptr)
    {
        std::unique_ptr<ZBaseObject> object(ZcreateObject(ZDSP3rdPartyControlList::objectIDValue, this));
        auto* list = dynamic_cast<ZDSP3rdPartyControlList*>(object.get());
        if (list == nullptr)
            return false;
        object.release();
        list->ZsetLimit(ZgetDSPType() == 0 ? ZDSP3rdPartyControlList::defaultLimit
                                           : ZDSP3rdPartyControlList::laterFamilyLimit);
        thirdPartyList.reset(list);
    }
    // The device's count is held to its family's record capacity, not to this module's limit.
    if (!thirdPartyList->zsetControl(key, name, names, count, ZgetThirdPartyCapacity()))
        return false;
    // The module is marked changed only after the list accepted the key and name.
    ZmarkChanged(true);
    return true;
}

bool ZDSPModuleComponent::ZremoveThirdPartyControl(juce::int32 key, ZUniqueName& names, int& count)
{
    if (thirdPartyList == nullptr)
        return false;
    if (key == -1)
    {
        thirdPartyList->zremoveAllControls(names, count);
        ZmarkChanged(true);
        return true;
    }
    auto* entry = thirdPartyList->ZfindEntry(key);
    if (entry == nullptr)
        return false;
    // The name is copied before the entry leaves the list, so it can still be removed from the
    // registry.
    const auto name = entry->ZgetName();
    thirdPartyList->zremoveConfig(entry);
    names.ZremoveName(name);
    // The device count does not go below 0: a count of 0 stays 0.
    if (count != 0)
        --count;
    ZmarkChanged(true);
    return true;
}

void ZDSPModuleComponent::ZregisterThirdPartyControlNames(ZUniqueName& names) const
{
    if (thirdPartyList == nullptr)
        return;
    for (auto* entry : thirdPartyList->ZgetEntries())
        names.ZaddName(entry->ZgetName());
}

namespace
{
constexpr int frequencyRow = 12;
constexpr int roomCombinerFrequencyRow = 168;
constexpr int firFrequencyRow = 180;
constexpr int firCoefficientTextRow = 181;
constexpr int firCoefficientLengthRow = 182;
constexpr int configurationRow = 211;
constexpr int firCoefficientText = 846;
constexpr int configurationText = 615;
} // namespace

int ZDSPModuleComponent::ZgetDataBlockWordCount() const
{
    juce::var block;
    if (!ZgetCurrentValueByParameter(0, 0xFF, 0, 6, block))
        return 0;
    // Binary data counts four bytes a word and drops any remainder, so 10 bytes give 2 words; text
    // of 20 digits also gives 2.
    if (auto* data = block.getBinaryData())
        return static_cast<int>(data->getSize() / 4);
    // A block kept as hexadecimal text: eight digits a word.
    return block.toString().length() / 8;
}

bool ZDSPModuleComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    // Without a DSP module definition only the base rows are filled, and the call still succeeds.
    if (!ZCompilableComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr)
        return true;
    // Rows are read-only unless both permissions are granted and the module is editable.
    const bool readOnly = !(permissionA && permissionB && ZisEditable());
    const int id = definition->ZgetID();
    // Module 151 gets its configuration row only when its definition is not multi-frequency.
    if (definition->ZisMultiFrequency())
    {
        // Id 66 uses row 180 and adds rows 181 and 182, with the length row always read-only. Id
        // 125 uses row 168, and any other multi-frequency id uses row 12.
        const int row = id == 125 ? roomCombinerFrequencyRow : (id == 65 || id == 66) ? firFrequencyRow : frequencyRow;
        table.ZgetProperty(row).ZkeepCommonChoices(definition->ZgetFrequencyChoiceTexts(),
                                                   definition->ZgetFrequencyChoices());
        table.ZsetProperty(row, readOnly, frequencyCount);
        if (id == 66)
        {
            table.ZsetProperty(firCoefficientTextRow, readOnly, zgetLabelText(firCoefficientText));
            table.ZsetProperty(firCoefficientLengthRow, true, ZgetDataBlockWordCount());
        }
    }
    else if (id == 151)
        table.ZsetProperty(configurationRow, readOnly, zgetLabelText(configurationText));
    return true;
}

bool ZDSPModuleComponent::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // Any row other than the three frequency rows goes to the base.
    if (propertyNumber != frequencyRow && propertyNumber != roomCombinerFrequencyRow &&
        propertyNumber != firFrequencyRow)
        return ZCompilableComponent::ZsetObjectProperty(propertyNumber, table);
    // The table value is cast to int; only row 180 tells the value listeners.
    ZchangeFrequencyCount(static_cast<int>(table.ZgetProperty(propertyNumber).ZgetValue()),
                          propertyNumber == firFrequencyRow);
    return true;
}

void ZDSPModuleComponent::ZchangeFrequencyCount(int count, bool tellValueListeners)
{
    // The new count is never compared with the old one, so setting the same count still
    // regenerates the current values and marks the module changed.
    frequencyCount = count;
    ZsetBandCount(count);
    zreGenerateCurrentValueList(false, false, 0, 0);
    // The module listeners (the schematic) learn of the new size through the DSP module services.
    if (tellValueListeners)
        znotifyFrequencyCount(count);
    ZmarkChanged(true);
}
