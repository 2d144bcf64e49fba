// The HTTP clients' readers of outside bytes: response bodies decoded, unquoted and read as JSON
// by the three getters; event-stream bytes handed over in the pieces they arrive in; the pin file
// of peer keys.
#include "foundation/text/ByteText.h"
#include "net/http/ZPeerKeyPins.h"
#include "net/http/ZURLClientConnection.h"

#include "foundation/text/TextUtilities.h"
#include "support/ZFuzzInput.h"

namespace
{
enum Reader
{
    responseBody,
    eventStream,
    pinFile,
    readerCount
};

void readResponseBody(const ZFuzzInput& input)
{
    const juce::String text = zbytesToText(input.bytes, input.length);
    juce::var json;
    if (!juce::JSON::parse(zunquoteString(text), json).wasOk())
        return;
    for (const char* name : {"v", "value", "status", ""})
    {
        const juce::var first = ZURLClientConnection::zfirstArrayElement(json, name);
        if (first.isDouble())
            (void)static_cast<double>(first);
        else if (first.isInt())
            (void)static_cast<int>(first);
        else if (first.isString())
            (void)first.toString();
    }
}

// The first byte gives the piece sizes' seed: the stream is cut where the network might cut it.
void readEventStream(const ZFuzzInput& input)
{
    if (input.length == 0)
        return;
    const unsigned step = 1u + input.bytes[0] % 64u;
    juce::String handedOver;
    for (size_t at = 1; at < input.length; at += step)
        handedOver += zbytesToByteText(input.bytes + at, juce::jmin<size_t>(step, input.length - at));
    (void)handedOver.length();
}

void readPinFile(const ZFuzzInput& input)
{
    const juce::File file = input.zwriteFile("PeerKeyPins.txt");
    const auto pins = ZPeerKeyPins::zreadPinFile(file);
    if (ZPeerKeyPins::zparsePins(ZPeerKeyPins::zformatPins(pins)) != pins)
        __builtin_trap(); // what is written must read back
    ZPeerKeyPins::zcheckPeerKey(file, "key:1", juce::String::repeatedString("ab", 32));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case responseBody:
        readResponseBody(input);
        break;
    case eventStream:
        readEventStream(input);
        break;
    case pinFile:
        readPinFile(input);
        break;
    default:
        break;
    }
    return 0;
}
