#pragma once

#include <juce_core/juce_core.h>

class ZBaseContainer;
class ZBaseObject;

// Rules of panel pages that the page classes (built above this library) and the multi-page
// panels call.

// Renumbers the page's display orders, then asks its elements, by display order, for their web
// configuration lines; false as soon as one answers false.
bool ZgenerateContainerWebConfig(ZBaseContainer& page, juce::OutputStream& stream, juce::NamedValueSet& table);

// Whether a page owned by owner takes the main family's own control elements.
bool ZisQuentaControlSupported(const ZBaseObject* owner);

// The page name with every " (ID:n)" suffix of that bus id removed and the suffix appended once.
juce::String zapplyCANBusIDNameSuffix(const juce::String& name, int busID);

// Has the elements that are read periodically (third-party and generic parameters marked for it)
// ask the devices for their values.
void ZreadPeriodicControls(ZBaseContainer& panel);
