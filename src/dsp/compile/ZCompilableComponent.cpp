/*
 * Holds a compilable DSP module's current values, its 200 preset slots and its editing attributes,
 * and saves and loads them as XML children. The current values are built from the module
 * definition's parameters, one address per channel, aux and duplicate policy. A generation record
 * of channel count, aux count and parameter count decides whether a regeneration updates the list
 * in place or rebuilds it and prunes the presets. Value changes go to the registered listeners.
 * Values move through the shared copy buffer, through parameter files written via a temporary
 * file, and through imports that drop or limit unknown or out-of-range entries.
 */
#include "dsp/compile/ZCompilableComponent.h"

#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "definitions/dsp/ZDSPParameterDefinition.h"
#include "dsp/ZDSPLiveParameter.h"
#include "dsp/ZDSPProxyLookup.h"
#include "dsp/ZModuleComponentListener.h"
#include "dsp/values/DSPModuleXmlNames.h"
#include "dsp/values/ModuleParameterFile.h"
#include "dsp/values/ZModuleParamCopyBuffer.h"
#include "dsp/values/ZModulePreset.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/files/ZFileReplace.h"
#include "foundation/resources/ZNamedResource.h"
#include "foundation/settings/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "model/ModelXmlWriting.h"
#include "model/ZIO.h"
#include "model/ZLink.h"

namespace
{
// Not used as a pass number here; the module-wide pass is the one equal to the channel count.
constexpr int channelWidePass = -1;
// One address byte holds the channel, and 255 in it stands for the whole module rather than a
// single channel.
constexpr juce::uint8 wholeModuleChannel = 255;

// Resource lookup for the built-in parameter defaults. ZsetResourceLookup swaps it out, and
// passing null restores zgetNamedResource.
ZCompilableComponent::ResourceLookup resourceLookup = &zgetNamedResource;

// The message of a failing step: row 71 with the step's code.
juce::String internalError(const char* code)
{
    // Message text row 71 is followed by the step's DSPxxxx code and a newline, so a user-facing
    // message shows which step failed.
    return zgetMessageText(71) + code + "\n";
}

void logInvalidPresetID(int presetNumber)
{
    zwriteSystemLog(ZLOG_ERROR,
                    "ZCompilableComponent::zcreateEmptyPreset: Invalid Preset ID:" + juce::String(presetNumber));
}

bool isPresetNumber(int presetNumber)
{
    // Valid preset numbers are 0 to 199. Negative numbers and 200 or more are refused by every
    // preset getter and setter below.
    return presetNumber >= 0 && presetNumber < ZCompilableComponent::presetCount;
}

// Whether a parameter of that policy has an address at pass p (p below the channel count is channel
// p, p equal to it the module-wide pass) and aux a; gives the address's channel.
bool policyAddress(int policy, int pass, int channels, int aux, juce::uint8& channel)
{
    // An example with 2 channels: passes 0 and 1 are channels, and pass 2 is module-wide.
    // duplicateModule and duplicateAux give channel 255 on pass 2, the first for aux 0 only and
    // the second for every aux. duplicateAuxChannel0 gives channel 0 on pass 2 for every aux.
    // duplicateChannel gives channels 0 and 1 with aux 0, and duplicateChannelAux gives channels 0
    // and 1 for every aux. Any other policy gives no address.
    const bool moduleWide = pass == channels;
    switch (policy)
    {
    case ZParameterDefinition::duplicateModule:
        channel = wholeModuleChannel;
        return moduleWide && aux == 0;
    case ZParameterDefinition::duplicateChannel:
        channel = static_cast<juce::uint8>(pass);
        return !moduleWide && aux == 0;
    case ZParameterDefinition::duplicateAux:
        channel = wholeModuleChannel;
        return moduleWide;
    case ZParameterDefinition::duplicateAuxChannel0:
        channel = 0;
        return moduleWide;
    case ZParameterDefinition::duplicateChannelAux:
        channel = static_cast<juce::uint8>(pass);
        return !moduleWide;
    default:
        return false;
    }
}

// The parameter definition the generation needs; logged when the module definition lacks it.
const ZParameterDefinition* generationParameter(const ZDSPModuleDefinition& definition, int parameterNumber)
{
    // A missing definition is logged but not treated as fatal. Callers skip that parameter and go
    // on with the rest.
    const auto* parameter = definition.getParameter(parameterNumber);
    if (parameter == nullptr)
        zwriteSystemLog(
            ZLOG_ERROR,
            "ZCompilableComponent::zreGenerateCurrentValueList: Not able to locate parameter Definition for ID:" +
                juce::String(parameterNumber));
    return parameter;
}

juce::String generationMessageTail(const ZCompilableComponent& module, const ZDSPModuleDefinition& definition,
                                   int channel, int parameterNumber)
{
    // This is the tail of each value-generation error, naming the module, its definition, the
    // channel and the parameter number.
    return module.ZgetName() + "(" + definition.ZgetName() + ")" + " Channel:" + juce::String(channel) +
           " Parameter ID:" + juce::String(parameterNumber);
}
} // namespace

ZCompilableComponent::ZCompilableComponent() = default;

// The owned lists are released explicitly in a set order. The listeners are only forgotten,
// because the module does not own them.
ZCompilableComponent::~ZCompilableComponent()
{
    // Current values, then presets, then the editing attributes; the listeners are only referred to.
    currentValues.reset();
    for (auto& preset : presets)
        preset.reset();
    listeners.clear();
    editingAttributes.reset();
}

void ZCompilableComponent::ZobjectInitialize()
{
    dspType = 0;
    bandCount = 0;
    currentValues.reset();
    for (auto& preset : presets)
        preset.reset();
    editingAttributes.reset();
    // -1 can never equal a real count, since the channel and aux counts are at least 1. This makes
    // the next value generation rebuild the list instead of updating it in place.
    generatedChannels = generatedAux = generatedParameterCount = -1;
    // The base is initialised last, after this module's own state has been cleared.
    ZModuleConnectivityComponent::ZobjectInitialize();
}

//==============================================================================
// XML

bool ZCompilableComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZModuleConnectivityComponent::ZloadXMLAttribute(element))
        return false;
    // A missing DSP_TYPE reads as 0. This matters to zloadPresets, where a type of 0 also accepts
    // the older current-values id.
    dspType = element.getIntAttribute(ZDSPXml::DSP_TYPE.name, 0);
    return true;
}

bool ZCompilableComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // DSP_TYPE is always written, even when it is 0, and only after the base attributes have
    // succeeded.
    return ZModuleConnectivityComponent::ZsaveXMLAttribute(stream, context1, context2) &&
           zwriteXMLIntAttribute(stream, ZDSPXml::DSP_TYPE, dspType);
}

bool ZCompilableComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    if (!ZModuleConnectivityComponent::ZsaveXML(stream, withDependents, context1, context2))
        return false;
    // Without dependents only the base element is written, and none of the value lists.
    if (!withDependents)
        return true;
    // Dependents are written in this order: current values, then presets by number, then editing
    // attributes. Each one that exists is written, and the first failure stops the save.
    if (currentValues != nullptr && !currentValues->ZsaveXML(stream, withDependents, context1, context2))
        return false;
    for (auto& preset : presets)
        if (preset != nullptr && !preset->ZsaveXML(stream, withDependents, context1, context2))
            return false;
    if (editingAttributes != nullptr && !editingAttributes->ZsaveXML(stream, withDependents, context1, context2))
        return false;
    return true;
}

bool ZCompilableComponent::ZloadXML(const juce::XmlElement& element)
{
    if (!ZModuleConnectivityComponent::ZloadXML(element))
        return false;
    // Presets are loaded before editing attributes, and a preset failure skips the attributes
    // entirely.
    return zloadPresets(element) && zloadEditingAttributes(element);
}

bool ZCompilableComponent::zloadPresets(const juce::XmlElement& element)
{
    bool currentValuesRead = false;
    for (auto* child : element.getChildWithTagNameIterator(ZDSPXml::PRESET))
    {
        // Each PRESET child becomes a new preset made by the factory and parented to this module.
        // Either it lands in a slot or it is freed when it goes out of scope.
        auto preset = zmakePreset();
        if (preset == nullptr || !preset->ZloadXML(*child))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent->ZloadXML: Error loading Preset data!");
            return false;
        }

        const int id = preset->ZgetPresetID();
        // The current values arrive as a PRESET element with a reserved id. The older id is taken
        // as current values only while dspType is 0. The list is always stored under the current
        // id, so the next save writes the new layout.
        if ((id == olderLayoutCurrentValuesID && dspType == 0) || id == currentValuesID)
        {
            preset->ZsetPresetID(currentValuesID);
            currentValues = std::move(preset);
            currentValuesRead = true;
        }
        else if (isPresetNumber(id))
        {
            // If two children share a number, the later one replaces the earlier, which is then
            // freed.
            presets[static_cast<size_t>(id)] = std::move(preset);
        }
        else
        {
            // Any id that is not one of the two current-value ids and not 0 to 199 fails the whole
            // load. Presets already stored stay in place.
            zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent->ZloadXML: Invalid Preset id:" + juce::String(id));
            return false;
        }
    }

    // Loaded current values are trusted as they are, and their shape is recorded so the next
    // regeneration can work in place. With no current values in the file, defaults are built from
    // the definition.
    if (currentValuesRead)
        zstoreGenerationRecord();
    else
        zreGenerateCurrentValueList(true, false, 0, 0);
    return true;
}

bool ZCompilableComponent::zloadEditingAttributes(const juce::XmlElement& element)
{
    for (auto* child : element.getChildWithTagNameIterator(ZModelXml::EDIT_ATTR))
    {
        // The object's type comes from the id in the element, not from a fixed class. Any
        // registered class can therefore be made here.
        std::unique_ptr<ZBaseObject> attributes(ZcreateObject(ZgetXMLObjectID(*child), this));
        if (attributes == nullptr || !attributes->ZloadXMLAttribute(*child))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent->ZloadXML: Error loading Editing Attriubte!");
            return false;
        }
        // Only the last EDIT_ATTR child is kept; any earlier one is freed.
        editingAttributes = std::move(attributes);
    }
    return true;
}

void ZCompilableComponent::zstoreGenerationRecord()
{
    // This records the shape the current values were built for. zreGenerateCurrentValueList
    // compares against it to decide between an in-place update and a rebuild.
    generatedChannels = zgetChannelCount();
    generatedAux = zgetAuxCount();
    // Without a DSP definition, the parameter count keeps its previous value.
    if (const auto* definition = ZgetDSPModuleDefinition())
        generatedParameterCount = definition->getParameterIds().size();
}

//==============================================================================
// Clone and rebuild

void ZCompilableComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZModuleConnectivityComponent::ZobjectClone(target, option);
    // The cast is checked, and a target of another class gets only the base's clone.
    auto* module = zcloneTargetAs<ZCompilableComponent>(target, "ZCompilableComponent::ZobjectClone");
    if (module == nullptr)
        return;

    module->bandCount = bandCount;
    module->dspType = dspType;
    // The target's own values are always dropped first, so a source without current values leaves
    // the target with none. The target's generation record is not copied.
    module->currentValues.reset();
    if (currentValues != nullptr)
    {
        module->currentValues = module->zmakePreset();
        if (module->currentValues != nullptr)
            currentValues->ZobjectClone(module->currentValues.get(), option);
    }
    for (int n = 0; n < presetCount; ++n)
    {
        if (presets[static_cast<size_t>(n)] != nullptr)
        {
            // zcreateEmptyPreset replaces any preset already in the target's slot, so the copy
            // never merges into old values.
            module->zcreateEmptyPreset(n);
            if (auto* copy = module->ZgetPreset(n))
                presets[static_cast<size_t>(n)]->ZobjectClone(copy, option);
        }
        else
        {
            // Empty slots in the source clear the matching slots in the target, so the target ends
            // with exactly the source's preset numbers.
            module->presets[static_cast<size_t>(n)].reset();
        }
    }
}

bool ZCompilableComponent::ZreConstructIOPointsFromDefinition()
{
    // Values are only touched when the points were actually rebuilt.
    const bool rebuilt = ZModuleConnectivityComponent::ZreConstructIOPointsFromDefinition();
    if (rebuilt)
    {
        // This does not reset: values the module already holds at addresses that still exist keep
        // their values. New addresses get the definition's defaults.
        zreGenerateCurrentValueList(false, false, 0, 0);
        if (const auto* definition = ZgetDSPModuleDefinition(); definition != nullptr && definition->ZisDefinedParam())
        {
            juce::String ignored;
            // The definition's packaged defaults, named after the definition plus "_Param_xml",
            // are then applied on top. The message is thrown away, so a missing resource only
            // leaves the generated defaults in place.
            ZimportCurrentValueFromResource(definition->ZgetName() + "_Param_xml", ignored);
        }
    }
    return rebuilt;
}

//==============================================================================
// Feedback path

int ZCompilableComponent::ZnewTraversalMark()
{
    // Marks run from 1 up to one below the int maximum and then start again at 1, so 0 is never
    // handed out. Each check gets a mark that no visit in the previous check left behind.
    static int lastMark = 0;
    if (++lastMark == 0 || lastMark == std::numeric_limits<int>::max())
        lastMark = 1;
    return lastMark;
}

bool ZCompilableComponent::ZcheckNoFeedbackPath(ZConnectivityComponent* target)
{
    // A fresh mark per check means modules stamped by earlier checks count as unvisited, with no
    // pass needed to clear the marks.
    return ZisLoopFree(target, 0, ZnewTraversalMark());
}

// The answer is false as soon as the walk reaches target through output links. Starting from this
// module, a target equal to this module is also reported as a path.
bool ZCompilableComponent::ZisLoopFree(ZConnectivityComponent* target, int flag, int mark)
{
    // A walk with a stack of its own, so that a long chain of modules cannot exhaust the call stack.
    juce::Array<ZCompilableComponent*> pending{this};
    while (!pending.isEmpty())
    {
        // Taking from the end makes the walk depth-first. Because of the mark check, each module
        // is expanded at most once per mark.
        auto* module = pending.removeAndReturn(pending.size() - 1);
        if (module->traversalMark == mark)
            continue; // visited in this check
        module->traversalMark = mark;
        if (module == target)
            return false;

        // Points that are not outputs lead back to the module itself, visited already.
        for (int i = 0; i < module->zoutputWalkLimit(); ++i)
        {
            auto* point = module->outputPoints[i];
            if (point == nullptr || point->ZgetDirection() != ZIO::outputDirection)
                continue;
            for (auto* link : point->ZgetOutputLinks())
            {
                auto* next = link != nullptr ? link->ZgetDestinationComponent() : nullptr;
                if (next == nullptr)
                    continue;
                // Compilable modules go onto this walk's own stack. Other components are asked to
                // continue the walk themselves, with the same mark and target.
                if (auto* compilable = dynamic_cast<ZCompilableComponent*>(next))
                    pending.add(compilable);
                else if (!next->ZisLoopFree(target, flag, mark))
                    return false;
            }
        }
    }
    return true;
}

//==============================================================================
// Listeners

void ZCompilableComponent::ZaddModuleComponentListener(ZModuleComponentListener* listener)
{
    // Adding the same listener twice has no effect, so each listener is told once per change.
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere(listener);
}

void ZCompilableComponent::ZremoveModuleComponentListener(ZModuleComponentListener* listener)
{
    // Removing a listener that is not registered does nothing.
    listeners.removeFirstMatchingValue(listener);
}

void ZCompilableComponent::znotifyListeners(juce::uint32 key, bool all)
{
    // From the last added to the first, over a copy: a listener may remove itself or another one
    // during its call, and one that is gone is not told.
    const auto snapshot = listeners;
    for (int i = snapshot.size(); --i >= 0;)
    {
        auto* listener = snapshot.getUnchecked(i);
        // A listener removed by an earlier call in this round is skipped. A listener added during
        // the round is not in the snapshot, so it waits for the next change.
        if (listener != nullptr && listeners.contains(listener))
            listener->ZcurrentValueUpdatedHandler(key, all);
    }
    // The module is marked as changed after every value notice, including ones that reach no
    // listener.
    ZmarkChanged(true);
}

// This uses the same last-to-first walk over a snapshot as znotifyListeners, but it does not mark
// the module as changed.
void ZCompilableComponent::znotifyFrequencyCount(int frequencies)
{
    const auto snapshot = listeners;
    for (int i = snapshot.size(); --i >= 0;)
    {
        auto* listener = snapshot.getUnchecked(i);
        if (listener != nullptr && listeners.contains(listener))
            listener->ZnumberOfFrequenciesChangedHandler(frequencies);
    }
}

//==============================================================================
// Presets

std::unique_ptr<ZModulePreset> ZCompilableComponent::zmakePreset() const
{
    // The factory makes the object with this module as its parent. That needs the ZModulePreset
    // row to be registered, or the result is null.
    auto* object = ZcreateObject(ZModulePreset::objectIDValue, const_cast<ZCompilableComponent*>(this));
    auto* preset = dynamic_cast<ZModulePreset*>(object);
    // If the id made some other kind of object, that object is freed and null is returned.
    if (preset == nullptr)
        delete object;
    return std::unique_ptr<ZModulePreset>(preset);
}

ZModulePreset* ZCompilableComponent::ZgetPreset(int presetNumber) const
{
    return isPresetNumber(presetNumber) ? presets[static_cast<size_t>(presetNumber)].get() : nullptr;
}

ZModulePreset* ZCompilableComponent::zobtainPreset(int presetNumber)
{
    if (!isPresetNumber(presetNumber))
        return nullptr;
    // Getting a preset that way creates it on first use, so the setters below can write into any
    // valid preset number.
    if (presets[static_cast<size_t>(presetNumber)] == nullptr)
        zcreateEmptyPreset(presetNumber);
    return presets[static_cast<size_t>(presetNumber)].get();
}

void ZCompilableComponent::zcreateEmptyPreset(int presetNumber)
{
    if (!isPresetNumber(presetNumber))
    {
        logInvalidPresetID(presetNumber);
        return;
    }
    auto& slot = presets[static_cast<size_t>(presetNumber)];
    // Any preset already at this number is freed before the new empty one is made. On a creation
    // failure the slot is left empty.
    slot.reset();
    slot = zmakePreset();
    if (slot == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::zcreateEmptyPreset: Error creating Preset ID:" +
                                        juce::String(presetNumber));
        return;
    }
    // The preset carries its own number so it can be saved and read back into this same slot.
    slot->ZsetPresetID(presetNumber);
}

bool ZCompilableComponent::ZdeletePreset(int presetNumber)
{
    // An invalid number and an empty slot both give false here.
    if (ZgetPreset(presetNumber) == nullptr)
        return false;
    presets[static_cast<size_t>(presetNumber)].reset();
    return true;
}

bool ZCompilableComponent::ZhasPreset(int presetNumber) const
{
    return ZgetPreset(presetNumber) != nullptr;
}

bool ZCompilableComponent::ZpresetHasValue(int presetNumber, juce::int32 key) const
{
    const auto* preset = ZgetPreset(presetNumber);
    return preset != nullptr && preset->ZhasValue(key);
}

bool ZCompilableComponent::ZremovePresetValue(int presetNumber, juce::int32 key)
{
    auto* preset = ZgetPreset(presetNumber);
    if (preset == nullptr || !preset->ZhasValue(key))
        return false;
    preset->ZremoveValue(key);
    // A preset left with no values is deleted, so an empty preset is never stored.
    if (preset->ZisEmpty())
        ZdeletePreset(presetNumber);
    return true;
}

bool ZCompilableComponent::ZstoreCurrentValueInPreset(int presetNumber, juce::int32 key)
{
    if (!isPresetNumber(presetNumber))
    {
        logInvalidPresetID(presetNumber);
        return false;
    }
    juce::var value;
    // Storing fails before a preset is created when the current values lack the key. That way a
    // failed store never leaves an empty preset behind.
    if (currentValues == nullptr || !currentValues->ZgetValue(key, value))
        return false;
    auto* preset = zobtainPreset(presetNumber);
    return preset != nullptr && preset->ZupdateValue(key, value);
}

bool ZCompilableComponent::ZsetPresetValueByParameter(int presetNumber, int moduleType, int channel, int aux,
                                                      int parameterNumber, const juce::var& value)
{
    if (!isPresetNumber(presetNumber))
    {
        logInvalidPresetID(presetNumber);
        return false;
    }
    auto* preset = zobtainPreset(presetNumber);
    // Each address part is narrowed to one byte before the value is set.
    return preset != nullptr &&
           preset->ZsetValue(static_cast<juce::uint8>(moduleType), static_cast<juce::uint8>(channel),
                             static_cast<juce::uint8>(aux), static_cast<juce::uint8>(parameterNumber), value);
}

bool ZCompilableComponent::ZcopyPreset(int fromPreset, int toPreset)
{
    // Only the target number is range-checked here. An invalid source number reads as a missing
    // source.
    if (toPreset < 0 || toPreset >= presetCount)
        return false;
    const auto* source = ZgetPreset(fromPreset);
    if (source == nullptr || source->ZisEmpty())
    {
        // A missing or empty source still counts as a successful copy: the target becomes absent,
        // just as an empty copy would leave it.
        ZdeletePreset(toPreset);
        return true;
    }
    auto* target = zobtainPreset(toPreset);
    if (target == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSPModuleComponent::ZcopyPreset: Error copying Preset to ID:" + juce::String(toPreset));
        return false;
    }
    target->ZcopyPreset(*source);
    return true;
}

bool ZCompilableComponent::ZsetCurrentValueToPreset(int presetNumber)
{
    const auto* definition = ZgetDSPModuleDefinition();
    // A module without a definition, or with a definition that has no presets, reports success
    // without storing anything.
    if (definition == nullptr || definition->ZisNoPreset())
        return true;
    if (currentValues == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::ZsetCurrentValueToPreset: Current value does not exists!");
        return false;
    }
    auto* preset = zobtainPreset(presetNumber);
    if (preset == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::ZsetCurrentValueToPreset: Error copying Preset ID:" +
                                        juce::String(presetNumber));
        return false;
    }
    // The whole current-value list is copied into the preset, creating the preset if it does not
    // exist.
    preset->ZcopyPreset(*currentValues);
    return true;
}

void ZCompilableComponent::ZrecallPreset(int presetNumber)
{
    const auto* preset = ZgetPreset(presetNumber);
    // An unknown preset, or a module with no current values, is silently ignored and no listener
    // is told.
    if (preset == nullptr || currentValues == nullptr)
        return;
    preset->ZapplyPreset(*currentValues);
    // Key 0 with all set to true tells listeners that any value may have changed.
    znotifyListeners(0, true);
}

void ZCompilableComponent::ZcollectPresetValueList(juce::Array<ZKorvelModuleValue*>& list,
                                                   const juce::String& groupText, int presetNumber)
{
    auto* preset = ZgetPreset(presetNumber);
    const auto* definition = ZgetDSPModuleDefinition();
    if (preset == nullptr || definition == nullptr)
        return;
    // The group text and the module name are passed along so each listed value can show where it
    // comes from.
    preset->ZcollectValueList(list, &groupText, &ZgetName(), *definition);
}

bool ZCompilableComponent::ZcopyCurrentValuesToCopyBuffer()
{
    const auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr || currentValues == nullptr)
        return false;
    // The copy buffer is one shared buffer, so copying from any module overwrites what was copied
    // from another.
    auto& buffer = zgetModuleParamCopyBuffer();
    zclearModuleParamCopyBuffer();
    // The buffer remembers the source module's shape so that a paste can be refused on a module of
    // a different shape.
    buffer.ZsetSource(definition->ZgetName(), numInputs, numOutputs, bandCount);
    buffer.ZcopyPreset(*currentValues);
    return true;
}

bool ZCompilableComponent::ZisCopyBufferCompatible() const
{
    const auto* definition = ZgetDSPModuleDefinition();
    const auto& buffer = zgetModuleParamCopyBuffer();
    // Pasting needs the same definition name, input count, output count and band count. For
    // example, a 2-in source does not paste into a 4-in module of the same definition.
    return definition != nullptr && buffer.ZgetSourceName() == definition->ZgetName() &&
           buffer.ZgetSourceNumInputs() == numInputs && buffer.ZgetSourceNumOutputs() == numOutputs &&
           buffer.ZgetSourceBandCount() == bandCount;
}

bool ZCompilableComponent::ZpasteCopyBuffer()
{
    if (!ZisCopyBufferCompatible() || currentValues == nullptr)
        return false;
    zgetModuleParamCopyBuffer().ZapplyPreset(*currentValues);
    znotifyListeners(0, true);
    return true;
}

//==============================================================================
// Current values

ZDSPModuleDefinition* ZCompilableComponent::ZgetDSPModuleDefinition() const
{
    // This is null when the module's definition is missing or is not a DSP module definition.
    // Every value operation below checks for null first.
    return dynamic_cast<ZDSPModuleDefinition*>(definition);
}

int ZCompilableComponent::zgetChannelCount() const
{
    // An address holds the channel in one byte and 255 is the whole module: a count read from a
    // file cannot make more channels than that (nor a loop that runs for ever).
    return juce::jlimit(1, static_cast<int>(wholeModuleChannel), numInputs);
}

int ZCompilableComponent::zgetAuxCount() const
{
    // Modules without outputs use their band count as the aux count. For example, outputs 0 and
    // bands 10 give 10, and both at 0 give 1. Aux values up to 255 fit the aux byte of the
    // address.
    return juce::jlimit(1, 256, numOutputs >= 1 ? numOutputs : bandCount);
}

void ZCompilableComponent::zreGenerateCurrentValueList(bool resetMode, bool deviceMode, juce::int64 deviceID)
{
    // This overload puts the 64-bit id into the physical-device slot and uses device id 0.
    zreGenerateCurrentValueList(resetMode, deviceMode, 0, deviceID);
}

void ZCompilableComponent::zreGenerateCurrentValueList(bool resetMode, bool deviceMode, juce::uint16 deviceID,
                                                       juce::int64 physicalDeviceID)
{
    const auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::zreGenerateCurrentValueList: Module definition not found");
        return;
    }

    const int channels = zgetChannelCount();
    const int auxCount = zgetAuxCount();
    const auto& parameterIDs = definition->getParameterIds();
    // Working in place is only possible when the list exists and was built for the same channel
    // count, aux count and parameter count. A change in any of them rebuilds the list from
    // scratch.
    const bool inPlace = currentValues != nullptr && generatedChannels == channels && generatedAux == auxCount &&
                         generatedParameterCount == parameterIDs.size();

    std::unique_ptr<ZModulePreset> rebuilt;
    if (!inPlace)
    {
        rebuilt = zmakePreset();
        if (rebuilt == nullptr)
            return;
        rebuilt->ZsetPresetID(currentValuesID);
    }

    // Values come from the device only when not resetting, when asked to, and when at least one of
    // the ids is non-zero. A lookup must also have been installed.
    const bool fromDevice = !resetMode && deviceMode && (deviceID != 0 || physicalDeviceID != 0);
    auto* lookup = fromDevice ? ZDSPProxyLookup::ZgetInstalledLookup() : nullptr;

    // Passes run from 0 to the channel count inclusive. The last pass is the module-wide one that
    // policyAddress recognises.
    for (int pass = 0; pass <= channels; ++pass)
    {
        for (int aux = 0; aux < auxCount; ++aux)
        {
            for (const int parameterNumber : parameterIDs)
            {
                const auto* parameter = generationParameter(*definition, parameterNumber);
                if (parameter == nullptr)
                    continue;
                // Parameters that keep no current value get no address.
                if (!parameter->ZhasCurrentValue())
                    continue;
                juce::uint8 channel = 0;
                if (!policyAddress(parameter->ZgetDuplicatePolicy(), pass, channels, aux, channel))
                    continue;

                const auto moduleType = static_cast<juce::uint8>(parameter->ZgetModType());
                const auto auxByte = static_cast<juce::uint8>(aux);
                const auto number = static_cast<juce::uint8>(parameterNumber);
                // The address is packed from module type, channel, aux and parameter number. That
                // packed key identifies the value in both the current values and the presets.
                const auto key = ZKorvelModuleValue::zpackKey(moduleType, channel, auxByte, number);

                juce::var value = parameter->ZgetDefaultValue();
                bool valueFromDevice = false;
                // Meter parameters never take a device value and always start at their default.
                if (lookup != nullptr && moduleType != ZDSPModuleParamAddress::meterModuleType)
                {
                    ZDSPKorvelParameterID identity;
                    identity.ZsetDeviceID(deviceID);
                    identity.ZsetPhysicalDeviceID(physicalDeviceID);
                    identity.ZsetModuleID(compID);
                    identity.ZsetModuleName(definition->ZgetName());
                    identity.ZsetModuleType(moduleType);
                    identity.ZsetChannelID(channel);
                    identity.ZsetAuxID(auxByte);
                    identity.ZsetParamID(number);
                    identity.ZsetDSPType(dspType);
                    identity.ZsetProcessorType(ZgetParameterProcessorType(parameter->ZgetValueType()));
                    // When no proxy exists for this address, the definition's default is kept and
                    // the value does not count as coming from the device.
                    if (auto* proxy = lookup->ZfindDSPProxy(deviceID, physicalDeviceID, identity))
                    {
                        // The proxy's lock is held only while its value is copied, as
                        // ZDSPLiveParameter requires.
                        const juce::ScopedLock hold(proxy->ZgetValueLock());
                        value = proxy->ZgetCurrentValue();
                        valueFromDevice = true;
                    }
                }

                if (inPlace)
                {
                    const char* failure = nullptr;
                    // In place, a missing address is added with the default or the device value.
                    // An existing address keeps its value unless this is a reset or the device
                    // supplied a value.
                    if (!currentValues->ZhasValue(key))
                    {
                        if (!currentValues->ZsetValue(moduleType, channel, auxByte, number, value))
                            failure = "Error creating current value :";
                    }
                    else if (resetMode || valueFromDevice)
                    {
                        if (!currentValues->ZsetValue(moduleType, channel, auxByte, number, value))
                            failure = resetMode ? "Error resetting current value :"
                                                : "Error settinbg current value from proxy :";
                    }
                    if (failure != nullptr)
                        zwriteSystemLog(ZLOG_ERROR,
                                        juce::String("ZCompilableComponent::zreGenerateCurrentValueList: ") + failure +
                                            generationMessageTail(*this, *definition, channel, number));
                    // A failed set is logged and the generation carries on with the next address.
                    continue;
                }

                // Rebuild: a known value moves over with its own value unless it is reset or the device
                // gave one.
                if (currentValues != nullptr)
                {
                    // The known value is taken out of the old list, and this code now owns it. It
                    // either moves into the rebuilt list or is freed.
                    if (auto* known = currentValues->ZtakeValue(moduleType, channel, auxByte, number))
                    {
                        if (resetMode || valueFromDevice)
                            known->ZsetVariant(value);
                        if (!rebuilt->ZaddValue(known))
                            delete known;
                        continue;
                    }
                }
                // A new address gets the default or the device value computed above.
                if (!rebuilt->ZsetValue(moduleType, channel, auxByte, number, value))
                    zwriteSystemLog(
                        ZLOG_ERROR,
                        "ZCompilableComponent::zreGenerateCurrentValueList: Error setting new parameter ID:" +
                            juce::String(parameterNumber));
            }
        }
    }

    if (!inPlace)
    {
        // Old values at addresses that no longer exist are freed along with the old list.
        currentValues = std::move(rebuilt);
        generatedChannels = channels;
        generatedAux = auxCount;
        generatedParameterCount = parameterIDs.size();
        // The shape record is updated only on a rebuild. Preset keys for addresses that are gone
        // are then removed, so presets never hold values the module no longer has.
        ZremoveStalePresetValues();
    }
}

void ZCompilableComponent::zreGenerateCurrentValueList(int channel)
{
    const auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr || currentValues == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::zreGenerateCurrentValueList: Module definition not found");
        return;
    }
    for (const int parameterNumber : definition->getParameterIds())
    {
        const auto* parameter = generationParameter(*definition, parameterNumber);
        if (parameter == nullptr)
            continue;
        const int policy = parameter->ZgetDuplicatePolicy();
        // Only per-channel parameters that are not preset parameters are reset. Module-wide and
        // preset values stay unchanged.
        if (parameter->ZisPresetParameter() ||
            (policy != ZParameterDefinition::duplicateChannel && policy != ZParameterDefinition::duplicateChannelAux))
            continue;
        // Values are written at aux 0 only, even for duplicateChannelAux parameters.
        if (!currentValues->ZsetValue(static_cast<juce::uint8>(parameter->ZgetModType()),
                                      static_cast<juce::uint8>(channel), 0, static_cast<juce::uint8>(parameterNumber),
                                      parameter->ZgetDefaultValue()))
            zwriteSystemLog(ZLOG_ERROR,
                            "ZCompilableComponent::zreGenerateCurrentValueList: Error setting parameter ID:" +
                                juce::String(parameterNumber));
    }
}

void ZCompilableComponent::ZresetChannelValues(int channel)
{
    zreGenerateCurrentValueList(channel);
    znotifyListeners(0, true);
}

void ZCompilableComponent::ZresetCurrentValuesToDefault()
{
    // The reset sets every address back to its definition default and overrides any remembered
    // value. The packaged defaults are then applied before listeners are told once.
    zreGenerateCurrentValueList(true, false, 0, 0);
    if (const auto* definition = ZgetDSPModuleDefinition(); definition != nullptr && definition->ZisDefinedParam())
    {
        juce::String ignored;
        ZimportCurrentValueFromResource(definition->ZgetName() + "_Param_xml", ignored);
    }
    znotifyListeners(0, true);
}

bool ZCompilableComponent::ZreadCurrentValuesFromDevice(juce::uint16 deviceID, juce::int64 physicalDeviceID)
{
    // Device values apply only to addresses that have a proxy. The result is always true, even
    // when nothing came from the device.
    zreGenerateCurrentValueList(false, true, deviceID, physicalDeviceID);
    return true;
}

bool ZCompilableComponent::ZgetCurrentValue(juce::int32 key, juce::var& value) const
{
    return currentValues != nullptr && currentValues->ZgetValue(key, value);
}

bool ZCompilableComponent::ZgetCurrentValueByParameter(int moduleType, int channel, int /*aux*/, int parameterNumber,
                                                       juce::var& value) const
{
    // The aux argument is ignored, so the key always uses aux 0.
    return ZgetCurrentValue(ZKorvelModuleValue::zpackKey(static_cast<juce::uint8>(moduleType),
                                                         static_cast<juce::uint8>(channel), 0,
                                                         static_cast<juce::uint8>(parameterNumber)),
                            value);
}

bool ZCompilableComponent::ZsetCurrentValue(juce::int32 key, const juce::var& value)
{
    // This only updates a key that already exists, and listeners are told with that key only after
    // a successful update.
    if (currentValues == nullptr || !currentValues->ZupdateValue(key, value))
        return false;
    znotifyListeners(static_cast<juce::uint32>(key), false);
    return true;
}

bool ZCompilableComponent::ZsetModuleWideValue(int parameterNumber, const juce::var& value)
{
    // A module-wide value is addressed with module type 0, channel 255 and aux 0.
    return ZsetCurrentValue(
        ZKorvelModuleValue::zpackKey(0, wholeModuleChannel, 0, static_cast<juce::uint8>(parameterNumber)), value);
}

void ZCompilableComponent::ZdeleteCurrentValueList()
{
    // Presets and the generation record are left unchanged. The next regeneration then rebuilds,
    // because it needs the list to exist before it can work in place.
    currentValues.reset();
}

void ZCompilableComponent::ZremoveStalePresetValues()
{
    if (currentValues == nullptr)
        return;
    for (auto& preset : presets)
        if (preset != nullptr)
            preset->ZremoveKeysNotIn(*currentValues);
}

//==============================================================================
// Module parameter files

void ZCompilableComponent::ZsetResourceLookup(ResourceLookup lookup)
{
    resourceLookup = lookup != nullptr ? lookup : &zgetNamedResource;
}

bool ZCompilableComponent::ZexportCurrentValueToFile(const juce::File& target, juce::String& message)
{
    // Without a data folder there is no place for the temporary file (never the file system's root).
    const auto& folder = zgetSystemSettings().dataFolder;
    // An empty or relative data folder leaves no usable temp path, and the export stops with
    // DSP0009.
    const juce::File temp = folder.isNotEmpty() && juce::File::isAbsolutePath(folder)
                                ? juce::File(folder).getChildFile("temp_DSPParameter.xml")
                                : juce::File();
    if (ZgetDSPModuleDefinition() == nullptr || currentValues == nullptr || temp == juce::File() ||
        !zprepareTempFile(temp))
    {
        message = internalError("DSP0009");
        return false;
    }

    {
        // The inner scope closes the stream before the temp file replaces the target.
        juce::FileOutputStream stream(temp);
        if (!stream.openedOk())
        {
            message = internalError("DSP0002");
            return false;
        }
        if (!ZwriteCurrentValueStream(stream, message))
            return false;
        stream.flush();
        // Errors from a failed write or flush show up only in the stream status, so the status is
        // checked after flushing.
        if (stream.getStatus().failed())
        {
            message = internalError("DSP0007");
            return false;
        }
    }

    // The target is touched only once the temp file has been fully written.
    if (!zreplaceFileFromTemp(temp, target))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::ZexportCurrentValueToFile: Error copying temp file");
        message = internalError("DSP0008");
        return false;
    }
    return true;
}

bool ZCompilableComponent::ZwriteCurrentValueStream(juce::OutputStream& stream, juce::String& message)
{
    const auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr || currentValues == nullptr)
    {
        message = internalError("DSP0009");
        return false;
    }
    const ZModuleParameterFileSource source{definition->ZgetName(), numInputs, numOutputs, bandCount};
    // Each failed writing step maps to its own message code, except that the footer shares DSP0007
    // with a failed flush.
    switch (zwriteModuleParameterFile(stream, source, *currentValues))
    {
    case ZModuleParameterFileStep::written:
        return true;
    case ZModuleParameterFileStep::header:
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::ZexportCurrentValueToFile: Error writing header");
        message = internalError("DSP0003");
        return false;
    case ZModuleParameterFileStep::startTag:
        message = internalError("DSP0004");
        return false;
    case ZModuleParameterFileStep::values:
        message = internalError("DSP0005");
        return false;
    case ZModuleParameterFileStep::endTag:
        message = internalError("DSP0006");
        return false;
    case ZModuleParameterFileStep::footer:
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::ZexportCurrentValueToFile: Error writing footer");
        message = internalError("DSP0007");
        return false;
    }
    return false;
}

bool ZCompilableComponent::ZimportCurrentValueFromFile(const juce::File& file, juce::String& message)
{
    // Oversized files are refused before any parsing is done.
    if (ZgetDSPModuleDefinition() == nullptr || currentValues == nullptr || !file.existsAsFile() ||
        file.getSize() > maximumParameterFileSize)
    {
        message = internalError("DSP0010");
        return false;
    }

    juce::String application, version;
    int edition = 0;
    // The header's file type must be a module parameter file, or the import gives message row 291
    // instead of an internal error code.
    if (zreadXMLFileHeader(file, application, version, edition) != zmoduleParameterFileType)
    {
        message = zgetMessageText(291);
        return false;
    }
    const auto root = zparseXmlFile(file, "ZCompilableComponent::ZimportCurrentValueFromFile");
    if (root == nullptr)
    {
        message = internalError("DSP0010");
        return false;
    }
    // Importing from a file, a resource or an element all lead to the same search and the same
    // guarded apply.
    return zimportFromRoot(*root, message, "ZCompilableComponent::ZimportCurrentValueFromFile");
}

bool ZCompilableComponent::ZimportCurrentValueFromResource(const juce::String& resourceName, juce::String& message)
{
    if (!zcanImport(message))
        return false;

    int size = 0;
    // A null result means the resource is missing. That failure is logged, and the message
    // argument is left unchanged.
    const char* data = resourceLookup(resourceName.toRawUTF8(), size);
    const auto root = data != nullptr ? zparseXmlBytes(data, static_cast<size_t>(size),
                                                       "ZCompilableComponent::ZimportCurrentValueFromResource")
                                      : nullptr;
    if (root == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableComponent::ZimportCurrentValueFromResource: Cannot Parse XML from "
                                    "resource:" +
                                        resourceName + " *** Error : " + zdescribeXmlParseError(data, size));
        return false;
    }
    return zimportFromRoot(*root, message, "ZCompilableComponent::ZimportCurrentValueFromResource");
}

bool ZCompilableComponent::ZimportCurrentValueFromElement(const juce::XmlElement& root, juce::String& message)
{
    if (!zcanImport(message))
        return false;
    return zimportFromRoot(root, message, "ZCompilableComponent::ZimportCurrentValueFromElement");
}

bool ZCompilableComponent::zcanImport(juce::String& message) const
{
    if (ZgetDSPModuleDefinition() != nullptr && currentValues != nullptr)
        return true;
    message = internalError("DSP0010");
    return false;
}

// The caller must already have checked the definition, because it is used here without a null
// check. All three callers check it first.
bool ZCompilableComponent::zimportFromRoot(const juce::XmlElement& root, juce::String& message, const char* caller)
{
    const auto* definition = ZgetDSPModuleDefinition();
    const ZModuleParameterFileSource expected{definition->ZgetName(), numInputs, numOutputs, bandCount};
    std::unique_ptr<ZModulePreset> found;
    switch (zfindModuleParameterSet(
        root, expected, [this] { return zmakePreset(); }, found))
    {
    case ZModuleParameterSetSearch::found:
        return zapplyImportedValues(*found, caller);
    // A parameter set exists but has a different shape, so message row 292 is used instead of an
    // internal code.
    case ZModuleParameterSetSearch::mismatch:
        message = zgetMessageText(292);
        return false;
    case ZModuleParameterSetSearch::none:
        break;
    }
    message = internalError("DSP0010");
    return false;
}

bool ZCompilableComponent::zapplyImportedValues(ZModulePreset& imported, const char* caller)
{
    // The file is outside input: only keys the module holds, of its parameter's value type, and
    // integer and boolean values within the parameter's range reach the current values.
    const auto* definition = ZgetDSPModuleDefinition();
    int dropped = 0;
    int limited = 0;
    for (auto* value : imported.zgetValuesInOrder())
    {
        const auto key = value->ZgetKey();
        const auto* parameter = definition->getParameter(value->ZgetParameterNumber());
        // Entries are dropped when the module does not hold the key, when the parameter is
        // unknown, or when the value kind differs from the parameter's value type.
        if (!currentValues->ZhasValue(key) || parameter == nullptr ||
            value->ZgetValueKind() != parameter->ZgetValueType())
        {
            ++dropped;
            continue;
        }
        juce::var newValue = value->ZgetVariant();
        if (value->ZgetValueKind() == ZParameterDefinition::valueInteger ||
            value->ZgetValueKind() == ZParameterDefinition::valueBoolean)
        {
            const auto raw = static_cast<juce::int64>(newValue);
            // For example, an integer parameter with a range of 0 to 10 and an imported 15 becomes
            // 10 and counts as limited. A boolean with a range of 0 to 1 and an imported 5 becomes
            // true.
            const auto clamped =
                juce::jlimit<juce::int64>(parameter->ZgetMinRawValue(), parameter->ZgetMaxRawValue(), raw);
            // Values are only limited when the definition's range is well-ordered; a reversed
            // range keeps the raw value.
            if (clamped != raw && parameter->ZgetMinRawValue() <= parameter->ZgetMaxRawValue())
            {
                ++limited;
                newValue = value->ZgetValueKind() == ZParameterDefinition::valueBoolean
                               ? juce::var(clamped != 0)
                               : juce::var(static_cast<int>(clamped));
            }
        }
        // Values are written directly, without telling the listeners; callers such as
        // ZresetCurrentValuesToDefault notify afterwards.
        currentValues->ZupdateValue(key, newValue);
    }
    if (dropped != 0 || limited != 0)
        zwriteSystemLog(ZLOG_WARNING, juce::String(caller) + ": " + juce::String(dropped) +
                                          " parameter values dropped and " + juce::String(limited) +
                                          " limited to their range");
    // Dropped or limited entries only produce a warning. The import still reports success.
    return true;
}

//==============================================================================
// Parameter queries

int ZCompilableComponent::ZcountSetFlaggedParameters() const
{
    const auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr || currentValues == nullptr)
        return 0;
    int count = 0;
    // This counts set values across every parameter marked as a limit parameter. Parameters of
    // other definition classes are skipped.
    for (const int parameterNumber : definition->getParameterIds())
        if (const auto* parameter =
                dynamic_cast<const ZDSPParameterDefinition*>(definition->getParameter(parameterNumber));
            parameter != nullptr && parameter->ZisLimitParam())
            count += currentValues->ZcountSetValues(static_cast<juce::uint8>(parameterNumber));
    return count;
}

void ZCompilableComponent::ZgetParameterRange(int parameterNumber, double& max, double& min, int& rawMax, int& rawMin,
                                              juce::String& unit) const
{
    // The outputs are zeroed first, so an unknown parameter gives zeros and an empty unit.
    max = min = 0.0;
    rawMax = rawMin = 0;
    unit.clear();
    const auto* parameter = zfindParameterDefinition(parameterNumber);
    if (parameter == nullptr)
        return;
    rawMax = parameter->ZgetMaxRawValue();
    rawMin = parameter->ZgetMinRawValue();
    // The real-world bounds are converted from the raw bounds, so they follow the definition's
    // scaling.
    max = parameter->ZrawToValue(rawMax);
    min = parameter->ZrawToValue(rawMin);
    unit = parameter->ZgetUnit();
}

const ZParameterDefinition* ZCompilableComponent::zfindParameterDefinition(int parameterNumber) const
{
    const auto* definition = ZgetDSPModuleDefinition();
    return definition != nullptr ? definition->getParameter(parameterNumber) : nullptr;
}

juce::String ZCompilableComponent::ZgetParameterName(int parameterNumber) const
{
    const auto* parameter = zfindParameterDefinition(parameterNumber);
    return parameter != nullptr ? parameter->ZgetName() : juce::String();
}

bool ZCompilableComponent::ZisPresetSupported() const
{
    const auto* definition = ZgetDSPModuleDefinition();
    return definition != nullptr && !definition->ZisNoPreset();
}

bool ZCompilableComponent::ZisExportConfigSupported() const
{
    const auto* definition = ZgetDSPModuleDefinition();
    return definition != nullptr && definition->ZisSupportExportConfig();
}
