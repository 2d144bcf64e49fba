#include "dsp/records/ZDSPVendralNetlist.h"

#include "dsp/records/NetlistDebugText.h"
#include "foundation/text/Hashes.h"
#include "foundation/text/TextUtilities.h"

namespace
{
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
    if (parameterJSON.isNotEmpty())
        parameterJSON << ",\n";
    parameterJSON << "  {\n"
                  << "    \"resource\":\"" << zescapeJSONText(resource) << "\",\n"
                  << "    \"alias\":\"" << zescapeJSONText(alias) << "\",\n"
                  << "    \"dsp string\":\"" << zescapeJSONText(dspString) << "\",\n"
                  << targetLine(targetKind) << "    \"default\":\"" << zescapeJSONText(defaultValue) << "\",\n"
                  << "    \"min\":\"" << zescapeJSONText(minimum) << "\",\n"
                  << "    \"max\":\"" << zescapeJSONText(maximum) << "\"\n"
                  << "  }";
    return true;
}

juce::String ZDSPVendralNetlist::ZgetHash()
{
    zsetHash(zgetTextMD5String(parameterJSON));
    return ZgetStoredHash();
}

bool ZDSPVendralNetlist::ZwriteParameterDebugFile()
{
    std::string text;
    zappendDebugLine(text, parameterJSON.toRawUTF8());
    zappendDebugLine(text, "\n]\n");
    return zwriteDataFolderFile("ZDSPVendralNetlist::ZwriteParameterDebugFile", "DSP_VendralParam.txt", text);
}
