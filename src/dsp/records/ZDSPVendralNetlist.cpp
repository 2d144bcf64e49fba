/*
 * Builds the third family's parameter list as JSON text. Each zaddParameterEntry call escapes its
 * values and appends one object to parameterJSON. ZgetHash takes MD5 over that text as it stands,
 * and the debug file writes it followed by a closing bracket line. The text only grows through
 * entries and is emptied by zresetFamilyData.
 */
#include "dsp/records/ZDSPVendralNetlist.h"

#include "dsp/records/NetlistDebugText.h"
#include "foundation/text/Hashes.h"

namespace
{
// The value as the inside of a JSON string.
juce::String jsonEscaped(const juce::String& text)
{
    const auto needsEscape = [](juce::juce_wchar c) { return c == '"' || c == '\\' || c < 0x20; };
    // Scans first so that text needing no escape is returned as it is, without building a new
    // string.
    bool plain = true;
    for (auto p = text.getCharPointer(); !p.isEmpty() && plain; ++p)
        plain = !needsEscape(*p);
    if (plain)
        return text;
    juce::String out;
    // Reserves a little past the UTF-8 size, since escapes only ever lengthen the text.
    out.preallocateBytes(text.getNumBytesAsUTF8() + 8);
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const juce::juce_wchar c = *p;
        switch (c)
        {
        case '"':
            out << "\\\"";
            break;
        case '\\':
            out << "\\\\";
            break;
        case '\n':
            out << "\\n";
            break;
        case '\r':
            out << "\\r";
            break;
        case '\t':
            out << "\\t";
            break;
        default:
            if (c < 0x20)
                out << "\\u" << juce::String::toHexString(int(c)).paddedLeft('0', 4);
            else
                out << juce::String::charToString(c);
            break;
        }
    }
    return out;
}

// The entry's "target" line, indented and ended with a comma and newline like the other lines. An
// unknown kind gives an empty string, so the line is left out.
const char* targetLine(int kind)
{
    switch (kind)
    {
    case ZDSPVendralNetlist::targetFirstDSP:
        return "    \"target\":\"zdsp1\",\n";
    case ZDSPVendralNetlist::targetRouter:
        return "    \"target\":\"rurov\",\n";
    case ZDSPVendralNetlist::targetSecondDSP:
        return "    \"target\":\"zdsp2\",\n";
    default:
        return "";
    }
}
} // namespace

ZDSPVendralNetlist::ZDSPVendralNetlist() = default;

ZDSPVendralNetlist::~ZDSPVendralNetlist() = default;

bool ZDSPVendralNetlist::zaddParameterEntry(const juce::String& resource, const juce::String& alias,
                                            const juce::String& dspString, int targetKind,
                                            const juce::String& defaultValue, const juce::String& minimum,
                                            const juce::String& maximum)
{
    // The separator comes before every entry except the first, so the text never ends in a comma.
    if (parameterJSON.isNotEmpty())
        parameterJSON << ",\n";
    parameterJSON << "  {\n"
                  << "    \"resource\":\"" << jsonEscaped(resource) << "\",\n"
                  << "    \"alias\":\"" << jsonEscaped(alias) << "\",\n"
                  << "    \"dsp string\":\"" << jsonEscaped(dspString) << "\",\n"
                  << targetLine(targetKind) << "    \"default\":\"" << jsonEscaped(defaultValue) << "\",\n"
                  << "    \"min\":\"" << jsonEscaped(minimum) << "\",\n"
                  << "    \"max\":\"" << jsonEscaped(maximum) << "\"\n"
                  << "  }";
    return true;
}

juce::String ZDSPVendralNetlist::ZgetHash()
{
    // The hash covers only the entries joined so far, without any closing bracket, so each added
    // entry changes it.
    zsetHash(zgetTextMD5String(parameterJSON));
    return ZgetStoredHash();
}

bool ZDSPVendralNetlist::ZwriteParameterDebugFile()
{
    std::string text;
    // The entries come first, then the closing bracket on its own line.
    zappendDebugLine(text, parameterJSON.toRawUTF8());
    zappendDebugLine(text, "\n]\n");
    return zwriteDataFolderFile("ZDSPVendralNetlist::ZwriteParameterDebugFile", "DSP_VendralParam.txt", text);
}
