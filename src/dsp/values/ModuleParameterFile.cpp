/*
 * Writes a module's current values as a parameter file and searches a parsed file or built-in set
 * for the values that fit a module. Writing goes header, start tag, preset, end tag, footer, and
 * returns the first step whose write fails. Reading checks each DSP_PARAMETER's kind and size
 * against the module before trying its presets. zdescribeXmlParseError explains bytes that would
 * not parse.
 */
#include "dsp/values/ModuleParameterFile.h"

#include "dsp/values/DSPModuleXmlNames.h"
#include "dsp/values/ZModulePreset.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/XmlParsing.h"
#include "model/ModelXmlWriting.h"

ZModuleParameterFileStep zwriteModuleParameterFile(juce::OutputStream& stream, const ZModuleParameterFileSource& source,
                                                   ZModulePreset& currentValues)
{
    if (!zwriteXMLFileHeader(stream, zmoduleParameterFileType))
        return ZModuleParameterFileStep::header;

    // The element name is followed by a blank of its own and then the blank of each attribute.
    const bool startTag =
        zwriteXMLText(stream, juce::String("\n<") + ZDSPXml::DSP_PARAMETER) && zwriteXMLText(stream, " ") &&
        zwriteXMLTextAttribute(stream, ZDSPXml::DSP_DEF_NAME, source.definitionName) &&
        zwriteXMLIntAttribute(stream, ZDSPXml::NUM_IN_GROUP, source.numInputs) &&
        zwriteXMLIntAttribute(stream, ZDSPXml::NUM_OUT_GROUP, source.numOutputs) &&
        zwriteXMLIntAttribute(stream, ZDSPXml::NUM_AUX, source.bandCount) && zwriteXMLText(stream, ">");
    if (!startTag)
        return ZModuleParameterFileStep::startTag;
    // The current values go out as one PRESET element, and its ID attribute is what the search
    // later compares with currentValuesID.
    if (!currentValues.ZsaveXML(stream, true, nullptr, nullptr))
        return ZModuleParameterFileStep::values;
    if (!zwriteXMLText(stream, juce::String("\n</") + ZDSPXml::DSP_PARAMETER + ">\n"))
        return ZModuleParameterFileStep::endTag;
    if (!zwriteXMLFileFooter(stream))
        return ZModuleParameterFileStep::footer;
    return ZModuleParameterFileStep::written;
}

ZModuleParameterSetSearch zfindModuleParameterSet(const juce::XmlElement& root,
                                                  const ZModuleParameterFileSource& expected,
                                                  const std::function<std::unique_ptr<ZModulePreset>()>& makePreset,
                                                  std::unique_ptr<ZModulePreset>& found)
{
    for (auto* set : root.getChildWithTagNameIterator(ZDSPXml::DSP_PARAMETER))
    {
        // Missing size attributes read as 0, so they match only a module whose field is 0. A
        // mismatch returns at once, even if a later element would match.
        if (set->getStringAttribute(ZDSPXml::DSP_DEF_NAME.name) != expected.definitionName ||
            set->getIntAttribute(ZDSPXml::NUM_IN_GROUP.name, 0) != expected.numInputs ||
            set->getIntAttribute(ZDSPXml::NUM_OUT_GROUP.name, 0) != expected.numOutputs ||
            set->getIntAttribute(ZDSPXml::NUM_AUX.name, 0) != expected.bandCount)
            return ZModuleParameterSetSearch::mismatch;

        for (auto* child : set->getChildWithTagNameIterator(ZDSPXml::PRESET))
        {
            // A null preset or one that fails to load is skipped. A matching element with no
            // PRESET of id 1000 lets the search move on to the next element.
            auto preset = makePreset();
            if (preset != nullptr && preset->ZloadXML(*child) &&
                preset->ZgetPresetID() == ZModulePreset::currentValuesID)
            {
                found = std::move(preset);
                return ZModuleParameterSetSearch::found;
            }
        }
    }
    return ZModuleParameterSetSearch::none;
}

juce::String zdescribeXmlParseError(const char* data, int size)
{
    if (data == nullptr)
        return "no such resource";
    if (!zisWellFormedUTF8(data, static_cast<size_t>(size)))
        return "not UTF-8 text";
    juce::XmlDocument document(juce::String::fromUTF8(data, size));
    // getDocumentElement runs the parse. Only the error it leaves behind is used, and an empty
    // error still reports the bytes as refused.
    const auto element = document.getDocumentElement();
    const auto error = document.getLastParseError();
    return error.isNotEmpty() ? error : juce::String("refused");
}
