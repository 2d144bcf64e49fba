/*
 * Implements the main-family device identity: loading it from an XML element's attributes, writing
 * it back as an element, comparing two identities and copying one into another. ZloadXMLAttribute,
 * ZwriteXMLAttribute, ZisEqual and ZcopyFrom each call the base ZDeviceID version first and then
 * handle this family's fields. Writing leaves out many zero, empty or false values, while loading
 * asks for every key. The remaining methods split the main-board version at its dash and guard the
 * indexed setters and getters, so out-of-range slot or interface indexes are ignored.
 */
#include "addressing/devices/ZQuentaDeviceID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"

namespace names = zdevicexml;

namespace
{
// One option position: "1" first sets the flag, anything else clears it, nothing leaves it.
void readOptions(const juce::String& text, bool* flags)
{
    // Only the first character counts: "10" sets the flag, "01" or "x" clears it, and an empty
    // text leaves the flag as it was, so an absent attribute (read as an empty string) keeps the
    // current value.
    if (text.isNotEmpty())
        flags[0] = text[0] == '1';
}
} // namespace

ZQuentaDeviceID::ZQuentaDeviceID() = default;

ZQuentaDeviceID::~ZQuentaDeviceID() = default;

bool ZQuentaDeviceID::ZloadXMLAttribute(const juce::XmlElement& e)
{
    // A failure in the base part stops loading before any family field is touched, so they keep
    // their previous values.
    if (!ZDeviceID::ZloadXMLAttribute(e))
        return false;
    controlPort = zreadUInt32Attribute(e, names::controlPort);
    updatePort = zreadUInt32Attribute(e, names::updatePort);
    serialNumber = e.getStringAttribute(names::serialNumber);
    mainBoardVersion = e.getStringAttribute(names::mainBoardVersion);
    readOptions(e.getStringAttribute(names::installedOptions), installedOptions);
    readOptions(e.getStringAttribute(names::enabledOptions), enabledOptions);
    samplingRate = zreadInt32Attribute(e, names::samplingRate);
    tolvaneRecovery = zreadFlagAttribute(e, names::tolvaneRecovery);
    thirdPartyControl = zreadFlagAttribute(e, names::thirdPartyControl);
    // Attribute keys are numbered from 1, so slot index i is read from the key numbered i + 1;
    // index 0 comes from the key for slot 1.
    for (int i = 0; i < cardSlotCount; ++i)
    {
        cards[i] = zreadInt32Attribute(e, znumberedKey(names::cardPrefix, i + 1));
        cardTypes[i] = zreadInt32Attribute(e, znumberedKey(names::cardTypePrefix, i + 1));
        cardVersions[i] = e.getStringAttribute(znumberedKey(names::cardVersionPrefix, i + 1));
    }
    danteCard = zreadInt32Attribute(e, names::danteCard);
    danteCardType = zreadInt32Attribute(e, names::danteCardType);
    localPass = e.getStringAttribute(names::localPass);
    password0 = e.getStringAttribute(names::password0);
    // The two interfaces read their keys under the numbers 1 and 2, matching the numbers the
    // writer uses.
    for (int i = 0; i < danteInterfaceCount; ++i)
        danteInterfaces[i].zreadXML(e, i + 1);
    remote = zreadFlagAttribute(e, names::remote);
    zreadIPAttribute(e, names::dnsIp, dnsIp);
    ntp = zreadFlagAttribute(e, names::ntp);
    timeZone = e.getStringAttribute(names::timeZone);
    loadedDesign.zreadXML(e);
    scheduler = zreadFlagAttribute(e, names::scheduler);
    schedulerHash = e.getStringAttribute(names::schedulerHash);
    controller = zreadFlagAttribute(e, names::controller);
    controllerHash = e.getStringAttribute(names::controllerHash);
    projectHash = e.getStringAttribute(names::projectHash);
    facetaHash = e.getStringAttribute(names::facetaHash);
    upgrading = zreadFlagAttribute(e, names::upgrading);
    // Read back as well as written, so that a save after a load writes the same element.
    lastRecalledPreset = zreadUInt8Attribute(e, names::lastRecalledPreset);
    uninit = zreadUInt8Attribute(e, names::uninit);
    return true;
}

bool ZQuentaDeviceID::ZwriteXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::quentaDevice);
}

bool ZQuentaDeviceID::ZwriteXMLAttribute(juce::OutputStream& out)
{
    // Base attributes go first, and the first failed write ends the method with false; attributes
    // already written stay in the stream.
    if (!ZDeviceID::ZwriteXMLAttribute(out))
        return false;
    // Ports of 0 and empty texts are left out altogether rather than written as 0 or as an empty
    // value.
    if (controlPort != 0 && !zwriteXmlAttribute(out, names::controlPort, juce::String(controlPort)))
        return false;
    if (updatePort != 0 && !zwriteXmlAttribute(out, names::updatePort, juce::String(updatePort)))
        return false;
    const std::pair<const char*, const juce::String*> optionalTexts[] = {
        {names::serialNumber, &serialNumber},
        {names::localPass, &localPass},
        {names::password0, &password0},
        {names::mainBoardVersion, &mainBoardVersion},
    };
    for (const auto& [key, text] : optionalTexts)
        if (text->isNotEmpty() && !zwriteXmlAttribute(out, key, *text))
            return false;
    // The last preset and the uninitialised marker are always written, even at 0, as are the DNS
    // address, the NTP, scheduler and controller flags, the hashes and the sampling rate.
    if (!zwriteXmlAttribute(out, names::lastRecalledPreset, juce::String(lastRecalledPreset)) ||
        !zwriteXmlAttribute(out, names::uninit, juce::String(uninit)))
        return false;
    for (int i = 0; i < danteInterfaceCount; ++i)
        if (!danteInterfaces[i].zwriteXML(out, i + 1))
            return false;
    if (!zwriteXmlAttribute(out, names::dnsIp, zformatDottedAddress(dnsIp)))
        return false;
    if (remote && !zwriteXmlAttribute(out, names::remote, names::trueText))
        return false;
    if (!zwriteXmlFlagAttribute(out, names::ntp, ntp))
        return false;
    if (timeZone.isNotEmpty() && !zwriteXmlAttribute(out, names::timeZone, timeZone))
        return false;
    if (!zwriteXmlFlagAttribute(out, names::scheduler, scheduler) ||
        !zwriteXmlAttribute(out, names::schedulerHash, schedulerHash) ||
        !zwriteXmlFlagAttribute(out, names::controller, controller) ||
        !zwriteXmlAttribute(out, names::controllerHash, controllerHash) ||
        !zwriteXmlAttribute(out, names::projectHash, projectHash) ||
        !zwriteXmlAttribute(out, names::facetaHash, facetaHash) || !loadedDesign.zwriteXML(out) ||
        !zwriteXmlAttribute(out, names::samplingRate, juce::String(samplingRate)))
        return false;
    // Like remote, these flags appear only when true; a false one leaves no attribute behind.
    const std::pair<const char*, bool> onlyWhenTrue[] = {
        {names::tolvaneRecovery, tolvaneRecovery},
        {names::thirdPartyControl, thirdPartyControl},
        {names::upgrading, upgrading},
    };
    for (const auto& [key, on] : onlyWhenTrue)
        if (on && !zwriteXmlAttribute(out, key, names::trueText))
            return false;
    // Options go out as their single-character text, "1" or "0", which readOptions turns back into
    // the same flag.
    if (!zwriteXmlAttribute(out, names::installedOptions, ZgetInstalledOptionsText()) ||
        !zwriteXmlAttribute(out, names::enabledOptions, ZgetEnabledOptionsText()))
        return false;
    // An empty slot (card 0) writes nothing, not even its type or version; a filled slot writes
    // all three keys, numbered slot index + 1.
    for (int i = 0; i < cardSlotCount; ++i)
        if (cards[i] != 0 &&
            (!zwriteXmlAttribute(out, znumberedKey(names::cardPrefix, i + 1), juce::String(cards[i])) ||
             !zwriteXmlAttribute(out, znumberedKey(names::cardTypePrefix, i + 1), juce::String(cardTypes[i])) ||
             !zwriteXmlAttribute(out, znumberedKey(names::cardVersionPrefix, i + 1), cardVersions[i])))
            return false;
    if (danteCard != 0 && !zwriteXmlAttribute(out, names::danteCard, juce::String(danteCard)))
        return false;
    if (danteCardType != 0 && !zwriteXmlAttribute(out, names::danteCardType, juce::String(danteCardType)))
        return false;
    return true;
}

bool ZQuentaDeviceID::ZisEqual(const ZDeviceID& other) const
{
    // A record of another family is never equal, even when the shared part matches, because the
    // failed cast returns before the base comparison matters.
    const auto* o = dynamic_cast<const ZQuentaDeviceID*>(&other);
    if (o == nullptr || !ZDeviceID::ZisEqual(other))
        return false;
    // Interfaces are compared through the != operator of ZDanteInterfaceSettings.
    for (int i = 0; i < danteInterfaceCount; ++i)
        if (danteInterfaces[i] != o->danteInterfaces[i])
            return false;
    for (int i = 0; i < cardSlotCount; ++i)
        if (cards[i] != o->cards[i] || cardTypes[i] != o->cardTypes[i] || cardVersions[i] != o->cardVersions[i])
            return false;
    return password0 == o->password0 && controlPort == o->controlPort && updatePort == o->updatePort &&
           serialNumber == o->serialNumber && mainBoardVersion == o->mainBoardVersion && remote == o->remote &&
           std::equal(dnsIp, dnsIp + 4, o->dnsIp) && ntp == o->ntp && timeZone == o->timeZone &&
           upgrading == o->upgrading && installedOptions[0] == o->installedOptions[0] &&
           enabledOptions[0] == o->enabledOptions[0] && samplingRate == o->samplingRate &&
           tolvaneRecovery == o->tolvaneRecovery && thirdPartyControl == o->thirdPartyControl &&
           danteCard == o->danteCard && danteCardType == o->danteCardType;
}

void ZQuentaDeviceID::ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes)
{
    // The base part is copied even when other is of another family or is this record; only
    // afterwards does the cast decide whether the family fields follow.
    ZDeviceID::ZcopyFrom(other, skipPresetHashes);
    const auto* o = dynamic_cast<const ZQuentaDeviceID*>(&other);
    // Copying from itself returns here, so no field is assigned to itself.
    if (o == nullptr || o == this)
        return;
    controlPort = o->controlPort;
    updatePort = o->updatePort;
    serialNumber = o->serialNumber;
    mainBoardVersion = o->mainBoardVersion;
    // The local password is copied although ZisEqual ignores it.
    localPass = o->localPass;
    password0 = o->password0;
    installedOptions[0] = o->installedOptions[0];
    enabledOptions[0] = o->enabledOptions[0];
    samplingRate = o->samplingRate;
    tolvaneRecovery = o->tolvaneRecovery;
    thirdPartyControl = o->thirdPartyControl;
    danteCard = o->danteCard;
    danteCardType = o->danteCardType;
    for (int i = 0; i < cardSlotCount; ++i)
    {
        cards[i] = o->cards[i];
        cardTypes[i] = o->cardTypes[i];
        cardVersions[i] = o->cardVersions[i];
    }
    for (int i = 0; i < danteInterfaceCount; ++i)
        danteInterfaces[i] = o->danteInterfaces[i];
    remote = o->remote;
    std::copy(o->dnsIp, o->dnsIp + 4, dnsIp);
    ntp = o->ntp;
    timeZone = o->timeZone;
    // The resource block is replaced whole except its DSP write-error count, which is saved first
    // and put back: own count 3 and other's 7 leave 3, alongside the other's memory and
    // temperature values.
    const juce::int32 ownDspWriteErrors = resources.dspWriteErrors;
    resources = o->resources;
    resources.dspWriteErrors = ownDspWriteErrors;
    bluetooth = o->bluetooth;
    usb = o->usb;
    amplifier = o->amplifier;
    // With skipPresetHashes the copy stops here, so the loaded design, the scheduler and
    // controller flags and the four hashes stay the target's own.
    if (skipPresetHashes)
        return;
    loadedDesign = o->loadedDesign;
    scheduler = o->scheduler;
    controller = o->controller;
    schedulerHash = o->schedulerHash;
    controllerHash = o->controllerHash;
    projectHash = o->projectHash;
    facetaHash = o->facetaHash;
}

juce::String ZQuentaDeviceID::ZgetFirmwareBaseVersion() const
{
    // Only the first dash splits: "2.1.0-rc1" gives "2.1.0", "1-2-3" gives "1", and a version with
    // no dash is returned whole.
    const int dash = mainBoardVersion.indexOfChar('-');
    return dash < 0 ? mainBoardVersion : mainBoardVersion.substring(0, dash);
}

juce::String ZQuentaDeviceID::ZgetMainBoardVersionSuffix() const
{
    // "2.1.0-rc1" gives "rc1" and "1-2-3" gives "2-3"; with no dash, or a dash at the end, the
    // result is empty.
    const int dash = mainBoardVersion.indexOfChar('-');
    return dash < 0 ? juce::String() : mainBoardVersion.substring(dash + 1);
}

void ZQuentaDeviceID::ZsetInstalledOptions(const juce::String& text)
{
    readOptions(text, installedOptions);
}

void ZQuentaDeviceID::ZsetEnabledOptions(const juce::String& text)
{
    readOptions(text, enabledOptions);
}

void ZQuentaDeviceID::ZsetCard(unsigned int slotIndex, juce::int32 card)
{
    // The index is unsigned, so a negative int passed in becomes a large value and fails this
    // check; -1 is ignored just like 24.
    if (slotIndex < cardSlotCount)
        cards[slotIndex] = card;
}

juce::int32 ZQuentaDeviceID::ZgetCard(unsigned int slotIndex) const
{
    // Out-of-range slots read as 0, the same value an empty slot has.
    return slotIndex < cardSlotCount ? cards[slotIndex] : 0;
}

void ZQuentaDeviceID::ZsetCardType(unsigned int slotIndex, juce::int32 type)
{
    if (slotIndex < cardSlotCount)
        cardTypes[slotIndex] = type;
}

juce::int32 ZQuentaDeviceID::ZgetCardType(unsigned int slotIndex) const
{
    return slotIndex < cardSlotCount ? cardTypes[slotIndex] : 0;
}

void ZQuentaDeviceID::ZsetCardVersion(unsigned int slotIndex, const juce::String& text)
{
    if (slotIndex < cardSlotCount)
        cardVersions[slotIndex] = text;
}

juce::String ZQuentaDeviceID::ZgetCardVersion(unsigned int slotIndex) const
{
    return slotIndex < cardSlotCount ? cardVersions[slotIndex] : juce::String();
}

void ZQuentaDeviceID::ZsetDanteInterface(int interfaceIndex, const ZDanteInterfaceSettings& settings)
{
    // Both bounds are checked here, whereas ZgetDanteInterface masks the index with & 1, so
    // setting index 2 does nothing while reading index 2 returns interface 0.
    if (interfaceIndex >= 0 && interfaceIndex < danteInterfaceCount)
        danteInterfaces[interfaceIndex] = settings;
}

void ZQuentaDeviceID::ZsetDanteMac1(const juce::uint8* mac)
{
    // Copies exactly six bytes into interface 0's MAC and leaves its other settings alone; the
    // caller must provide six readable bytes, and null changes nothing.
    if (mac != nullptr)
        std::copy(mac, mac + 6, danteInterfaces[0].mac);
}

void ZQuentaDeviceID::ZsetDanteMac2(const juce::uint8* mac)
{
    // Same as ZsetDanteMac1, but for the interface at index 1.
    if (mac != nullptr)
        std::copy(mac, mac + 6, danteInterfaces[1].mac);
}

void ZQuentaDeviceID::ZsetDNSIp(const juce::uint8* address)
{
    // Four bytes are taken from address; a null pointer leaves the DNS address unchanged.
    if (address != nullptr)
        std::copy(address, address + 4, dnsIp);
}

void ZQuentaDeviceID::ZsetResourceUsage(juce::int32 dmda1, juce::int32 dmda2, juce::int32 pmda1, juce::int32 pmda2,
                                        juce::int32 extMem1, juce::int32 extMem2)
{
    // Only the six usage values change; temperature and the write-error count keep their values
    // and have their own setters.
    resources.dmdaUsed[0] = dmda1;
    resources.dmdaUsed[1] = dmda2;
    resources.pmdaUsed[0] = pmda1;
    resources.pmdaUsed[1] = pmda2;
    resources.extMemUsed[0] = extMem1;
    resources.extMemUsed[1] = extMem2;
}
