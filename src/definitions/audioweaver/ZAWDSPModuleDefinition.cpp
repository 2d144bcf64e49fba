#include "definitions/audioweaver/ZAWDSPModuleDefinition.h"

#include "definitions/core/DefinitionXml.h"
#include "definitions/dsp/ZDSPParameterDefinition.h"
#include "definitions/core/ZObjectDefinitionLibrary.h"
#include "definitions/audioweaver/AudioWeaverText.h"
#include "foundation/logs/ZSystemLog.h"

int ZAWDSPModuleDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZDSPModuleDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    classIdText = element->getStringAttribute("CLASS_ID");
    classId = zreadAudioWeaverHex(classIdText);

    for (auto* child : element->getChildIterator())
        if (zhasDefinitionTag(*child, "AW_DSP_PARAMETER"))
            zreadAudioWeaverParameter(*child);
    return result;
}

void ZAWDSPModuleDefinition::zreadAudioWeaverParameter(const juce::XmlElement& element)
{
    auto parameter = std::make_unique<ZDSPParameterDefinition>();
    // The key is one signed byte: an id it cannot carry comes out negative and is refused, as is an
    // id another parameter of the module already has.
    const int key = static_cast<juce::int8>(parameter->ZloadXML(&element));
    if (key < 0 || parameters.count(key) != 0)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZAWDSPModuleDefinition->ZloadXML: Duplicate parameter ID :" + juce::String(key));
        return;
    }
    // The first parameter of a name keeps it.
    parametersByName.emplace(ZObjectDefinitionLibrary::zhashName(parameter->ZgetName()), parameter.get());
    parameterIds.add(key);
    parameters[key] = std::move(parameter);
}

ZParameterDefinition* ZAWDSPModuleDefinition::getParameterByName(const juce::String& parameterName) const
{
    const auto found = parametersByName.find(ZObjectDefinitionLibrary::zhashName(parameterName));
    return found == parametersByName.end() ? nullptr : found->second;
}
