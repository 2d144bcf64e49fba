/*
 * Holds the third-family control record (instance, module, control name, handle, mask, offset) and
 * moves it to and from XML attributes. It also hashes all six fields into a 32-bit control hash.
 * Each new hash is remembered in five maps that lead back to the module, control name, handle,
 * mask and offset. The destructor empties those maps.
 */
#include "addressing/parameters/ZVendralParameterPath.h"

#include "addressing/parameters/ParameterTextNumbers.h"
#include "addressing/parameters/ZParameterXmlNames.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"

#include <cstdio>

namespace names = zparamxml;

namespace
{
bool writeAttribute(juce::OutputStream& out, const char* name, const juce::String& value)
{
    return zwriteStringToStream(juce::String(" ") + name + "=\"" + zescapeXMLString(value) + "\"", out);
}

juce::String hexWord(juce::int32 value)
{
    char text[16];
    // Eight hex digits after "0x": 255 gives "0x000000ff", ten characters plus the terminator,
    // within the 16-byte buffer.
    std::snprintf(text, sizeof(text), "0x%08x", static_cast<unsigned>(value));
    return text;
}
} // namespace

ZVendralParameterPath::ZVendralParameterPath() = default;

ZVendralParameterPath::~ZVendralParameterPath()
{
    modules.clear();
    controlNames.clear();
    handles.clear();
    masks.clear();
    offsets.clear();
}

bool ZVendralParameterPath::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // Instance and offset are cut to 8 bits by the cast.
    instance = static_cast<juce::uint8>(zreadAttributeInt32(element, names::instance));
    module = element.getStringAttribute(names::controlModule);
    controlName = element.getStringAttribute(names::controlName);
    // Written as "0x%08x"; reading that form too keeps a non-zero handle or mask over a save and load.
    handle = zreadHexOrDecimalInt32(element.getStringAttribute(names::handle));
    mask = zreadHexOrDecimalInt32(element.getStringAttribute(names::mask));
    offset = static_cast<juce::uint8>(zreadAttributeInt32(element, names::offset));
    return true;
}

bool ZVendralParameterPath::ZsaveXMLAttribute(juce::OutputStream& out) const
{
    // All six attributes are always written, zero or empty ones included, in this order. The
    // sequence stops at the first refused write.
    return writeAttribute(out, names::instance, juce::String(static_cast<int>(instance))) &&
           writeAttribute(out, names::controlModule, module) && writeAttribute(out, names::controlName, controlName) &&
           writeAttribute(out, names::handle, hexWord(handle)) && writeAttribute(out, names::mask, hexWord(mask)) &&
           writeAttribute(out, names::offset, juce::String(static_cast<int>(offset)));
}

void ZVendralParameterPath::ZcopyFrom(const ZVendralParameterPath& other)
{
    instance = other.instance;
    module = other.module;
    controlName = other.controlName;
    handle = other.handle;
    mask = other.mask;
    offset = other.offset;
}

bool ZVendralParameterPath::ZisEqual(const ZVendralParameterPath& other) const
{
    // controlHash is not compared, so records equal in their six fields count as equal whatever
    // hash each has cached.
    return instance == other.instance && module == other.module && controlName == other.controlName &&
           handle == other.handle && mask == other.mask && offset == other.offset;
}

juce::int32 ZVendralParameterPath::ZcomputeControlHash()
{
    juce::String text;
    // Instance 1, module "eq", name "gain", handle 0, mask 0, offset 3 give "1/eq/gain/0/0/3".
    // Handle and mask are printed as unsigned, so -1 becomes 4294967295.
    text << static_cast<int>(instance) << '/' << module << '/' << controlName << '/'
         << juce::String(static_cast<juce::uint32>(handle)) << '/' << juce::String(static_cast<juce::uint32>(mask))
         << '/' << static_cast<int>(offset);
    const juce::int32 hash = text.hashCode();
    controlHash = hash;
    // When all five maps already hold this hash, their entries are kept; otherwise all five are
    // set from this record.
    if (modules.contains(hash) && controlNames.contains(hash) && handles.contains(hash) && masks.contains(hash) &&
        offsets.contains(hash))
        return hash;
    modules.set(hash, module);
    controlNames.set(hash, controlName);
    handles.set(hash, handle);
    masks.set(hash, mask);
    offsets.set(hash, offset);
    return hash;
}

juce::int32 ZVendralParameterPath::ZgetControlHash()
{
    // The hash is computed and stored while controlHash holds -1, and returned from the cache
    // otherwise.
    return controlHash == -1 ? ZcomputeControlHash() : controlHash;
}
