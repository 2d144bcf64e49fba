#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Parses one element of a catalogue written inline in a test.
inline std::unique_ptr<juce::XmlElement> zparseElement(const juce::String& text)
{
    return juce::parseXML(text);
}

// Reads an element into a fresh definition of the class and keeps the result of the read.
template <typename DefinitionClass> struct ZReadDefinition
{
    explicit ZReadDefinition(const juce::String& text)
    {
        const auto element = zparseElement(text);
        result = definition.ZloadXML(element.get());
    }

    DefinitionClass definition;
    int result = 0;
};

// The start-up load also reads the user's two catalogue files of the ConfigXML folder; a test's
// fresh data folder has neither, which the load logs as a warning each. Those two lines, and only
// those, are taken out.
inline juce::StringArray zwithoutMissingUserCatalogueLines(juce::StringArray lines)
{
    for (const char* fileName : {"AWSuperModuleComponentList.xml", "CustomGenericProtocolConf.xml"})
        lines.removeString(
            juce::String(
                "ZObjectDefinitionLibrary->ZloadLibraryConfigFile: Config file not found. Skipping config file : ") +
            fileName);
    return lines;
}
