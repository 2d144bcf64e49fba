#pragma once

#include <juce_core/juce_core.h>

// One line of the bill of materials, made by the project's line gathering and owned by the list
// that receives it. The references point into the objects that filled the line; a null reference
// reads as an empty text.
struct ZBOMItem
{
    int firstLineNumber = -1; // the equipment item number
    const juce::String* name = nullptr;
    const juce::String* manufacturer = nullptr;
    const juce::String* model = nullptr;
    juce::String options;
    juce::String ioText;       // the input connections
    int secondLineNumber = -1; // the cable number; 0 or less for no cable
    const juce::String* wireType = nullptr;
    const juce::String* cableID = nullptr;
    const juce::String* cableLength = nullptr;
    const juce::String* description = nullptr;

    static const juce::String& ztextOf(const juce::String* reference)
    {
        static const juce::String empty;
        return reference != nullptr ? *reference : empty;
    }
};
