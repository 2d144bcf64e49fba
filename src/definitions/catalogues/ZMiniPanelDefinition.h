#pragma once

#include "definitions/core/ZConnectivityObjectDefinition.h"

// A wall panel with knobs and switches, placed as a panel: its points and its size in the panel
// editor's units.
class ZMiniPanelDefinition : public ZConnectivityObjectDefinition
{
public:
    int ZloadXML(const juce::XmlElement* element) override;

    int ZgetWidth() const { return width; }
    int ZgetHeight() const { return height; }

private:
    int width = 0;
    int height = 0;
};
