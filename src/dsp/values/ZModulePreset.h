#pragma once

#include "dsp/values/ZKorvelModuleValue.h"
#include "model/ZBaseObject.h"

class ZDSPModuleDefinition;

// A set of module values of one module, keyed by their packed addresses: preset 0 to 199 of a
// compilable module, or (id 1000) the module's current values. Owns its values. Walks over the
// values follow the framework hash map's slot order. Written as a PRESET element. Message thread.
class ZModulePreset : public ZBaseObject
{
public:
    static constexpr int objectIDValue = 230000;
    static constexpr int presetCount = 200;
    static constexpr int currentValuesID = 1000;

    ZModulePreset() = default;
    ~ZModulePreset() override;

    void ZobjectInitialize() override;
    // The target's values are deleted; it takes the id and a copy of every value.
    void ZobjectClone(ZBaseObject* target, int option) override;
    // ID, then every DSP_V child; a repeated address keeps the first (the add error is logged).
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    // The whole PRESET element with its values.
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    // Ids 0 to 199 and 1000; any other id is logged and leaves the id unchanged.
    bool ZsetPresetID(int id);
    juce::uint16 ZgetPresetID() const { return presetID; }
    bool ZisEmpty() const { return values.size() == 0; }
    int ZgetNumValues() const { return values.size(); }

    // Takes ownership on success; no value or a key present already: logged, false, not taken.
    bool ZaddValue(ZKorvelModuleValue* value);
    bool ZaddValueCopy(const ZModuleValue& value);
    bool ZremoveValue(juce::int32 key);
    // Out of the set without deleting it; null when absent.
    ZKorvelModuleValue* ZtakeValue(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 parameter);
    bool ZhasValue(juce::int32 key) const;
    bool ZhasValueByParameter(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux,
                              juce::uint8 parameter) const;
    bool ZgetValue(juce::int32 key, juce::var& result) const;
    bool ZgetValueByParameter(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 parameter,
                              juce::var& result) const;
    // The value object of a key, still owned here; null when absent.
    ZKorvelModuleValue* ZfindValue(juce::int32 key) const;
    // Sets an existing value (its kind follows the variant) or adds a new one.
    bool ZsetValue(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 parameter,
                   const juce::var& newValue);
    bool ZupdateValue(juce::int32 key, const juce::var& newValue);
    void ZremoveKeysNotIn(const ZModulePreset& other);
    // This set becomes an exact copy of the source's values; the id stays.
    void ZcopyPreset(const ZModulePreset& source);
    // Every value of this set whose key the target holds is given to the target; other keys are
    // logged and skipped; the target's other values stay.
    void ZapplyPreset(ZModulePreset& target) const;
    // Values with that parameter number whose integer value is 1.
    int ZcountSetValues(juce::uint8 parameter) const;
    // Fills the display fields of the values the module definition knows and inserts the preset
    // ones into the list in listing order (after equal ones). The list refers to the values.
    void ZcollectValueList(juce::Array<ZKorvelModuleValue*>& list, const juce::String* groupText,
                           const juce::String* moduleName, const ZDSPModuleDefinition& definition);
    // Deletes every value.
    void zclearValues();

    // The values in the map's slot order.
    juce::Array<ZKorvelModuleValue*> zgetValuesInOrder() const;

private:
    static void zlogAddError();

    juce::uint16 presetID = 0;
    juce::HashMap<int, ZKorvelModuleValue*> values;
};
