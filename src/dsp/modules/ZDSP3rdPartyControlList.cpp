/*
 * Keeps a module's third-party control entries in a hash map from packed key to an owned entry
 * pointer. It also holds a numeric limit that is stored, cloned, loaded and saved but not checked
 * here. Entries enter only through zaddConfig, which cloning, loading and zsetControl all use.
 * They leave through zremoveConfig, zremoveAllControls or zdeleteAll, which delete them.
 * zsetControl and zremoveAllControls also keep a caller's name registry and entry count in step
 * with the map.
 */
#include "dsp/modules/ZDSP3rdPartyControlList.h"

#include "dsp/modules/ZThirdPartyControlEntry.h"
#include "dsp/values/DSPModuleXmlNames.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/ids/ZUniqueName.h"
#include "model/ModelXmlWriting.h"

ZDSP3rdPartyControlList::~ZDSP3rdPartyControlList()
{
    // Entries are owned raw pointers, so they are deleted before the map is emptied.
    zdeleteAll();
}

void ZDSP3rdPartyControlList::zdeleteAll()
{
    for (juce::HashMap<juce::int32, ZThirdPartyControlEntry*>::Iterator i(entries); i.next();)
        delete i.getValue();
    entries.clear();
}

void ZDSP3rdPartyControlList::ZobjectInitialize()
{
    ZBaseObject::ZobjectInitialize();
    // Only the limit is reset; any entries already held stay.
    limit = defaultLimit;
}

juce::Array<ZThirdPartyControlEntry*> ZDSP3rdPartyControlList::ZgetEntries() const
{
    juce::Array<ZThirdPartyControlEntry*> list;
    for (juce::HashMap<juce::int32, ZThirdPartyControlEntry*>::Iterator i(entries); i.next();)
        list.add(i.getValue());
    return list;
}

ZThirdPartyControlEntry* ZDSP3rdPartyControlList::ZfindEntry(juce::int32 key) const
{
    return entries.contains(key) ? entries[key] : nullptr;
}

bool ZDSP3rdPartyControlList::zaddConfig(ZThirdPartyControlEntry* entry)
{
    // The key comes from the entry itself, so two entries with one packed key cannot both be held.
    // A refused entry stays with the caller.
    if (entry == nullptr || entries.contains(entry->ZgetPackedKey()))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSP3rdPartyControlList::zaddConfig: Error adding 3rd party config to list");
        return false;
    }
    entries.set(entry->ZgetPackedKey(), entry);
    return true;
}

bool ZDSP3rdPartyControlList::zremoveConfig(ZThirdPartyControlEntry* entry)
{
    if (entry == nullptr || !entries.containsValue(entry))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSP3rdPartyControlList::zremoveConfig: Error removing 3rd party config from list");
        return false;
    }
    // The value is removed by identity before the delete, so the map never holds the freed
    // pointer.
    entries.removeValue(entry);
    delete entry;
    return true;
}

void ZDSP3rdPartyControlList::ZobjectClone(ZBaseObject* target, int option)
{
    ZBaseObject::ZobjectClone(target, option);
    auto* list = zcloneTargetAs<ZDSP3rdPartyControlList>(target, "ZDSP3rdPartyControlList::ZobjectClone");
    if (list == nullptr)
        return;
    // The target keeps any entries it already has. A copied key it already holds is refused by
    // zaddConfig, and the copy is freed.
    list->limit = limit;
    for (juce::HashMap<juce::int32, ZThirdPartyControlEntry*>::Iterator i(entries); i.next();)
    {
        auto* source = i.getValue();
        if (source == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZDSP3rdPartyControlList::ZobjectClone: Error cloning key: " +
                                            juce::String::toHexString(i.getKey()).paddedLeft('0', 8));
            continue;
        }
        // Each copy gets its own address and name, so source and target never share entry objects.
        auto copy = std::make_unique<ZThirdPartyControlEntry>();
        copy->ZgetAddress().ZcopyFrom(source->ZgetAddress());
        copy->ZsetName(source->ZgetName());
        // The unique_ptr gives up ownership only when the list has taken the entry; otherwise it
        // frees the copy.
        if (list->zaddConfig(copy.get()))
            copy.release();
    }
}

bool ZDSP3rdPartyControlList::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // A missing MAX_CONFIG attribute gives defaultLimit (100).
    limit = element.getIntAttribute(ZDSPXml::MAX_CONFIG.name, defaultLimit);
    return true;
}

bool ZDSP3rdPartyControlList::ZloadXML(const juce::XmlElement& element)
{
    if (!ZloadXMLAttribute(element))
        return false;
    // Entries already in the list are not cleared first. Each child's address attributes give its
    // key.
    for (auto* child : element.getChildWithTagNameIterator(entryTag))
    {
        auto entry = std::make_unique<ZThirdPartyControlEntry>();
        entry->ZgetAddress().ZloadXMLAttribute(*child);
        entry->ZsetName(child->getStringAttribute(ZDSPXml::N.name));
        // A repeated key keeps the first entry (logged by zaddConfig).
        if (zaddConfig(entry.get()))
            entry.release();
    }
    return true;
}

bool ZDSP3rdPartyControlList::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    return ZBaseObject::ZsaveXMLAttribute(stream, context1, context2) &&
           zwriteXMLIntAttribute(stream, ZDSPXml::MAX_CONFIG, limit);
}

bool ZDSP3rdPartyControlList::ZsaveXML(juce::OutputStream& stream, bool, void* context1, void* context2)
{
    if (!zwriteXMLText(stream, juce::String("\n<") + elementTag) || !ZsaveXMLAttribute(stream, context1, context2) ||
        !zwriteXMLText(stream, ">"))
        return false;
    for (juce::HashMap<juce::int32, ZThirdPartyControlEntry*>::Iterator i(entries); i.next();)
    {
        auto* entry = i.getValue();
        // Each entry is written as an empty DSP_3RD_PARTY element carrying its address attributes
        // and its escaped name. The first failed write stops the save.
        if (!zwriteXMLText(stream, juce::String("\n<") + entryTag) || !entry->ZgetAddress().ZsaveXMLAttribute(stream) ||
            !zwriteXMLAttribute(stream, ZDSPXml::N, zescapeXMLString(entry->ZgetName())) ||
            !zwriteXMLText(stream, juce::String("></") + entryTag + ">"))
            return false;
    }
    return zwriteXMLText(stream, juce::String("\n</") + elementTag + ">");
}

bool ZDSP3rdPartyControlList::zsetControl(juce::int32 key, const juce::String& name, ZUniqueName& names, int& count,
                                          int capacity)
{
    if (auto* entry = ZfindEntry(key))
    {
        // Setting the same name again changes nothing in the registry or the count.
        if (entry->ZgetName() == name)
            return true;
        if (names.ZhasName(name))
            return false;
        // A rename frees the old name in the registry before taking the new one.
        names.ZremoveName(entry->ZgetName());
        names.ZaddName(name);
        entry->ZsetName(name);
        return true;
    }
    // For example, with count 100 and capacity 100 a new key is refused, while renaming an
    // existing key still works.
    if (names.ZhasName(name) || count >= capacity)
        return false;
    auto entry = std::make_unique<ZThirdPartyControlEntry>(static_cast<juce::uint32>(key), name);
    names.ZaddName(name);
    ++count;
    if (!zaddConfig(entry.get()))
        return false;
    entry.release();
    return true;
}

bool ZDSP3rdPartyControlList::zremoveAllControls(ZUniqueName& names, int& count)
{
    for (juce::HashMap<juce::int32, ZThirdPartyControlEntry*>::Iterator i(entries); i.next();)
    {
        if (auto* entry = i.getValue())
            names.ZremoveName(entry->ZgetName());
        // The count drops once per entry but never below 0.
        if (count != 0)
            --count;
    }
    zdeleteAll();
    return true;
}
