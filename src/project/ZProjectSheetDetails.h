#pragma once

#include <juce_core/juce_core.h>

// What a document sheet's title block shows of the project it belongs to; the project container
// answers it.
class ZProjectSheetDetails
{
public:
    virtual ~ZProjectSheetDetails() = default;
    virtual juce::String ZgetSheetCompanyName() const = 0;
    virtual juce::String ZgetSheetCompanyAddress() const = 0;
    virtual juce::String ZgetSheetAuthor() const = 0;
};
