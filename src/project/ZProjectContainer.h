#pragma once

#include "project/ZDocumentContainer.h"
#include "project/ZProjectPresetContainerListener.h"
#include "project/ZProjectSheetDetails.h"

#include <functional>
#include <memory>

struct ZBOMItem;
class ZControlSchematicContainer;
class ZDSPDeviceServices;
class ZModuleValue;
class ZProject3rdPartyConfigListener;
class ZProjectPresetContainer;
class ZProjectScheduleContainer;
class ZThirdPartyControlEntry;

// The project document: the designed devices and system-view items of the site as its children,
// and beside them its presets, its schedule and its control schematic. It answers what design
// objects deep in the tree ask of a device, gives main-family DSP devices their scheduler and
// controller roles, and runs the project-wide walks over its devices.
class ZProjectContainer : public ZDocumentContainer,
                          public ZProjectPresetContainerListener,
                          public ZProjectSheetDetails
{
public:
    static constexpr juce::uint16 noPowerOnPreset = 1000;
    static constexpr int powerOnPresetProperty = 113;
    static constexpr int schedulerRole = 0;
    static constexpr int controllerRole = 1;
    static constexpr const char* webConfigFileName = "project.conf";

    ZProjectContainer();
    ~ZProjectContainer() override;

    // Container operations.
    ZBaseObject* ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child) override;
    bool ZisContainerTypeInMask(juce::uint32 mask) const override { return (mask & 1u) != 0; }
    void ZaddChild(ZBaseObject* child) override;
    void ZremoveChild(ZBaseObject* child) override;

    // The PROJECT element with its presets, schedule and control schematic.
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;

    // Requests passed up from design objects, answered by the DSP device with that component id.
    bool ZdeviceQueryByKey(int deviceID, const juce::String& name) override;
    int ZdeviceQuery(int deviceID) override;
    bool ZaddThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID,
                                    const juce::String& displayName) override;
    bool ZremoveThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID) override;
    // Whether any device with a configured address already uses ipAddress.
    bool ZaskAnyDevice(const juce::String& ipAddress, juce::String& message) override;
    // The whole tree, then the presets, the schedule and the control schematic.
    bool ZmarkChangedDown(bool changedState) override;

    void ZprojectPresetsChanged(ZBaseObject* presets) override;

    juce::String ZgetSheetCompanyName() const override { return companyName; }
    juce::String ZgetSheetCompanyAddress() const override { return companyAddress; }
    juce::String ZgetSheetAuthor() const override { return author; }

    // Fields.
    int ZgetProjectType() const { return projectType; }
    void ZsetProjectType(int type) { projectType = type; }
    const juce::String& ZgetProjectID() const { return projectID; }
    const juce::String& ZgetProjectFilePath() const { return projectFilePath; }
    void ZsetProjectFilePath(const juce::String& path) { projectFilePath = path; }
    const juce::String& ZgetCompanyName() const { return companyName; }
    const juce::String& ZgetCompanyAddress() const { return companyAddress; }
    const juce::String& ZgetAuthor() const { return author; }
    const juce::String& ZgetDescription() const { return description; }
    const juce::String& ZgetNote() const { return note; }
    const juce::String& ZgetKey() const { return key; }
    juce::uint16 ZgetPowerOnPreset() const { return powerOnPreset; }
    ZProjectPresetContainer* ZgetPresets() const { return presets.get(); }
    ZProjectScheduleContainer* ZgetSchedule() const { return schedule.get(); }
    ZControlSchematicContainer* ZgetControlSchematic() const { return controlSchematic.get(); }
    // Each marks the project changed when the text differs.
    void ZsetCompanyName(const juce::String& text);
    void ZsetCompanyAddress(const juce::String& text);
    void ZsetAuthor(const juce::String& text);
    void ZsetDescription(const juce::String& text);
    void ZsetNote(const juce::String& text);
    // Stores a password digest and marks the project changed.
    void ZsetKey(const juce::String& digest);
    // The digest KEY holds for a password: empty for no password. The password itself is never kept.
    static juce::String zdigestOfPassword(const juce::String& password);
    // Whether the password opens the project (any does when the project has no key).
    bool ZcheckPassword(const juce::String& password) const;
    // The project id from the current time in milliseconds.
    void ZgenerateProjectID();

    // Stops outside-device control (generic protocols, Lua drivers); value becomes 0.
    bool ZstopOutsideDeviceControl(int& value);

    void ZaddThirdPartyConfigListener(ZProject3rdPartyConfigListener* listener);
    void ZremoveThirdPartyConfigListener(ZProject3rdPartyConfigListener* listener);
    // From the last added listener to the first.
    void ZnotifyThirdPartyConfigChanged();

    // Questions about one DSP device's modules, by the device's component id.
    juce::String ZgetDeviceModuleName(int deviceID, int moduleID);
    juce::String ZgetDeviceParameterName(int deviceID, int moduleID, int parameterID);
    void ZgetDeviceParameterRange(int deviceID, int moduleID, int parameterID, double& maximum, double& minimum,
                                  int& rawMaximum, int& rawMinimum, juce::String& unit);

    // Roles of main-family DSP devices (0 scheduler, 1 controller).
    bool ZhasRoleDevice(int role) const;
    int ZgetRoleDeviceID(int role) const;
    void ZclearRole(int role);
    // Whether an earlier-family device runs the site's schedule instead.
    bool ZhasOtherScheduleHost() const;

    bool ZunmuteOnlineDanteChannels(int a, int b);
    bool ZrefreshOnlineDevices(bool doIt, int a, int b);
    void ZresolveDeviceLinks();

    bool ZrecallProjectPreset(bool online, int presetNumber, const juce::String& name);
    bool ZdeleteProjectPresetInDevices(int presetNumber);
    bool ZcopyProjectPresetInDevices(int fromNumber, int toNumber);

    // Writes "project.conf" into the data folder: the project's name and its DSP devices.
    bool ZgenerateProjectWebConfigFile();
    bool ZwriteProjectWebConfig(juce::OutputStream& stream);

    // Project-wide walks over the children in child order.
    void ZfillProjectBOMList(juce::Array<ZBOMItem*>& list);
    void ZcollectProjectThirdPartyControls(juce::Array<ZThirdPartyControlEntry*>& table);
    void ZcollectProjectPresetValues(juce::Array<ZModuleValue*>& values, int presetNumber);
    ZBaseObject* ZgetControllerRoleDevice() const;

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;

private:
    // The first child with a DSP whose component id is deviceID, for the routed requests.
    ZDSPDeviceServices* zfindRoutedDSPDevice(int deviceID) const;
    // The child deviceID when it is a DSP device whose modules can be asked about.
    ZDSPDeviceServices* zfindModuleDevice(int deviceID);
    // Runs the operation on the devices the preset copy and delete reach; marks the project changed
    // when there is one.
    bool zpresetWalk(const std::function<bool(ZDSPDeviceServices&)>& operation);
    bool zloadPresets(const juce::XmlElement& element);
    void zsetText(juce::String& field, const juce::String& text);

    int projectType = 0;
    juce::String projectID;
    juce::String projectFilePath;
    juce::String companyName;
    juce::String companyAddress;
    juce::String author;
    juce::String description;
    juce::String note;
    juce::String key;
    juce::uint16 powerOnPreset = noPowerOnPreset;
    std::unique_ptr<ZProjectPresetContainer> presets;
    std::unique_ptr<ZProjectScheduleContainer> schedule;
    std::unique_ptr<ZControlSchematicContainer> controlSchematic;
    juce::Array<ZProject3rdPartyConfigListener*> thirdPartyConfigListeners;
};
