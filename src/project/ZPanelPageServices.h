#pragma once

#include <juce_core/juce_core.h>

class ZPanelImageList;

// What a container asks of a panel page (a panel container among its children, or itself); the
// panel containers implement it.
class ZPanelPageServices
{
public:
    virtual ~ZPanelPageServices() = default;
    // The CAN bus id of a CAN panel; false for the other panels.
    virtual bool ZgetCANBusID(int& busID) const = 0;
    // Gives the background image, when set and not yet named, its file name from the list.
    virtual bool ZnameBackgroundImage(ZPanelImageList& images) = 0;
    // A CAN panel's bus id (its name then ends in the bus id suffix once) and the name of the
    // built-in panel it was read from; the other panels ignore both.
    virtual void ZsetCANBusID(juce::uint8 busID) = 0;
    virtual void ZsetResourceName(const juce::String& resourceName) = 0;
    // A web panel's PANEL_TYPE and the container kind code that goes with it; others ignore it.
    virtual void ZsetWebPageType(int pageType, int kindCode) = 0;
};
