/*
 * Holds one Lua driver entry and moves it between XML, copies and its device-parameter list.
 * ZloadXML reads the card-based base fields, then the driver attributes and DEVICE_PARAM_ID
 * children, and ends by checking the driver's cache file. ZsaveXMLAttribute writes the same record
 * back, leaving out zero counts and empty texts, which the reader defaults to anyway. A new object
 * takes user-driver defaults, with a name and description made unique through the process-wide
 * registries. Parameter ids stay equal to their positions because parameters are added at the end
 * and renumbered after a removal, and ZfillDefaultParameterValues turns each default text into a
 * value typed by its type code.
 */
#include "definitions/lua/ZLuaDeviceDriverDefinition.h"

#include "addressing/equipment/ZDeviceGenericParameterID.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/lua/LuaDriverFiles.h"
#include "definitions/lua/LuaDriverRegistries.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/resources/ZNamedResource.h"
#include "foundation/text/Hashes.h"
#include "foundation/text/TextUtilities.h"
#include "foundation/time/TimeAndVersion.h"

namespace
{
// Type code of a text parameter; ZfillDefaultParameterValues stores such a default unchanged with
// ZaddString.
constexpr int textParameterType = 12;

// The script a new driver starts with, taken from the named resource; an empty string when that
// resource is not there.
juce::String builtInDriverTemplate()
{
    int size = 0;
    const char* data = zgetNamedResource("LuaDriverTemplate_lua", size);
    return data != nullptr ? juce::String::fromUTF8(data, size) : juce::String();
}

// The text's leading decimal number, as the C library reads it.
juce::int64 leadingInteger(const juce::String& text)
{
    // Leading spaces are skipped first; for example "  42abc" gives 42 and "abc" gives 0.
    return text.trimStart().getLargeIntValue();
}
} // namespace

ZLuaDeviceDriverDefinition::ZLuaDeviceDriverDefinition()
{
    // Runs the user-driver defaults, so a default-constructed driver already has unique texts, the
    // template script, and the current user and time.
    ZsetCustomDefaults();
}

ZLuaDeviceDriverDefinition::~ZLuaDeviceDriverDefinition() = default;

int ZLuaDeviceDriverDefinition::ZloadXML(const juce::XmlElement* element)
{
    // When the base read fails, 0 is returned before any driver field is touched, so the object
    // keeps its earlier values.
    const int result = ZCardBasedDeviceDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    signature = element->getStringAttribute("SIGN");
    version = element->getStringAttribute("VERSION");
    luaScript = element->getStringAttribute("LUA_SCRIPT");
    custom = zreadDefinitionFlag(*element, "CUSTOM");
    author = element->getStringAttribute("AUTHOR");
    creationDate = element->getStringAttribute("C_DATE");
    modificationDate = element->getStringAttribute("M_DATE");
    // The list file names the address; a driver file read later keeps it.
    if (const auto url = element->getStringAttribute("DL_URL"); url.isNotEmpty())
        downloadUrl = url;
    // A missing count reads as 0, which is also the value the writer leaves out.
    numIn = static_cast<juce::uint16>(element->getIntAttribute("NUM_IN", 0));
    numOut = static_cast<juce::uint16>(element->getIntAttribute("NUM_OUT", 0));
    numNetIn = static_cast<juce::uint16>(element->getIntAttribute("NUM_NET_IN", 0));
    numNetOut = static_cast<juce::uint16>(element->getIntAttribute("NUM_NET_OUT", 0));

    // Parameters are replaced rather than merged, so reading again in place does not pile up
    // entries. A parameter whose own read returns a negative value is dropped and freed by the
    // unique_ptr.
    deviceParameters.clear();
    for (auto* child : element->getChildWithTagNameIterator("DEVICE_PARAM_ID"))
    {
        auto parameter = std::make_unique<ZGenericParameterDefinition>();
        if (parameter->ZloadXML(*child) >= 0)
            deviceParameters.add(parameter.release());
    }

    // Checked after the version is read, because the version decides cacheVersionDiffers.
    zrefreshCacheState();
    return result;
}

bool ZLuaDeviceDriverDefinition::ZsaveXMLAttribute(juce::OutputStream& stream)
{
    // The base attributes go first inside the opening tag. The first failed write ends the record
    // and returns false.
    if (!zwriteStringToStream("\n<DEFINITION", stream) || !ZCardBasedDeviceDefinition::ZsaveXMLAttribute(stream))
        return false;

    // The signature is hexadecimal once computed; escaping leaves it unchanged and keeps any other
    // text a file may have carried well-formed.
    if (!zwriteDefinitionAttribute(stream, "SIGN", zescapeXMLString(signature)))
        return false;
    // Zero counts are left out; ZloadXML reads a missing one as 0, so a NUM_NET_IN of 0 survives a
    // round trip.
    const std::pair<const char*, juce::uint16> counts[] = {
        {"NUM_IN", numIn}, {"NUM_OUT", numOut}, {"NUM_NET_IN", numNetIn}, {"NUM_NET_OUT", numNetOut}};
    for (const auto& [attribute, count] : counts)
        if (count != 0 && !zwriteDefinitionAttribute(stream, attribute, juce::String(count)))
            return false;
    // Each text is escaped and written only when it is non-empty.
    const std::pair<const char*, const juce::String*> texts[] = {
        {"VERSION", &version}, {"AUTHOR", &author}, {"C_DATE", &creationDate}, {"M_DATE", &modificationDate}};
    for (const auto& [attribute, text] : texts)
        if (text->isNotEmpty() && !zwriteDefinitionAttribute(stream, attribute, zescapeXMLString(*text)))
            return false;
    if (custom && !zwriteDefinitionAttribute(stream, "CUSTOM", "TRUE"))
        return false;
    // The script goes on a line of its own, after all the other attributes.
    if (luaScript.isNotEmpty() && (!zwriteStringToStream(" \n", stream) ||
                                   !zwriteStringToStream("LUA_SCRIPT=\"" + zescapeXMLString(luaScript) + "\"", stream)))
        return false;
    // Closes the opening tag, so the DEVICE_PARAM_ID children follow inside the element.
    if (!zwriteStringToStream("\n>", stream))
        return false;
    for (auto* parameter : deviceParameters)
        if (!parameter->ZsaveXML(stream, "DEVICE_PARAM_ID"))
            return false;
    return zwriteStringToStream("\n</DEFINITION>", stream);
}

void ZLuaDeviceDriverDefinition::ZcopyDefinition(ZObjectDefinition* target)
{
    // Base fields are copied for any target. Driver fields are copied only to a Lua driver other
    // than this one, because clearing a self-target's parameters first would leave nothing to copy
    // from.
    ZCardBasedDeviceDefinition::ZcopyDefinition(target);
    auto* driver = dynamic_cast<ZLuaDeviceDriverDefinition*>(target);
    if (driver == nullptr || driver == this)
        return;
    driver->luaScript = luaScript;
    driver->custom = custom;
    driver->deviceParameters.clear();
    // Each parameter is copied into a new object that the target's array owns, so the two drivers
    // never share parameter objects.
    for (auto* parameter : deviceParameters)
        parameter->ZcopyTo(driver->deviceParameters.add(new ZGenericParameterDefinition()));
}

void ZLuaDeviceDriverDefinition::ZsetCustomDefaults()
{
    // Base defaults run first, so the id read below is the value they left, and it becomes the
    // control protocol id.
    ZManufacturerDefinition::ZsetCustomDefaults();
    // There are no network channels yet, so there is no configuration map, matching the rule in
    // setNumNetIn and setNumNetOut.
    confMap = false;
    ctlMap = true;
    bootId = 0x4001;
    ioCardConfigurable = false;
    ctlDriverType = 1;
    ctlProtocolId = id;
    masterIOCard = "CARD_CUSTOM_MASTER";
    // Asks the registry: "NewDriver" itself when no driver uses it, otherwise the registry's next
    // numbered form.
    name = ZgetUniqueDriverName("NewDriver");
    description = ZgetUniqueDriverDescription("Custom Lua Driver");
    luaScript = builtInDriverTemplate();
    version = "1.0.0";
    author = zgetLoginUserName();
    creationDate = zgetCurrentTimeString();
    // A new driver has not been modified, so both dates hold the creation time.
    modificationDate = creationDate;
    custom = true;
    deviceParameters.clear();
}

juce::String ZLuaDeviceDriverDefinition::zcomputeSignature()
{
    // Recomputed on every call from the current fields and stored, so a later ZsaveXMLAttribute
    // writes this value.
    signature = zgetTextMD5String(description + manufacturer + author + creationDate);
    return signature;
}

void ZLuaDeviceDriverDefinition::zrefreshCacheState()
{
    // All three flags are reset first, so an absent or foreign cache file leaves none of them set
    // from an earlier check. A pending download is cleared as well.
    cacheFilePresent = false;
    downloadPending = false;
    cacheVersionDiffers = false;
    const auto path = zgetLuaDriverCacheFilePath(id);
    if (path.isEmpty() || !juce::File(path).existsAsFile())
        return;
    juce::String cachedVersion;
    // Only a file whose header carries the driver file type counts as present; a file of any other
    // type is treated as no file.
    if (zreadLuaXMLFileHeader(juce::File(path), cachedVersion) != zluaDriverFileType)
        return;
    cacheFilePresent = true;
    // A plain text comparison, so "1.0" and "1.0.0" count as different versions.
    cacheVersionDiffers = cachedVersion != version;
}

ZGenericParameterDefinition* ZLuaDeviceDriverDefinition::zaddDeviceParameter()
{
    // Appended at the end, so its id (size minus one) equals its position; for example, the third
    // parameter gets id 2.
    auto* parameter = deviceParameters.add(new ZGenericParameterDefinition());
    parameter->id = deviceParameters.size() - 1;
    parameter->name = "New Parameter";
    // A new parameter is a text parameter with a text default.
    parameter->dataType = textParameterType;
    parameter->defaultText = "Default";
    return parameter;
}

bool ZLuaDeviceDriverDefinition::zremoveDeviceParameter(int position)
{
    // An out-of-range position changes nothing and returns false.
    if (position < 0 || position >= deviceParameters.size())
        return false;
    // Every later parameter moves down one place, so the ids from position onward are rewritten.
    // For example, removing position 1 from ids 0, 1, 2 leaves ids 0 and 1, with the old 2
    // becoming 1.
    deviceParameters.remove(position);
    // A parameter's id is its position.
    for (int n = position; n < deviceParameters.size(); ++n)
        deviceParameters[n]->id = n;
    return true;
}

void ZLuaDeviceDriverDefinition::zclearDeviceParameters()
{
    deviceParameters.clear();
}

juce::String ZLuaDeviceDriverDefinition::ZgetDeviceParameterName(int position) const
{
    // The owned array's indexing gives null for any position out of range, negative ones included.
    auto* parameter = deviceParameters[position];
    return parameter != nullptr ? parameter->name : juce::String();
}

void ZLuaDeviceDriverDefinition::ZsetNewDriverAuthorAndDates()
{
    // Sets the author and both dates exactly as ZsetCustomDefaults does, without touching any
    // other field.
    author = zgetLoginUserName();
    creationDate = zgetCurrentTimeString();
    modificationDate = creationDate;
}

void ZLuaDeviceDriverDefinition::ZmakeNameAndDescriptionUnique()
{
    // Each text comes back unchanged when unused, otherwise numbered. A driver whose texts are
    // already registered, such as one the library holds, gets numbered forms of its own texts.
    name = ZgetUniqueDriverName(name);
    description = ZgetUniqueDriverDescription(description);
}

void ZLuaDeviceDriverDefinition::ZfillDefaultParameterValues(ZDeviceGenericParameterID& list) const
{
    // The list is emptied first, so it ends with one value per parameter of a known type code, in
    // parameter order. An unknown code adds nothing.
    list.ZclearValues();
    for (auto* parameter : deviceParameters)
    {
        const auto& text = parameter->defaultText;
        switch (parameter->dataType)
        {
        // Bytes are given as hexadecimal tokens separated by spaces, newlines or tabs.
        case 1:
        {
            // An empty default still yields one zero byte.
            if (text.isEmpty())
            {
                const juce::uint8 zero = 0;
                list.ZaddBytes(&zero, 1);
                break;
            }
            juce::MemoryBlock bytes;
            for (const auto& token : juce::StringArray::fromTokens(text, " \n\t", ""))
            {
                if (token.isEmpty())
                    continue;
                // Only the low byte of each token's value is kept; for example, "1F 2A0" gives
                // 0x1F and 0xA0.
                const auto byte = static_cast<juce::uint8>(token.getHexValue32() & 0xFF);
                bytes.append(&byte, 1);
            }
            // Text made only of separators gives no bytes, so this parameter adds no value at all.
            if (bytes.getSize() > 0)
                list.ZaddBytes(bytes.getData(), static_cast<int>(bytes.getSize()));
            break;
        }
        case 2:
            // Integer types take the leading integer, and the cast keeps only its low bits; for
            // example, "300" as an 8-bit unsigned value becomes 44.
            list.ZaddUInt8(static_cast<std::uint8_t>(leadingInteger(text)));
            break;
        case 3:
            list.ZaddUInt16(static_cast<std::uint16_t>(leadingInteger(text)));
            break;
        case 4:
            list.ZaddUInt32(static_cast<std::uint32_t>(leadingInteger(text)));
            break;
        case 5:
            list.ZaddUInt64(static_cast<std::uint64_t>(leadingInteger(text)));
            break;
        case 6:
            list.ZaddInt8(static_cast<std::int8_t>(leadingInteger(text)));
            break;
        case 7:
            list.ZaddInt16(static_cast<std::int16_t>(leadingInteger(text)));
            break;
        case 8:
            list.ZaddInt32(static_cast<std::int32_t>(leadingInteger(text)));
            break;
        case 9:
            list.ZaddInt64(static_cast<std::int64_t>(leadingInteger(text)));
            break;
        case 10:
            // Read as a double; text that cannot be read gives 0.
            list.ZaddDouble(text.getDoubleValue());
            break;
        case 11:
            // Only a leading 1 is true: "1" and "1x" give true, while "2" or "true" give false.
            list.ZaddBoolean(leadingInteger(text) == 1);
            break;
        case 12:
            list.ZaddString(text);
            break;
        case 13:
            list.ZaddFloat(static_cast<float>(text.getDoubleValue()));
            break;
        default:
            break;
        }
    }
}

void ZLuaDeviceDriverDefinition::setNumNetIn(juce::uint16 count)
{
    // confMap follows both network counts and is set when either one is non-zero; for example,
    // setting input to 0 while output is 2 keeps it true.
    numNetIn = count;
    confMap = numNetIn != 0 || numNetOut != 0;
}

void ZLuaDeviceDriverDefinition::setNumNetOut(juce::uint16 count)
{
    numNetOut = count;
    confMap = numNetIn != 0 || numNetOut != 0;
}

void ZLuaDeviceDriverDefinition::setCtlProtocolId(int protocolId)
{
    ctlProtocolId = protocolId;
}
