#pragma once

#include <juce_core/juce_core.h>

#include <map>

class ZDSPParameterID;
class ZPanelImageList;

// What a container asks of a control element among its children; the control elements of the
// panels implement it.
class ZControlElementServices
{
public:
    virtual ~ZControlElementServices() = default;
    virtual int ZgetControlKind() const = 0;
    virtual void ZsetControlKind(int kind) = 0;
    // The bound parameter addresses in binding order (the first decides a generic-protocol
    // binding); null for an index out of range. The element keeps owning them.
    virtual int ZgetNumBoundParameters() const = 0;
    virtual ZDSPParameterID* ZgetBoundParameter(int index) const = 0;
    // Adds the device ids the element's bound parameters refer to.
    virtual void ZcollectDeviceIDs(juce::Array<int>& deviceIDs) = 0;
    // A generic-protocol element whose device COMP_ID is a key of the map takes the mapped driver.
    virtual void ZremapGenericDriver(const std::map<int, int>& drivers) = 0;
    // The 32-bit identifier of the bound protocol object; false when none is bound.
    virtual bool ZgetBoundProtocolObjectID(juce::uint32& objectID) const = 0;
    // Gives each of the element's images not yet named a file name from the list; false on failure.
    virtual bool ZnamePanelImages(ZPanelImageList& images) = 0;
    // Asks the device for the bound parameter's value.
    virtual void ZreadProxyDSPValueFromNetwork() = 0;
};
