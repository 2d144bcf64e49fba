/*
 * Implements the control element and panel page services with public fields that a test sets and
 * reads, plus an image list that hands out numbered names up to a capacity. Elements and pages
 * name their image through that list once and keep the returned name. The CAN page reports its bus
 * id, label and layout resource from the fields its base page fills.
 */
#pragma once

// Stand-ins for the control elements and panel pages of the panels (which come with a later
// library), as the containers see them. Header only: only the binaries that link the containers
// include it.
#include "addressing/parameters/ZDSPParameterID.h"
#include "model/ZNamedComponent.h"
#include "project/PanelPageRules.h"
#include "project/ZControlElementServices.h"
#include "project/ZNamedContainer.h"
#include "project/ZPanelImageList.h"
#include "project/ZPanelPageServices.h"
#include "ui/can/ZCANBusPanel.h"

#include <memory>
#include <vector>

class ZTestControlElement : public ZNamedComponent, public ZControlElementServices
{
public:
    int ZgetControlKind() const override { return controlKind; }
    void ZsetControlKind(int kind) override { controlKind = kind; }
    int ZgetNumBoundParameters() const override { return static_cast<int>(parameters.size()); }
    ZDSPParameterID* ZgetBoundParameter(int index) const override
    {
        // Indices outside the bound parameters give nullptr instead of reading past the vector.
        return index >= 0 && index < ZgetNumBoundParameters() ? parameters[static_cast<size_t>(index)].get() : nullptr;
    }
    void ZcollectDeviceIDs(juce::Array<int>& deviceIDs) override { deviceIDs.addIfNotAlreadyThere(deviceID); }
    void ZremapGenericDriver(const std::map<int, int>& drivers) override
    {
        // A device with no entry in the map keeps its current driver.
        if (const auto found = drivers.find(deviceID); found != drivers.end())
            driverID = found->second;
    }
    bool ZgetBoundProtocolObjectID(juce::uint32& objectID) const override
    {
        objectID = protocolObjectID;
        // A zero object id means the element is bound to no protocol object.
        return protocolObjectID != 0;
    }
    bool ZnamePanelImages(ZPanelImageList& images) override
    {
        // An empty image, or one already named, needs no name and counts as success; otherwise the
        // call fails only when the list refuses, e.g. once it is full.
        if (image.getSize() == 0 || imageFileName.isNotEmpty())
            return true;
        imageFileName = images.ZaddPanelImage(image);
        return imageFileName.isNotEmpty();
    }

    void ZreadProxyDSPValueFromNetwork() override { ++reads; }

    int controlKind = 0;
    int deviceID = 0;
    int reads = 0;
    int driverID = 0;
    juce::uint32 protocolObjectID = 0;
    juce::MemoryBlock image;
    juce::String imageFileName;
    std::vector<std::unique_ptr<ZDSPParameterID>> parameters;
};

class ZTestPanelPage : public ZNamedContainer, public ZPanelPageServices
{
public:
    bool ZgetCANBusID(int& id) const override
    {
        id = busID;
        return busID >= 0;
    }
    bool ZnameBackgroundImage(ZPanelImageList& images) override
    {
        if (background.getSize() == 0 || backgroundFileName.isNotEmpty())
            return true;
        backgroundFileName = images.ZaddPanelImage(background);
        return backgroundFileName.isNotEmpty();
    }

    void ZsetCANBusID(juce::uint8 id) override
    {
        busID = id;
        // The name is rewritten through zapplyCANBusIDNameSuffix on every change of bus id.
        ZsetName(zapplyCANBusIDNameSuffix(ZgetName(), id));
    }
    void ZsetResourceName(const juce::String& resourceName) override { resource = resourceName; }
    void ZsetWebPageType(int type, int kindCode) override
    {
        pageType = type;
        containerKindCode = kindCode;
    }
    // Reads a page from a "built-in panel": any name but "missing" has one.
    bool ZloadContainerXMLFromResource(const juce::String& name) override { return name != "missing"; }

    int busID = -1; // -1: not a CAN panel
    juce::String resource;
    int pageType = -1;
    int containerKindCode = 0;
    juce::MemoryBlock background;
    juce::String backgroundFileName;
};

// A CAN panel page as the CAN panel dialog reads it.
class ZTestCANPanelPage : public ZTestPanelPage, public ZCANBusPanel
{
public:
    // Both bases provide ZgetName, so this override settles on the page's stored name.
    juce::String ZgetName() const override { return ZTestPanelPage::ZgetName(); }
    // E.g. bus 3 gives " (ID:3)".
    juce::String ZgetBusLabel() const override { return " (ID:" + juce::String(busID) + ")"; }
    juce::String ZgetLayoutResourceName() const override { return resource; }
    juce::uint8 ZgetBusID() const override { return static_cast<juce::uint8>(busID); }
};

// Names images "PanelImage_<n>.img" as the project's list does; refuses once full.
class ZTestPanelImageList : public ZPanelImageList
{
public:
    juce::String ZaddPanelImage(const juce::MemoryBlock&) override
    {
        // With the default capacity of 100, calls return PanelImage_1.img through
        // PanelImage_100.img, and every later call gets an empty name.
        if (count >= capacity)
            return {};
        return "PanelImage_" + juce::String(++count) + ".img";
    }
    int count = 0;
    int capacity = 100;
};
