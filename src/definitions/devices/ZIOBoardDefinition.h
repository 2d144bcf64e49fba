#pragma once

#include "definitions/core/ZConnectivityObjectDefinition.h"

// An I/O card that can sit in a card slot of a main-family device: its points (group 3 of its
// layout), the DSP module that stands for it in the device's schematic, the point counts a
// configurable card offers and the cards interchangeable with it.
class ZIOBoardDefinition : public ZConnectivityObjectDefinition
{
public:
    // The card module id of a card that has no module in the schematic.
    static constexpr int noCardModule = 9999999;
    // The support rate of a card that fits every sampling-rate index.
    static constexpr int anySupportRate = 4;

    int ZloadXML(const juce::XmlElement* element) override;

    // A fixed card's configuration cannot be replaced by a custom one.
    bool ZisFixedArchitecture() const { return fixedArchitecture; }
    bool ZisMaster() const { return master; }
    int ZgetCardModuleID() const { return cardModuleId; }
    int ZgetMinNumOfPoints() const { return minNumOfPoints; }
    int ZgetNumOfPoints() const { return numOfPoints; }
    // The point counts the user may choose (empty for a card with a fixed count).
    const juce::Array<int>& ZgetPointChoices() const { return pointChoices; }
    const juce::StringArray& ZgetPointChoiceTexts() const { return pointChoiceTexts; }
    const juce::Array<int>& ZgetAffiliates() const { return affiliates; }
    bool ZhasAffiliate(int definitionId) const { return affiliates.contains(definitionId); }
    int ZgetSupportRate() const { return supportRate; }
    const juce::String& ZgetSKU() const { return sku; }
    // What the user sees for the card: its order code, or its description when it has none.
    const juce::String& ZgetDisplayText() const { return sku.isNotEmpty() ? sku : description; }

protected:
    bool fixedArchitecture = false;
    bool master = false;
    int cardModuleId = noCardModule;
    int minNumOfPoints = 0;
    int numOfPoints = 0;
    juce::Array<int> pointChoices;
    juce::StringArray pointChoiceTexts;
    juce::Array<int> affiliates;
    int supportRate = anySupportRate;
    juce::String sku;
};
