#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The device entries of the main family, of outside equipment and of Lua-driven devices. Lua driver
// files and the driver list re-read their entries in place, so that designed devices pointing to an
// entry see the new values.
class ZQuentaDeviceDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;

    // Re-reads the entry of the element's id in place, or adds a new one. Only ids of Lua-driven
    // devices are taken: the element comes from a downloaded list.
    bool ZreloadComponentDefinition(const juce::XmlElement* element);

    // Installs the device entries of a Lua driver file (XML type 15), each re-read in place when
    // held. A DEFINITION without id stops the install with false; one that cannot be read makes the
    // result false and the rest still install. Entries outside the Lua-driven id range, and when
    // onlyDriverId is not 0 every other id, are logged and skipped.
    bool ZinstallLuaDriverDeviceXML(const juce::String& filePath, int onlyDriverId = 0);

private:
    // Reads the element into the held entry of its id, or into a new one that is added (a held
    // entry is offered to the library again when asked). The caller holds the library's write lock.
    bool zreadInPlace(const juce::XmlElement& element, int definitionId, const char* failureLine, bool offerHeldAgain);
};
