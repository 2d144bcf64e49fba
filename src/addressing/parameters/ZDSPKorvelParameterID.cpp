/*
 * Holds one parameter address of the maker's processors and derives from it a comparison key, XML
 * attributes and, for DSP types 1 and 2, a path text. The name and ids live in ZDSPModuleReference
 * and the four bytes in ZDSPModuleParamAddress, and every comparison first casts the other ID to
 * this class. ZgetParameterKey reuses a key once set, while ZcomputeParameterKey always derives it
 * again. The path is rebuilt only when the dirty flag is up or the snapshot of module parts
 * differs, so anything changing the type must raise the flag.
 */
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "foundation/text/ByteText.h"

#include "addressing/XmlAttributes.h"
#include "addressing/parameters/ParameterPaths.h"
#include "addressing/parameters/ZParameterXmlNames.h"
#include "foundation/logs/ZSystemLog.h"

#include <cstring>

namespace names = zparamxml;

namespace
{
// Gives null for a null other or an ID of another class, which makes each comparison below false.
const ZDSPKorvelParameterID* asKorvel(const ZDSPParameterID* other)
{
    return dynamic_cast<const ZDSPKorvelParameterID*>(other);
}

bool sameNonEmptyName(const juce::String& a, const juce::String& b)
{
    return a.isNotEmpty() && b.isNotEmpty() && a == b;
}

} // namespace

ZDSPKorvelParameterID::ZDSPKorvelParameterID() = default;

ZDSPKorvelParameterID::~ZDSPKorvelParameterID() = default;

bool ZDSPKorvelParameterID::ZloadDSPParamXMLAttribute(const juce::XmlElement& element)
{
    // The base attributes are read first; their result is not checked, and true is returned
    // whatever the element holds.
    ZDSPParameterID::ZloadDSPParamXMLAttribute(element);
    dspType = zreadInt32Attribute(element, names::dspType);
    processorType = zreadInt32Attribute(element, names::processorType);
    moduleReference.ZloadXMLAttribute(element);
    address.ZloadXMLAttribute(element);
    // The processor type read may differ from the one the path was built with.
    pathDirty = true;
    // Builds the path only for DSP types 1 and 2; the key is left for the next key call.
    zrebuildParameterPath();
    return true;
}

bool ZDSPKorvelParameterID::ZsaveDSPParamXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::dspControl);
}

bool ZDSPKorvelParameterID::ZsaveDSPParamXMLAttribute(juce::OutputStream& out)
{
    // A processor type of 0 is left out of the output entirely.
    if (processorType != 0 && !zwriteAttribute(out, names::processorType, juce::String(processorType)))
        return false;
    return zwriteAttribute(out, names::dspType, juce::String(dspType)) && moduleReference.ZsaveXMLAttribute(out) &&
           address.ZsaveXMLAttribute(out);
}

bool ZDSPKorvelParameterID::ZisMeterParameter() const
{
    // Only module type 1 is a meter and every other type is a control, so the two tests always
    // disagree.
    return address.moduleType == ZDSPModuleParamAddress::meterModuleType;
}

bool ZDSPKorvelParameterID::ZisControlParameter() const
{
    return address.moduleType != ZDSPModuleParamAddress::meterModuleType;
}

bool ZDSPKorvelParameterID::ZisSameParameter(const ZDSPParameterID* other) const
{
    // Module references match only with equal non-empty names, so two IDs with empty names are
    // never the same parameter, even when every number agrees.
    const auto* k = asKorvel(other);
    return k != nullptr && dspType == k->dspType && processorType == k->processorType &&
           moduleReference.ZisEqual(k->moduleReference) && address.ZisEqual(&k->address);
}

bool ZDSPKorvelParameterID::ZisSameModuleName(const ZDSPParameterID* other) const
{
    const auto* k = asKorvel(other);
    return k != nullptr && sameNonEmptyName(moduleReference.moduleName, k->moduleReference.moduleName);
}

bool ZDSPKorvelParameterID::ZisSameDevice(const ZDSPParameterID* other) const
{
    const auto* k = asKorvel(other);
    return k != nullptr && moduleReference.physicalDeviceID == k->moduleReference.physicalDeviceID &&
           moduleReference.deviceID == k->moduleReference.deviceID;
}

bool ZDSPKorvelParameterID::ZisSameModuleID(const ZDSPParameterID* other) const
{
    const auto* k = asKorvel(other);
    return k != nullptr && moduleReference.moduleID == k->moduleReference.moduleID;
}

bool ZDSPKorvelParameterID::ZisSameModuleParameter(const ZDSPParameterID* other) const
{
    const auto* k = asKorvel(other);
    // Compares module type, parameter byte and a non-empty equal name but ignores channel and
    // auxiliary, so channel 2 of a module matches channel 5.
    return k != nullptr && address.ZisSameModuleParameter(&k->address) &&
           sameNonEmptyName(moduleReference.moduleName, k->moduleReference.moduleName);
}

bool ZDSPKorvelParameterID::ZisSameChannel(const ZDSPParameterID* other) const
{
    const auto* k = asKorvel(other);
    return k != nullptr && address.ZisSameChannel(&k->address);
}

bool ZDSPKorvelParameterID::ZisSameAux(const ZDSPParameterID* other) const
{
    const auto* k = asKorvel(other);
    return k != nullptr && address.ZisSameAux(&k->address);
}

bool ZDSPKorvelParameterID::ZisSameParamID(const ZDSPParameterID* other) const
{
    const auto* k = asKorvel(other);
    return k != nullptr && address.ZisSameParamID(&k->address);
}

void ZDSPKorvelParameterID::ZcopyFrom(const ZDSPParameterID* other)
{
    ZDSPParameterID::ZcopyFrom(other);
    const auto* k = asKorvel(other);
    if (k == nullptr)
        return;
    dspType = k->dspType;
    processorType = k->processorType;
    // The path, dirty flag and snapshot travel together, so the copy's lazy rebuild sees the same
    // state as the source's.
    parameterPath = k->parameterPath;
    pathDirty = k->pathDirty;
    snapshotModuleName = k->snapshotModuleName;
    snapshotModuleId = k->snapshotModuleId;
    std::memcpy(snapshotBytes, k->snapshotBytes, sizeof(snapshotBytes));
    moduleReference.ZcopyFrom(k->moduleReference);
    address.ZcopyFrom(k->address);
}

void ZDSPKorvelParameterID::ZsetPhysicalDeviceID(juce::int64 physicalDeviceId)
{
    moduleReference.physicalDeviceID = physicalDeviceId;
}

void ZDSPKorvelParameterID::ZsetDeviceID(juce::uint16 deviceId)
{
    moduleReference.deviceID = deviceId;
}

void ZDSPKorvelParameterID::ZsetModuleID(juce::uint16 moduleId)
{
    moduleReference.moduleID = moduleId;
}

void ZDSPKorvelParameterID::ZsetModuleNameText(const char* text)
{
    if (text == nullptr)
        return;
    const int length = static_cast<int>(std::strlen(text));
    // A text of 8 bytes or fewer is taken whole, 0xFF bytes included.
    if (length <= moduleNameBytes)
    {
        moduleReference.moduleName = zbytesToText(text, static_cast<size_t>(length));
        return;
    }
    int kept = 0;
    // A longer text is cut at 8 bytes or at the first 0xFF before that. "ABCDEFGHIJ" gives
    // "ABCDEFGH", and a 10-byte text whose third byte is 0xFF gives its first two bytes.
    while (kept < moduleNameBytes && static_cast<unsigned char>(text[kept]) != 0xFF)
        ++kept;
    moduleReference.moduleName = zbytesToText(text, static_cast<size_t>(kept));
}

void ZDSPKorvelParameterID::ZsetModuleName(const juce::String& name)
{
    moduleReference.moduleName = name;
}

void ZDSPKorvelParameterID::ZsetModuleType(juce::uint8 moduleType)
{
    address.ZsetModuleType(moduleType);
}

void ZDSPKorvelParameterID::ZsetChannelID(juce::uint8 channel)
{
    address.ZsetChannelID(channel);
}

void ZDSPKorvelParameterID::ZsetAuxID(juce::uint8 aux)
{
    address.ZsetAuxID(aux);
}

void ZDSPKorvelParameterID::ZsetParamID(juce::uint8 param)
{
    address.ZsetParamID(param);
}

juce::int64 ZDSPKorvelParameterID::zearlierFamilyKey(juce::int32 packed) const
{
    // Module id 12 and name Gain1 give "12Gain1". Its 32-bit hash becomes the key's high word and
    // the packed address the low word.
    const juce::String text = juce::String(moduleReference.moduleID) + moduleReference.moduleName;
    const auto high = static_cast<juce::uint64>(static_cast<juce::uint32>(text.hashCode())) << 32;
    // The packed address is added sign-extended, so a module type of 128 or more lowers the high word by one.
    return static_cast<juce::int64>(high + static_cast<juce::uint64>(static_cast<juce::int64>(packed)));
}

juce::int64 ZDSPKorvelParameterID::ZcomputeParameterKey()
{
    // Earlier family: packs the bytes afresh, refreshing the address cache. Path families:
    // rebuilds the path if needed and hashes it. Any other DSP type leaves the stored key as it
    // was.
    if (dspType == earlierFamily)
        parameterKey = zearlierFamilyKey(address.ZcomputePackedAddress());
    else if (zusesPath())
    {
        zrebuildParameterPath();
        parameterKey = parameterPath.hashCode64();
    }
    return parameterKey;
}

juce::int64 ZDSPKorvelParameterID::ZgetParameterKey()
{
    // A set key is returned even if module parts changed since; only ZcomputeParameterKey derives
    // it again.
    if (!zisKeyUnset(parameterKey))
        return parameterKey;
    // Uses the cached packed address, so byte changes made after the last packing show only after
    // ZcomputeParameterKey.
    if (dspType == earlierFamily)
        parameterKey = zearlierFamilyKey(address.ZgetPackedAddress());
    else
    {
        zrebuildParameterPath();
        parameterKey = parameterPath.hashCode64();
    }
    return parameterKey;
}

juce::int32 ZDSPKorvelParameterID::ZgetParameterKey32()
{
    return address.ZgetPackedAddress();
}

juce::int32 ZDSPKorvelParameterID::ZcomputeParameterKey32()
{
    return address.ZcomputePackedAddress();
}

bool ZDSPKorvelParameterID::ZacceptsValue(const juce::var&) const
{
    return true;
}

void ZDSPKorvelParameterID::ZsetDSPType(int newDSPType)
{
    // Only a real change raises the flag, since the snapshot does not hold the DSP type.
    if (newDSPType != dspType)
    {
        dspType = newDSPType;
        pathDirty = true;
    }
    // This runs even when the type is unchanged, so calling the setter also refreshes the key
    // after module parts were set.
    ZcomputeParameterKey();
}

void ZDSPKorvelParameterID::ZsetProcessorType(int newProcessorType)
{
    if (newProcessorType != processorType)
    {
        processorType = newProcessorType;
        pathDirty = true;
    }
    ZcomputeParameterKey();
}

void ZDSPKorvelParameterID::zrebuildParameterPath()
{
    if (!zusesPath())
        return;
    // The processor type is not part of the snapshot, so a prefix change reaches this function
    // only through pathDirty.
    const bool unchanged = snapshotModuleId == moduleReference.moduleID &&
                           snapshotModuleName == moduleReference.moduleName && snapshotBytes[0] == address.moduleType &&
                           snapshotBytes[1] == address.channel && snapshotBytes[2] == address.aux &&
                           snapshotBytes[3] == address.param;
    if (!pathDirty && unchanged)
        return;
    snapshotModuleId = moduleReference.moduleID;
    snapshotModuleName = moduleReference.moduleName;
    snapshotBytes[0] = address.moduleType;
    snapshotBytes[1] = address.channel;
    snapshotBytes[2] = address.aux;
    snapshotBytes[3] = address.param;
    pathDirty = false;
    // Example: processor type 0, name Gain1, id 12 and bytes 3, 0, 0, 5 give
    // /DSP/Gain1/12/3/0/0/5.
    parameterPath = zbuildQuentaParameterPath(processorType, moduleReference.moduleName, moduleReference.moduleID,
                                              address.moduleType, address.channel, address.aux, address.param);
}

bool ZDSPKorvelParameterID::ZparseParameterPath(const juce::String& path)
{
    // The earlier family has no path, so parsing fails without touching any field.
    if (!zusesPath())
        return false;
    if (!zisWellFormedPathText(path))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPKorvelParameterID::ZparseParameterPath: path is not UTF-8 text");
        return false;
    }
    // The processor type is set before any field is checked, so a path that fails later still
    // changes it.
    if (path.startsWith(zdspPathPrefix))
        processorType = zprocessorDSP;
    else if (path.startsWith(zdataBlockPathPrefix))
        processorType = zprocessorDataBlock;
    else if (path.startsWith(zcontrolLogicPathPrefix))
        processorType = zprocessorControlLogic;
    else
        return false;

    const int length = path.length();
    // All three prefixes are 5 bytes long, so a path holding nothing but a prefix fails here.
    int start = 5;
    if (length <= start)
        return false;
    // Module name, module id, module type, channel and auxiliary each end at the next "/"; the
    // parameter is the rest. Fields read before a failure keep their new values, as callers expect.
    for (int field = 0; field < 5; ++field)
    {
        const int slash = path.indexOfChar(start, '/');
        // A missing slash gives -1. For example, /DSP/Gain1/12 fails at the module id with only
        // the name stored.
        if (slash <= 0)
            return false;
        const juce::String text = path.substring(start, slash);
        switch (field)
        {
        case 0:
            moduleReference.moduleName = text;
            break;
        case 1:
            moduleReference.moduleID = static_cast<juce::uint16>(zparseDecimalInt32(text));
            break;
        case 2:
            address.moduleType = static_cast<juce::uint8>(zparseDecimalInt32(text));
            break;
        case 3:
            address.channel = static_cast<juce::uint8>(zparseDecimalInt32(text));
            break;
        default:
            address.aux = static_cast<juce::uint8>(zparseDecimalInt32(text));
            break;
        }
        start = slash + 1;
        // A trailing slash leaves no text for the next field, as in /DSP/Gain1/12/3/0/0/, and
        // fails.
        if (start >= length)
            return false;
    }
    // Everything after the fifth slash is the parameter, and the cast keeps only the low byte of
    // the number read.
    address.param = static_cast<juce::uint8>(zparseDecimalInt32(path.substring(start)));
    // Raised so the rebuild runs even when the parsed parts match the snapshot, because the prefix
    // may have changed the processor type.
    pathDirty = true;
    zrebuildParameterPath();
    return true;
}

void ZDSPKorvelParameterID::zformatParameterAddressText() const
{
    juce::String line;
    line << "Ostrel DSP Parameter:"
         << " Protocol Type: " << dspType << " Quenta processor type: " << processorType
         << " Protocol Target String: " << parameterPath
         << " Physical Device: " << juce::String(static_cast<juce::uint64>(moduleReference.physicalDeviceID))
         << " mod ID:" << static_cast<int>(moduleReference.moduleID) << " ->" << moduleReference.moduleName
         << " ModType:" << static_cast<int>(address.moduleType) << " Ch:" << static_cast<int>(address.channel)
         << " Aux:" << static_cast<int>(address.aux) << " Param:" << static_cast<int>(address.param);
    zwriteSystemLog(ZLOG_ERROR, line);
}
