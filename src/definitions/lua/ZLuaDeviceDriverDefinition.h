#pragma once

#include "addressing/equipment/ZGenericParameterDefinition.h"
#include "definitions/devices/ZCardBasedDeviceDefinition.h"

class ZDeviceGenericParameterID;

// The catalogue entry of a Lua device driver: a card-based device entry that also carries the
// driver's script, version, author and dates, the signature that identifies a user-made driver
// across files, the device's audio and network channel counts and the device parameters (a user
// name, a password ...) the user fills in per device. Official drivers have ids below 4500000,
// user-made ones 4500000 and above. The script is stored here, never run.
class ZLuaDeviceDriverDefinition : public ZCardBasedDeviceDefinition
{
public:
    // A new driver object starts as a new user-made driver.
    ZLuaDeviceDriverDefinition();
    ~ZLuaDeviceDriverDefinition() override;

    int ZloadXML(const juce::XmlElement* element) override;
    // Writes the whole driver record: the DEFINITION element, its attributes and parameters.
    bool ZsaveXMLAttribute(juce::OutputStream& stream) override;
    void ZcopyDefinition(ZObjectDefinition* target) override;
    void ZsetCustomDefaults() override;

    // The MD5 text of description, manufacturer, author and creation date; kept as the signature.
    juce::String zcomputeSignature();
    // Whether the driver's cache file is there and whether its version differs from this one.
    void zrefreshCacheState();

    ZGenericParameterDefinition* zaddDeviceParameter();
    bool zremoveDeviceParameter(int position);
    void zclearDeviceParameters();

    void ZsetNewDriverAuthorAndDates();
    void ZmakeNameAndDescriptionUnique();
    // One default value per device parameter, typed by the parameter's type code.
    void ZfillDefaultParameterValues(ZDeviceGenericParameterID& list) const;

    const juce::String& ZgetSignature() const { return signature; }
    const juce::String& ZgetVersion() const { return version; }
    const juce::String& ZgetScript() const { return luaScript; }
    bool ZisCustom() const { return custom; }
    const juce::String& ZgetDownloadUrl() const { return downloadUrl; }
    const juce::String& ZgetAuthor() const { return author; }
    const juce::String& ZgetCreationDate() const { return creationDate; }
    const juce::String& ZgetModificationDate() const { return modificationDate; }
    bool ZisCacheFilePresent() const { return cacheFilePresent; }
    bool ZisDownloadPending() const { return downloadPending; }
    bool ZisCacheVersionDifferent() const { return cacheVersionDiffers; }
    juce::uint16 ZgetNumIn() const { return numIn; }
    juce::uint16 ZgetNumOut() const { return numOut; }
    juce::uint16 ZgetNumNetIn() const { return numNetIn; }
    juce::uint16 ZgetNumNetOut() const { return numNetOut; }
    int ZgetNumDeviceParameters() const { return deviceParameters.size(); }
    // Null beyond the end.
    ZGenericParameterDefinition* ZgetDeviceParameter(int position) const { return deviceParameters[position]; }
    // Empty beyond the end.
    juce::String ZgetDeviceParameterName(int position) const;

    void setName(const juce::String& text) { name = text; }
    void setDescription(const juce::String& text) { description = text; }
    void setVersion(const juce::String& text) { version = text; }
    void setScript(const juce::String& text) { luaScript = text; }
    void setAuthor(const juce::String& text) { author = text; }
    void setModifiedDate(const juce::String& text) { modificationDate = text; }
    void setNumIn(juce::uint16 count) { numIn = count; }
    void setNumOut(juce::uint16 count) { numOut = count; }
    // A device with network channels has a configuration map.
    void setNumNetIn(juce::uint16 count);
    void setNumNetOut(juce::uint16 count);
    void setCtlProtocolId(int protocolId);
    void ZsetDownloadPending(bool pending) { downloadPending = pending; }

private:
    juce::String signature;
    juce::String version;
    juce::String luaScript;
    bool custom = false;
    juce::String downloadUrl;
    juce::String author;
    juce::String creationDate;
    juce::String modificationDate;
    bool cacheFilePresent = false;
    bool downloadPending = false;
    bool cacheVersionDiffers = false;
    juce::uint16 numIn = 0;
    juce::uint16 numOut = 0;
    juce::uint16 numNetIn = 0;
    juce::uint16 numNetOut = 0;
    juce::OwnedArray<ZGenericParameterDefinition> deviceParameters;
};
