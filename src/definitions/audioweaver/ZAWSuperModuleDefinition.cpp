/*
 * Loads a super-module's entry and then its sub-modules from a JSON control list named after the
 * module. ZloadXML calls ZloadSuperModuleControlList, which finds the file, turns its bytes into
 * text, unquotes it and parses it. zreadSubModules then adds the sub-modules and their controls
 * through ZaddSubModule and ZaddControl. Sub-modules are held in file order and by name hash.
 */
#include "definitions/audioweaver/ZAWSuperModuleDefinition.h"

#include "definitions/core/ZObjectDefinitionLibrary.h"
#include "definitions/audioweaver/AudioWeaverText.h"
#include "foundation/files/JsonParsing.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"

namespace
{
// The keys of a control list, made once.
struct ControlListKeys
{
    const juce::Identifier moduleName{"mod_name"};
    const juce::Identifier classId{"classID"};
    const juce::Identifier id{"ID"};
    const juce::Identifier controlList{"ctrlList"};
    const juce::Identifier controlName{"ctrl_name"};
    const juce::Identifier handle{"handle"};
    const juce::Identifier mask{"mask"};
    const juce::Identifier size{"size"};
};

const ControlListKeys& keys()
{
    // Built on first use; a function-local static is initialized once, even when first calls race.
    static const ControlListKeys controlListKeys;
    return controlListKeys;
}

// True only for a JSON object holding every listed key; arrays, texts and missing values give
// false.
bool hasKeys(const juce::var& object, std::initializer_list<const juce::Identifier*> names)
{
    auto* dynamicObject = object.getDynamicObject();
    if (dynamicObject == nullptr)
        return false;
    for (const auto* name : names)
        if (!dynamicObject->hasProperty(*name))
            return false;
    return true;
}

// "ID" may be a JSON number or a decimal text.
int readDecimal(const juce::var& value)
{
    // A text gives its leading integer, so "12" gives 12 and "" gives 0.
    if (value.isString())
        return value.toString().getIntValue();
    // Numbers convert directly, with a double cut toward zero (3.9 gives 3), and true gives 1.
    if (value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
        return static_cast<int>(value);
    // A missing "ID" arrives here as a void value, so the sub-module's id becomes 0.
    return 0;
}

// The file's bytes as the list's text: each byte one character of code 0 to 255, a zero byte ends it.
juce::String readControlListText(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes))
        return {};
    juce::String text;
    text.preallocateBytes(bytes.getSize() + 1);
    for (size_t n = 0; n < bytes.getSize(); ++n)
    {
        // Going through uint8 first keeps bytes above 127 positive: byte 0xE9 becomes character
        // 233, not a negative code.
        const auto byte = static_cast<juce::juce_wchar>(static_cast<juce::uint8>(bytes[n]));
        if (byte == 0)
            break;
        // Each byte is its own character, so a multi-byte UTF-8 sequence becomes several
        // characters.
        text += juce::String::charToString(byte);
    }
    return text;
}
} // namespace

int ZAWSuperModuleDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZDSPModuleDefinition::ZloadXML(element);
    // The list is read only after a nonzero base result; a zero result returns at once and nothing
    // is logged.
    if (result != 0 && !ZloadSuperModuleControlList())
        zwriteSystemLog(ZLOG_ERROR, "ZAWSuperModuleDefinition->ZloadXML: Error loading super module control list.");
    return result;
}

juce::File ZAWSuperModuleDefinition::zgetControlListFile() const
{
    // The name comes from a catalogue file; it may name a file of the control-list folder only.
    if (name.isEmpty() || name.containsAnyOf("/\\") || name == "." || name == "..")
        return {};
    // A module named Mixer maps to <data folder>/<control-list folder>/Mixer.controlList.
    return juce::File(zgetSystemSettings().dataFolder + "/" + controlListFolder + "/" + name + ".controlList");
}

bool ZAWSuperModuleDefinition::ZloadSuperModuleControlList()
{
    const auto file = zgetControlListFile();
    if (file == juce::File())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZAWSuperModuleDefinition::ZloadSuperModuleControlList: Module name is not a file name : " +
                            name);
        return false;
    }
    if (!file.existsAsFile())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZAWSuperModuleDefinition::ZloadSuperModuleControlList: File Not Found : " +
                                        file.getFullPathName());
        return false;
    }

    juce::var list;
    // Bytes become text, an outer pair of quotes is removed, and the JSON is then parsed into
    // list.
    const auto parsed = zparseJsonText(zunquoteControlListText(readControlListText(file)), list,
                                       "ZAWSuperModuleDefinition::ZloadSuperModuleControlList");
    if (parsed.failed())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZAWSuperModuleDefinition::ZloadSuperModuleControlList: Error loading in control list : " +
                            parsed.getErrorMessage());
        return false;
    }
    // True means only that the text parsed; unusable entries are skipped without turning this
    // false.
    zreadSubModules(list);
    return true;
}

void ZAWSuperModuleDefinition::zreadSubModules(const juce::var& list)
{
    const auto* items = list.getArray();
    // A top level that is not an array adds no sub-modules.
    if (items == nullptr)
        return;
    const auto& k = keys();
    for (const auto& item : *items)
    {
        // mod_name and classID are required; ID is optional.
        if (!hasKeys(item, {&k.moduleName, &k.classId}))
            continue;
        auto subModule = std::make_unique<ZAWSubModuleDefinition>(
            item[k.moduleName].toString(), zreadAudioWeaverHex(item[k.classId].toString()), readDecimal(item[k.id]));
        // Taken before the add moves the sub-module out of subModule; the object itself stays
        // where it is.
        auto* held = subModule.get();
        // A duplicate name skips the whole item, its controls too, and the refused sub-module is
        // freed when the iteration ends.
        if (!ZaddSubModule(subModule))
            continue;

        const auto* controls = item[k.controlList].getArray();
        if (controls == nullptr)
            continue;
        for (const auto& entry : *controls)
        {
            // An entry lacking any of the four keys is skipped.
            if (!hasKeys(entry, {&k.controlName, &k.handle, &k.mask, &k.size}))
                continue;
            auto control = std::make_unique<ZAWSubModuleDefinition::Control>();
            control->name = entry[k.controlName].toString();
            control->handle = zreadAudioWeaverHex(entry[k.handle].toString());
            control->mask = zreadAudioWeaverHex(entry[k.mask].toString());
            control->size = zreadAudioWeaverHex(entry[k.size].toString());
            // A refused duplicate control stays owned by control and is freed when the iteration
            // ends.
            held->ZaddControl(control);
        }
    }
}

bool ZAWSuperModuleDefinition::ZaddSubModule(std::unique_ptr<ZAWSubModuleDefinition>& subModule)
{
    if (subModule == nullptr)
        return false;
    const auto key = ZObjectDefinitionLibrary::zhashName(subModule->ZgetName());
    // Names are compared by hash, so two names with the same hash also count as duplicates.
    if (subModulesByName.count(key) != 0)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZAWSuperModuleDefinition::ZaddSubModule: Duplicate sub module name : " +
                                        subModule->ZgetName());
        return false;
    }
    subModulesByName[key] = subModule.get();
    subModules.push_back(std::move(subModule));
    return true;
}

const ZAWSubModuleDefinition* ZAWSuperModuleDefinition::ZgetSubModule(int index) const
{
    return index >= 0 && index < ZgetNumSubModules() ? subModules[static_cast<size_t>(index)].get() : nullptr;
}

const ZAWSubModuleDefinition* ZAWSuperModuleDefinition::ZgetSubModuleByName(const juce::String& subModuleName) const
{
    const auto found = subModulesByName.find(ZObjectDefinitionLibrary::zhashName(subModuleName));
    return found == subModulesByName.end() ? nullptr : found->second;
}
