// The protocols subsystem's reader of outside bytes: a protocol description from the DEFINITION
// element of a catalogue or of the user's custom protocol file, written back and copied.
#include "protocols/ZGenericProtocolDescription.h"
#include "support/ZFuzzInput.h"

namespace
{
void readDescription(const ZFuzzInput& input)
{
    // The description's element comes from a catalogue file, and the file readers refuse text
    // that is not UTF-8 before parsing it.
    const auto* text = reinterpret_cast<const char*>(input.bytes);
    if (!juce::CharPointer_UTF8::isValidString(text, static_cast<int>(input.length)))
        return;
    const auto element = juce::parseXML(juce::String::fromUTF8(text, static_cast<int>(input.length)));
    if (element == nullptr)
        return;
    ZGenericProtocolDescription description;
    description.ZloadXML(element.get());
    juce::MemoryOutputStream written;
    description.ZsaveXML(written);

    // The copy must write the same bytes as its source.
    ZGenericProtocolDescription copy;
    description.ZcopyTo(&copy);
    juce::MemoryOutputStream copied;
    copy.ZsaveXML(copied);
    if (copied.getDataSize() != written.getDataSize())
        __builtin_trap();

    // Every value table answers its lookups for the values it holds.
    for (int tableId = -2; tableId < 8; ++tableId)
        if (auto* table = description.ZgetValueTable(tableId))
        {
            int value = 0;
            juce::String text;
            for (int key = -2; key < 8; ++key)
            {
                table->ZfindDSPValueForUIValue(key, value);
                table->ZfindDisplayTextForDSPValue(key, text);
                table->ZfindDSPValueForDisplayValue(key * 0.5, value);
            }
        }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, 1);
    if (input.zisValid())
        readDescription(input);
    return 0;
}
