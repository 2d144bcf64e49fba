/*
 * Gives the AW device's schematic container its own element tag and PURE_AW flag. Unless the
 * design is pure, it forces new cores around AW modules, and it builds AW modules from a device's
 * JSON module list. The core rule keeps state in newCoreToggle between calls, so an assignment
 * pass must begin with zresetCoreAssignment. Imported modules are placed in one column and handed
 * to ZaddChild.
 */
#include "project/ZVendralSchematicContainer.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/audioweaver/ZAWDSPModuleDefinition.h"
#include "dsp/ZAWModuleServices.h"
#include "dsp/ZDSPModuleServices.h"
#include "foundation/files/JsonParsing.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/ByteText.h"
#include "model/ModelXmlWriting.h"
#include "model/ZNamedComponent.h"
#include "project/SchematicXmlNames.h"

namespace
{
// Imported modules stack at x 10 with y 10, 80, 150 and so on; each is 60 high, leaving 10 between
// them.
constexpr int firstModuleY = 10;
constexpr int moduleStepY = 70;
// Reads a JSON value as hex text and keeps the low 32 bits. The JUCE hex parser skips characters
// that are not hex digits, so "0x1F" reads as 31.
juce::uint32 hexValue(const juce::var& value)
{
    return static_cast<juce::uint32>(value.toString().trim().getHexValue64() & 0xFFFFFFFFu);
}
} // namespace

ZVendralSchematicContainer::ZVendralSchematicContainer()
{
    elementTag = ZSchematicXml::VENDRAL_SCHEMATIC;
}

bool ZVendralSchematicContainer::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZSchematicContainer::ZloadXMLAttribute(element))
        return false;
    // Only the exact text TRUE sets the flag; an absent attribute leaves it false.
    pureAW = element.getStringAttribute(ZSchematicXml::PURE_AW.name) == "TRUE";
    return true;
}

bool ZVendralSchematicContainer::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZSchematicContainer::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // The flag is written only when set, which matches the reader's default.
    return !pureAW || zwriteXMLFlagAttribute(stream, ZSchematicXml::PURE_AW);
}

// Example with a design that is not pure, modules A, B (AW), C, D. A takes the base rule; B sets
// the toggle and starts a core; C clears the toggle and starts a core; D takes the base rule
// again. In a pure design every module takes the base rule.
bool ZVendralSchematicContainer::zmustStartNewCore(ZDSPModuleServices& module, const std::map<int, int>& limitCounts)
{
    if (!pureAW)
    {
        if (newCoreToggle)
        {
            newCoreToggle = false;
            return true;
        }
        if (dynamic_cast<ZAWModuleServices*>(&module) != nullptr)
        {
            newCoreToggle = true;
            return true;
        }
    }
    return ZSchematicContainer::zmustStartNewCore(module, limitCounts);
}

bool ZVendralSchematicContainer::ZloadAWModulesFromJSON(const void* bytes, size_t length)
{
    // Null or empty input, and text that does not parse, add nothing and return false. A parsed
    // value that is not an array adds nothing and returns true.
    if (bytes == nullptr || length == 0)
        return false;
    const juce::String text = zbytesToText(bytes, length);
    juce::var parsed;
    if (zparseJsonText(text, parsed, "ZVendralSchematicContainer::ZloadAWModulesFromJSON").failed())
        return false;
    const auto* elements = parsed.getArray();
    if (elements == nullptr)
        return true;
    int nextY = firstModuleY;
    for (const auto& element : *elements)
    {
        auto* object = element.getDynamicObject();
        // Elements lacking either property are skipped without moving the column down.
        if (object == nullptr || !object->hasProperty("mod_name") || !object->hasProperty("classID"))
            continue;
        const juce::String moduleName = object->getProperty("mod_name").toString();
        // Only the low 16 bits of classID form the object id: classID text 12340056 gives 0x0056,
        // that is 86.
        const int objectID = static_cast<int>(hexValue(object->getProperty("classID")) & 0xFFFF);
        // Only ids whose catalogue entry is an Audio Weaver module are built: the device names
        // the class, and nothing else may be planted through it.
        auto* definition =
            dynamic_cast<ZAWDSPModuleDefinition*>(ZDefinitionLibraryManager::zgetInstance().ZgetDefinition(objectID));
        // The unique_ptr deletes a created object that turns out not to be a usable AW module, so
        // the early return below leaks nothing.
        std::unique_ptr<ZBaseObject> module(definition != nullptr ? ZBaseObject::ZcreateObject(objectID, this)
                                                                  : nullptr);
        auto* awModule = dynamic_cast<ZAWModuleServices*>(module.get());
        auto* named = dynamic_cast<ZNamedComponent*>(module.get());
        // Returning here keeps the modules already added; the rest of the list is not read.
        if (awModule == nullptr || named == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZVendralSchematicContainer::ZloadAWModulesFromJSON: Not an Audio Weaver "
                                        "module id " +
                                            juce::String(objectID));
            return false;
        }
        // The channel count is the size, read as hex, of the control whose name equals the
        // definition's class id text. The last such control wins, and with none the count stays 0.
        int channels = 0;
        if (const auto* controls = object->getProperty("ctrlList").getArray())
            for (const auto& control : *controls)
            {
                auto* entry = control.getDynamicObject();
                if (entry != nullptr && entry->hasProperty("ctrl_name") && entry->hasProperty("size") &&
                    entry->getProperty("ctrl_name").toString() == definition->ZgetClassIdText())
                    channels = static_cast<int>(hexValue(entry->getProperty("size")));
            }
        named->ZsetPosition(10, nextY);
        named->ZsetSize(100, 60);
        named->ZsetName(moduleName);
        awModule->ZsetNumChannels(channels);
        // Ownership passes to the container only after the position, size, name and channels are
        // set.
        ZaddChild(module.release());
        nextY += moduleStepY;
    }
    return true;
}
