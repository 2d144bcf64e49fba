#pragma once

#include "model/ZBaseObject.h"

class ZThirdPartyControlEntry;
class ZUniqueName;

// The named third-party controls of one DSP module, keyed by the packed parameter address, with
// the list's limit (MAX_CONFIG). Walks visit the entries in the hash map's order. Owns its entries.
// Message thread.
class ZDSP3rdPartyControlList : public ZBaseObject
{
public:
    static constexpr int objectIDValue = 230003;
    static constexpr int defaultLimit = 100;
    // The limit of a list a module of a later family makes itself.
    static constexpr int laterFamilyLimit = 1000;
    static constexpr const char* elementTag = "DSP_3RDPARTY_LIST";
    static constexpr const char* entryTag = "DSP_3RD_PARTY";

    ZDSP3rdPartyControlList() = default;
    ~ZDSP3rdPartyControlList() override;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    // The limit and then every DSP_3RD_PARTY child; neither checks the limit nor registers names.
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    // Takes ownership on success; false (logged, entry not taken) for null or a key already held.
    bool zaddConfig(ZThirdPartyControlEntry* entry);
    // Removes and deletes the entry; false (logged) when it is not in the list.
    bool zremoveConfig(ZThirdPartyControlEntry* entry);
    // Adds the key under the name, or renames its entry. A new key is refused when the device's
    // registry holds the name or the device's entry count has reached capacity (that of the
    // family's configuration record); a rename to a name the registry holds is refused.
    bool zsetControl(juce::int32 key, const juce::String& name, ZUniqueName& names, int& count, int capacity);
    // Removes every entry and its name; the count goes down by one per entry while above 0.
    bool zremoveAllControls(ZUniqueName& names, int& count);
    ZThirdPartyControlEntry* ZfindEntry(juce::int32 key) const;
    int ZgetEntryCount() const { return entries.size(); }
    // The entries in the map's order.
    juce::Array<ZThirdPartyControlEntry*> ZgetEntries() const;
    int ZgetLimit() const { return limit; }
    void ZsetLimit(int newLimit) { limit = newLimit; }

private:
    void zdeleteAll();

    juce::HashMap<juce::int32, ZThirdPartyControlEntry*> entries;
    int limit = defaultLimit;
};
