#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

#include <unordered_map>

class ZLuaDeviceDriverDefinition;

// All Lua driver entries: the official drivers of the list file and its cache, and the user's
// installed drivers. Beside the id and name indexes it keeps an index from a user driver's
// signature to its id, and it registers every driver's name and description in the process-wide
// driver registries.
//
// Driver files come from outside (downloads, imports): only DEFINITION elements whose id lies in
// the Lua driver range are taken, so a driver file can never rewrite another kind of entry.
class ZLuaDeviceDriverDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    void ZclearLibrary() override;
    void zaddDefinition(ZObjectDefinition* definition) override;
    void zremoveDefinition(ZObjectDefinition* definition) override;
    bool zloadComponentDefinition(const juce::XmlElement* element) override;

    // Reads one driver element into the held driver of its id in place, or into a new one.
    bool ZreloadComponentDefinition(const juce::XmlElement* element);
    // Installs every driver of a driver file (type 15): held drivers are read again in place. One
    // bad entry does not stop the file; the result tells whether all of them went in. When
    // onlyDriverId is not 0, only that driver's entry is taken (a cache file holds its own driver).
    bool ZinstallLuaDriverXML(const juce::String& filePath, int onlyDriverId = 0);

    bool zsetSignatureIndex(int driverId, const juce::String& signature);
    // The id of the user driver with that signature, or 0 (also for an official or removed driver).
    int zfindUserDriverBySignature(const juce::String& signature) const;

    // The driver of that id, or null.
    ZLuaDeviceDriverDefinition* zfindDriver(int driverId) const;

private:
    void zremoveSignaturesOf(int driverId);

    struct SignatureHash
    {
        size_t operator()(const juce::String& text) const noexcept { return static_cast<size_t>(text.hashCode64()); }
    };

    // Keyed by the signature text itself, so two different signatures never alias.
    std::unordered_map<juce::String, int, SignatureHash> signatureIndex;
};
