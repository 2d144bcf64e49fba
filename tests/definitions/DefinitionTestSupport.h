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
