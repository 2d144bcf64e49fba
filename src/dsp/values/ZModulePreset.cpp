/*
 * A preset owns a hash map from packed address to module value and deletes each value when it is
 * removed or when the preset goes. Loading, saving, cloning and copying all walk the map in its
 * iteration order. Loading inserts in reverse file order so that a saved file reads back and saves
 * to the same text. Apply and copy move values between presets by key, and ZcollectValueList fills
 * display fields and inserts values into a sorted listing.
 */
#include "dsp/values/ZModulePreset.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/values/DSPModuleXmlNames.h"
#include "model/ModelXmlWriting.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

ZModulePreset::~ZModulePreset()
{
    // The map holds owning raw pointers, so they are freed here before the map goes.
    zclearValues();
}

void ZModulePreset::zclearValues()
{
    // Each value is deleted before the clear, since clearing the map only drops the pointers.
    for (juce::HashMap<int, ZKorvelModuleValue*>::Iterator i(values); i.next();)
        delete i.getValue();
    values.clear();
}

juce::Array<ZKorvelModuleValue*> ZModulePreset::zgetValuesInOrder() const
{
    // The order is the hash map's iteration order, not key order; the pointers stay owned by the
    // preset.
    juce::Array<ZKorvelModuleValue*> ordered;
    ordered.ensureStorageAllocated(values.size());
    for (juce::HashMap<int, ZKorvelModuleValue*>::Iterator i(values); i.next();)
        ordered.add(i.getValue());
    return ordered;
}

void ZModulePreset::ZobjectInitialize()
{
    ZBaseObject::ZobjectInitialize();
    presetID = 0;
}

void ZModulePreset::ZobjectClone(ZBaseObject* target, int option)
{
    ZBaseObject::ZobjectClone(target, option);
    // The result is null when the target is not a ZModulePreset; the base part has been cloned
    // either way.
    auto* preset = zcloneTargetAs<ZModulePreset>(target, "ZModulePreset::ZobjectClone");
    if (preset == nullptr)
        return;
    // The target becomes an exact copy: values it held before would otherwise survive where keys
    // collide.
    preset->presetID = presetID;
    preset->zclearValues();
    // Each value is copied into a new object, so the two presets share none.
    for (auto* value : zgetValuesInOrder())
        preset->ZaddValueCopy(*value);
}

bool ZModulePreset::ZloadXML(const juce::XmlElement& element)
{
    // The attribute result is ignored and the load always reports success. Values already held are
    // kept, not cleared.
    ZloadXMLAttribute(element);

    // The values are read in file order, so a repeated address keeps the first; they join the map
    // last first, which rebuilds the slot chains the writer walked and saves the same text again.
    std::vector<std::unique_ptr<ZKorvelModuleValue>> read;
    std::unordered_set<juce::int32> keys;
    for (auto* child : element.getChildWithTagNameIterator(ZDSPXml::DSP_V))
    {
        auto value = std::make_unique<ZKorvelModuleValue>();
        value->ZloadXML(*child);
        const auto key = value->ZgetKey();
        // A key already held from before the load, or met earlier in this file, is logged and the
        // later value is dropped; its unique_ptr deletes it.
        if (values.contains(key) || !keys.insert(key).second)
        {
            zlogAddError();
            continue;
        }
        read.push_back(std::move(value));
    }
    // The values go in reverse order. Only those the map takes are released, and any refused one
    // is deleted by its unique_ptr.
    for (auto it = read.rbegin(); it != read.rend(); ++it)
        if (ZaddValue(it->get()))
            it->release();
    return true;
}

bool ZModulePreset::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // A missing ID reads as 0. Unlike ZsetPresetID this does no range check and keeps only the low
    // 16 bits.
    presetID = static_cast<juce::uint16>(element.getIntAttribute(ZDSPXml::ID.name, 0));
    return true;
}

// withDependents is ignored. The values are written in map order, and the first failed write stops
// the save.
bool ZModulePreset::ZsaveXML(juce::OutputStream& stream, bool /*withDependents*/, void* context1, void* context2)
{
    if (!zwriteXMLText(stream, juce::String("\n<") + ZDSPXml::PRESET) ||
        !ZsaveXMLAttribute(stream, context1, context2) || !zwriteXMLText(stream, ">"))
        return false;
    for (auto* value : zgetValuesInOrder())
        if (!value->ZsaveXML(stream))
            return false;
    return zwriteXMLText(stream, juce::String("\n</") + ZDSPXml::PRESET + ">");
}

bool ZModulePreset::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // The base attributes go first, then ID.
    return ZBaseObject::ZsaveXMLAttribute(stream, context1, context2) &&
           zwriteXMLIntAttribute(stream, ZDSPXml::ID, presetID);
}

bool ZModulePreset::ZsetPresetID(int id)
{
    // Accepts 0 .. presetCount - 1 and currentValuesID, which lies outside that range. For example
    // -1 or presetCount is logged and refused, and the id is left unchanged.
    if ((id < 0 || id >= presetCount) && id != currentValuesID)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZModulePreset::ZsetPresetID: Error Setting preset ID:" + juce::String(id));
        return false;
    }
    presetID = static_cast<juce::uint16>(id);
    return true;
}

void ZModulePreset::zlogAddError()
{
    zwriteSystemLog(ZLOG_ERROR, "ZModulePreset::ZaddValue: Error adding DSP value to preset");
}

bool ZModulePreset::ZaddValue(ZKorvelModuleValue* value)
{
    // On success the preset owns value. On failure, including a duplicate key, the caller keeps it
    // and must delete it.
    if (value == nullptr || values.contains(value->ZgetKey()))
    {
        zlogAddError();
        return false;
    }
    values.set(value->ZgetKey(), value);
    return true;
}

bool ZModulePreset::ZaddValueCopy(const ZModuleValue& value)
{
    // The copy takes the address only when value is a ZKorvelModuleValue; otherwise its address
    // stays 0.
    auto copy = std::make_unique<ZKorvelModuleValue>();
    copy->ZcopyFrom(value);
    if (!ZaddValue(copy.get()))
        return false;
    copy.release();
    return true;
}

bool ZModulePreset::ZremoveValue(juce::int32 key)
{
    if (!values.contains(key))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZModulePreset::ZremoveValue: Error removing DSP value from preset");
        return false;
    }
    // The value is deleted before its map entry goes.
    delete values[key];
    values.remove(key);
    return true;
}

ZKorvelModuleValue* ZModulePreset::ZtakeValue(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux,
                                              juce::uint8 parameter)
{
    const auto key = ZKorvelModuleValue::zpackKey(moduleType, channel, aux, parameter);
    if (!values.contains(key))
        return nullptr;
    // The value is removed but not deleted, so ownership passes to the caller; nullptr means the
    // key was absent.
    auto* value = values[key];
    values.remove(key);
    return value;
}

bool ZModulePreset::ZhasValue(juce::int32 key) const
{
    return values.contains(key);
}

bool ZModulePreset::ZhasValueByParameter(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux,
                                         juce::uint8 parameter) const
{
    return ZhasValue(ZKorvelModuleValue::zpackKey(moduleType, channel, aux, parameter));
}

ZKorvelModuleValue* ZModulePreset::ZfindValue(juce::int32 key) const
{
    return values.contains(key) ? values[key] : nullptr;
}

bool ZModulePreset::ZgetValue(juce::int32 key, juce::var& result) const
{
    const auto* value = ZfindValue(key);
    if (value == nullptr)
        return false;
    result = value->ZgetVariant();
    return true;
}

bool ZModulePreset::ZgetValueByParameter(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux,
                                         juce::uint8 parameter, juce::var& result) const
{
    return ZgetValue(ZKorvelModuleValue::zpackKey(moduleType, channel, aux, parameter), result);
}

bool ZModulePreset::ZsetValue(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 parameter,
                              const juce::var& newValue)
{
    // Adds a new value when the address has none.
    return ZupdateValue(ZKorvelModuleValue::zpackKey(moduleType, channel, aux, parameter), newValue);
}

bool ZModulePreset::ZupdateValue(juce::int32 key, const juce::var& newValue)
{
    // Changes the existing object in place, so pointers to it stay valid; only a missing key
    // creates a value.
    if (auto* value = ZfindValue(key))
    {
        value->ZsetVariant(newValue);
        return true;
    }
    auto added = std::make_unique<ZKorvelModuleValue>(key, newValue);
    if (!ZaddValue(added.get()))
        return false;
    added.release();
    return true;
}

void ZModulePreset::ZremoveKeysNotIn(const ZModulePreset& other)
{
    juce::Array<int> stale;
    // Keys are gathered first so the map is not changed while its iterator walks it.
    for (juce::HashMap<int, ZKorvelModuleValue*>::Iterator i(values); i.next();)
        if (!other.values.contains(i.getKey()))
            stale.add(i.getKey());
    for (const int key : stale)
        ZremoveValue(key);
}

void ZModulePreset::ZcopyPreset(const ZModulePreset& source)
{
    // After the copy this preset holds exactly the source's keys with the source's variants.
    // Objects for shared keys stay the same, and only their variants change.
    if (&source == this)
        return;
    ZremoveKeysNotIn(source);
    for (auto* value : source.zgetValuesInOrder())
        ZupdateValue(value->ZgetKey(), value->ZgetVariant());
}

void ZModulePreset::ZapplyPreset(ZModulePreset& target) const
{
    for (auto* value : zgetValuesInOrder())
    {
        const auto key = value->ZgetKey();
        // Apply never adds keys. A key the target lacks is logged as 8 hex digits, so key
        // 0x12FF0003 logs 12FF0003, and is then skipped.
        if (!target.ZhasValue(key))
        {
            zwriteSystemLog(ZLOG_ERROR,
                            "ZModulePreset::ZapplyPreset: Error applying preset value key:" +
                                juce::String::toHexString(static_cast<juce::uint32>(key)).paddedLeft('0', 8));
            continue;
        }
        target.ZupdateValue(key, value->ZgetVariant());
    }
}

int ZModulePreset::ZcountSetValues(juce::uint8 parameter) const
{
    int count = 0;
    // Counts, over every channel and aux, the values of this parameter number whose variant reads
    // as the integer 1.
    for (juce::HashMap<int, ZKorvelModuleValue*>::Iterator i(values); i.next();)
        if (i.getValue()->ZgetParameterNumber() == parameter && static_cast<int>(i.getValue()->ZgetVariant()) == 1)
            ++count;
    return count;
}

void ZModulePreset::ZcollectValueList(juce::Array<ZKorvelModuleValue*>& list, const juce::String* groupText,
                                      const juce::String* moduleName, const ZDSPModuleDefinition& definition)
{
    for (auto* value : zgetValuesInOrder())
    {
        const auto* parameter = definition.getParameter(value->ZgetParameterNumber());
        // Values whose parameter the definition does not know are left out entirely.
        if (parameter == nullptr)
            continue;
        // The description is filled only once, so the group and module of the first listing stay
        // with the value.
        if (!value->ZisDisplayFilled())
            value->zfillDescription(groupText, moduleName, definition.ZisUseAux(), *parameter);
        // Parameters of mod type 1 and non-preset ones are described but not listed.
        if (parameter->ZgetModType() == 1 || !parameter->ZisPresetParameter())
            continue;

        // After every value that does not sort behind it.
        const auto* place = std::upper_bound(list.begin(), list.end(), value,
                                             [](const ZKorvelModuleValue* a, const ZKorvelModuleValue* b)
                                             { return ZcompareModuleValues(a, b) < 0; });
        // The list holds the preset's own pointers, which stay valid only while the preset keeps
        // those values.
        list.insert(static_cast<int>(place - list.begin()), value);
    }
}
