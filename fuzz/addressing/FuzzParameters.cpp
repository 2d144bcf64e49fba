// The parameter addresses' readers of outside bytes: the two path parsers (paths arrive in device
// messages and Lua calls) and the XML readers of every parameter element kind (project files). Each
// element read is written, read again and written again; the two writings must be the same.
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "addressing/parameters/ZDSPVendralLocalParameterID.h"
#include "addressing/parameters/ZGraphControlReference.h"
#include "support/ZFuzzInput.h"

#include <cstdlib>

namespace
{
enum Reader
{
    mainFamilyPath,
    vendralPath,
    dspControlElement,
    vendralControlElement,
    graphControlElement,
    readerCount
};

template <typename Record> juce::String writtenParameter(Record& record)
{
    juce::MemoryOutputStream out;
    if (!record.ZsaveDSPParamXML(out))
        std::abort();
    return out.toString();
}

juce::String writtenGraph(const ZGraphControlReference& graph)
{
    juce::MemoryOutputStream out;
    if (!graph.ZsaveXML(out))
        std::abort();
    return out.toString();
}

// Declarations, processing instructions and comments are the parser's business, not the records':
// the framework's parser can spin on a damaged one, so such texts are left out.
std::unique_ptr<juce::XmlElement> parse(const juce::String& text)
{
    if (text.contains("<?") || text.contains("<!"))
        return nullptr;
    return juce::parseXML(text);
}

// The records read elements the framework's XML parser has made. That parser steps over a damaged
// UTF-8 sequence by its lead byte alone and can read past the end of its text, which is not these
// readers' to mend, so the element text given to it is made well-formed first: bytes that are not
// UTF-8 are taken one character a byte.
juce::String elementText(const ZFuzzInput& input)
{
    const auto* bytes = reinterpret_cast<const char*>(input.bytes);
    const int length = static_cast<int>(input.length);
    if (juce::CharPointer_UTF8::isValidString(bytes, length))
        return input.zasText();
    juce::String text;
    for (int i = 0; i < length && bytes[i] != 0; ++i)
        text += juce::String::charToString(static_cast<juce::juce_wchar>(static_cast<unsigned char>(bytes[i])));
    return text;
}

void readMainFamilyPath(const juce::String& path)
{
    for (const int dspType : {1, 2})
    {
        ZDSPKorvelParameterID id;
        id.ZsetDSPType(dspType);
        if (id.ZparseParameterPath(path))
        {
            // A parsed path is stored in its canonical form, which parses back to the same parameter.
            ZDSPKorvelParameterID again;
            again.ZsetDSPType(dspType);
            if (!again.ZparseParameterPath(id.ZgetParameterPath()) ||
                again.ZgetParameterPath() != id.ZgetParameterPath())
                std::abort();
        }
        id.ZcomputeParameterKey();
        id.ZgetParameterKey32();
    }
}

void readVendralPath(const juce::String& path)
{
    ZDSPVendralParameterID id;
    id.ZparsePathString(path);
    id.ZcomputeParameterKey();
    id.ZgetControl().ZgetControlHash();
    ZDSPVendralLocalParameterID local;
    local.ZparsePathString(path);
    local.ZcomputeParameterKey();
}

template <typename Record> void readParameterElement(const juce::String& text)
{
    const auto element = parse(text);
    if (element == nullptr)
        return;
    Record first;
    first.ZloadDSPParamXML(*element);
    first.ZgetParameterKey();
    const juce::String written = writtenParameter(first);
    const auto again = parse(written);
    if (again == nullptr)
        std::abort();
    Record second;
    second.ZloadDSPParamXML(*again);
    if (writtenParameter(second) != written)
        std::abort();
}

void readGraphControlElement(const juce::String& text)
{
    const auto element = parse(text);
    if (element == nullptr)
        return;
    // Imported projects let records preset to these types read one legacy element.
    for (const int presetType : {0, 5, 6})
    {
        ZGraphControlReference first;
        first.graphType = presetType;
        first.ZloadXML(*element);
        const juce::String written = writtenGraph(first);
        const auto again = parse(written);
        if (again == nullptr)
            std::abort();
        ZGraphControlReference second;
        second.ZloadXML(*again);
        if (first.graphType >= 0 && first.graphType < ZGraphControlReference::graphTypeCount &&
            writtenGraph(second) != written)
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case mainFamilyPath:
        readMainFamilyPath(input.zasText());
        break;
    case vendralPath:
        readVendralPath(input.zasText());
        break;
    case dspControlElement:
        readParameterElement<ZDSPKorvelParameterID>(elementText(input));
        break;
    case vendralControlElement:
        readParameterElement<ZDSPVendralParameterID>(elementText(input));
        readParameterElement<ZDSPVendralLocalParameterID>(elementText(input));
        break;
    case graphControlElement:
        readGraphControlElement(elementText(input));
        break;
    default:
        break;
    }
    return 0;
}
