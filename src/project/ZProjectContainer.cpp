/*
 * The project document. Its children are designed devices and system components, and it owns three
 * sub-containers beside them: presets, schedule and control schematic. Saving writes one PROJECT
 * element: the named component's own output, then the three sub-containers. Loading reads the
 * base, then presets, schedule and schematic, then resolves device links and clears every changed
 * flag. The project keeps the scheduler and controller roles on its Quenta DSP devices as children
 * come and go. It also routes third-party control, preset and online requests to the devices by
 * comp id or kind, and tells its third-party listeners after each accepted change.
 */
#include "project/ZProjectContainer.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/core/ZObjectDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "definitions/devices/ZOstrelDeviceDefinition.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/Hashes.h"
#include "model/ModelXmlWriting.h"
#include "model/ZBOMItem.h"
#include "project/DataFolderFileWriting.h"
#include "project/OutsideControlStopHooks.h"
#include "project/ProjectXmlNames.h"
#include "project/ZControlSchematicContainer.h"
#include "project/ZControllerDeviceServices.h"
#include "project/ZDSPDeviceServices.h"
#include "project/ZDesignedDeviceServices.h"
#include "project/ZProject3rdPartyConfigListener.h"
#include "project/ZProjectPreset.h"
#include "project/ZProjectPresetContainer.h"
#include "project/ZProjectScheduleContainer.h"
#include "project/ZQuentaDSPDeviceServices.h"
#include "project/ZSystemComponentServices.h"

namespace
{
// Factory object ids for the presets container, one preset, the schedule, the control schematic
// and the project editor, as passed to ZcreateObject.
constexpr int presetsObjectID = 78100;
constexpr int presetObjectID = 78101;
constexpr int scheduleObjectID = 130017;
constexpr int controlSchematicObjectID = 130022;
constexpr int projectEditorID = 220000;
// Colour that ZwriteDXFEntity passes on in place of the one it was given.
constexpr juce::uint32 opaqueBlack = 0xFF000000;

// A sub-container from the factory; built directly (logged) when the factory has no row for it,
// so the project never lacks one.
template <typename Container> std::unique_ptr<Container> makeSubContainer(int objectID, ZBaseObject* parent)
{
    // Held in a unique_ptr so an object of the wrong type is deleted when the fallback is built
    // instead.
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(objectID, parent));
    if (auto* typed = dynamic_cast<Container*>(object.get()))
    {
        // Released before rewrapping as Container, so the one object is owned once and not deleted
        // twice.
        object.release();
        return std::unique_ptr<Container>(typed);
    }
    zwriteSystemLog(ZLOG_ERROR, "ZProjectContainer::ZProjectContainer: Cannot create sub-container " +
                                    juce::String(objectID));
    // The fallback skips the factory, so its parent has to be set by hand.
    auto made = std::make_unique<Container>();
    made->ZsetParent(parent);
    return made;
}

// A null object or one without the designed-device services counts as other, since dynamic_cast of
// null yields null.
ZDesignedDeviceKind kindOf(const ZBaseObject* object)
{
    const auto* device = dynamic_cast<const ZDesignedDeviceServices*>(object);
    return device != nullptr ? device->ZgetDesignedDeviceKind() : ZDesignedDeviceKind::other;
}

// False for null and for objects that are not designed devices.
bool hasDSP(const ZBaseObject* object)
{
    const auto* device = dynamic_cast<const ZDesignedDeviceServices*>(object);
    return device != nullptr && device->ZhasDSP();
}

// A designed device with a DSP that is a DSP device, as the walks over DSP devices take them.
ZDSPDeviceServices* dspDeviceOf(ZBaseObject* object)
{
    return hasDSP(object) ? dynamic_cast<ZDSPDeviceServices*>(object) : nullptr;
}

// Empty text writes nothing and still counts as success, so an && chain of these goes on past
// unset fields. For example, an empty author is skipped and DESC is still written.
bool writeIfSet(juce::OutputStream& stream, const ZXmlAttribute& attribute, const juce::String& text)
{
    return text.isEmpty() || zwriteXMLTextAttribute(stream, attribute, text);
}

// Starts from index 0 and visits each child ZgetNextChild yields until it returns null.
template <typename Visit> void forEachChild(const ZBaseContainer& container, Visit visit)
{
    int index = 0;
    while (auto* child = container.ZgetNextChild(index))
        visit(child);
}

// Passes both the Quenta DSP interface and the raw child, so callers can read the child's comp id.
template <typename Visit> void forEachQuentaDSPDevice(const ZBaseContainer& container, Visit visit)
{
    forEachChild(container,
                 [&](ZBaseObject* child)
                 {
                     if (kindOf(child) == ZDesignedDeviceKind::quentaDSP)
                         if (auto* device = dynamic_cast<ZQuentaDSPDeviceServices*>(child))
                             visit(*device, child);
                 });
}

// Any role value other than schedulerRole is read as the controller role.
bool holdsRole(const ZQuentaDSPDeviceServices& device, int role)
{
    return role == ZProjectContainer::schedulerRole ? device.ZgetSchedulerRole() : device.ZgetControllerRole();
}
} // namespace

// The sub-containers get this project as parent. The project then listens to its presets so
// ZprojectPresetsChanged can drop a power-on preset that has gone.
ZProjectContainer::ZProjectContainer()
{
    for (const char* tag : ZProjectXml::projectChildTags)
        acceptedChildTags.add(tag);
    presets = makeSubContainer<ZProjectPresetContainer>(presetsObjectID, this);
    presets->ZaddPresetListener(this);
    schedule = makeSubContainer<ZProjectScheduleContainer>(scheduleObjectID, this);
    controlSchematic = makeSubContainer<ZControlSchematicContainer>(controlSchematicObjectID, this);
    growsWithContents = true;
    drawingPage = true;
}

// The listener is removed while presets still exists. The sub-containers are reset here, before
// the base destructors run, so they go while the project still stands.
ZProjectContainer::~ZProjectContainer()
{
    presets->ZremovePresetListener(this);
    presets.reset();
    schedule.reset();
    controlSchematic.reset();
}

// Only designed devices and system components are accepted; every other object is refused.
bool ZProjectContainer::zacceptsChild(const ZBaseObject& object) const
{
    return dynamic_cast<const ZDesignedDeviceServices*>(&object) != nullptr ||
           dynamic_cast<const ZSystemComponentServices*>(&object) != nullptr;
}

// The child is only checked for membership. The editor is one project editor sourced from this
// container, and a foreign child gives null with a log entry.
ZBaseObject* ZProjectContainer::ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child)
{
    bool found = false;
    forEachChild(*this, [&](ZBaseObject* own) { found = found || own == child; });
    if (!found)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZProjectContainer->ZcreateObjectEditorForChild: Child not found!");
        return nullptr;
    }
    return ZBaseObject::ZcreateObject(projectEditorID, parentObject, ZObjectSource(this));
}

// The base adds first, so the role queries below also see the new child.
void ZProjectContainer::ZaddChild(ZBaseObject* child)
{
    ZDocumentContainer::ZaddChild(child);
    const auto kind = kindOf(child);
    if (kind == ZDesignedDeviceKind::quentaDSP)
    {
        auto* device = dynamic_cast<ZQuentaDSPDeviceServices*>(child);
        // A device that is not new keeps whatever roles it already carries.
        if (device == nullptr || !device->ZisNewDevice())
            return;
        const auto* component = dynamic_cast<ZComponent*>(child);
        const auto* definition =
            component != nullptr ? dynamic_cast<const ZQuentaDeviceDefinition*>(component->ZgetDefinition()) : nullptr;
        // A new Quenta DSP device takes the scheduler role only when three things hold: its
        // definition allows it, no Quenta DSP device holds the role, and no other schedule host is
        // present. For example, if device A already schedules, a new device B whose definition
        // allows both roles gets only the controller role, provided no one controls.
        device->ZsetSchedulerRole(definition != nullptr && definition->ZisScheduler() &&
                                  !ZhasRoleDevice(schedulerRole) && !ZhasOtherScheduleHost());
        device->ZsetControllerRole(definition != nullptr && definition->ZisController() &&
                                   !ZhasRoleDevice(controllerRole));
    }
    else if (kind == ZDesignedDeviceKind::ostrelSiteMaster)
    {
        // A site master strips the scheduler role from every Quenta DSP device, so none keeps it
        // beside the site master.
        ZclearRole(schedulerRole);
    }
}

void ZProjectContainer::ZremoveChild(ZBaseObject* child)
{
    // Unlinked before the removal is recorded, so an undo brings back a device no one links to
    // twice and a removal never leaves a link to a deleted device.
    if (kindOf(child) == ZDesignedDeviceKind::quentaControl)
        if (auto* controlDevice = dynamic_cast<ZComponent*>(child))
            forEachQuentaDSPDevice(*this, [&](ZQuentaDSPDeviceServices& device, ZBaseObject*)
                                   { device.ZunlinkControlDevice(controlDevice); });
    ZDocumentContainer::ZremoveChild(child);
}

// --- element ---------------------------------------------------------------------------------

bool ZProjectContainer::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // Base attributes come first, and their failure stops the load.
    if (!ZDocumentContainer::ZloadXMLAttribute(element))
        return false;
    // A missing PROJECT_TYPE gives 0, and the missing text attributes give empty strings.
    projectType = element.getIntAttribute(ZProjectXml::PROJECT_TYPE.name, 0);
    projectID = element.getStringAttribute(ZProjectXml::PROJECT_ID.name);
    companyName = element.getStringAttribute(ZProjectXml::COMPANY_NAME.name);
    companyAddress = element.getStringAttribute(ZProjectXml::COMPANY_ADDRESS.name);
    author = element.getStringAttribute(ZProjectXml::AUTHOR.name);
    description = element.getStringAttribute(ZProjectXml::DESC.name);
    note = element.getStringAttribute(ZProjectXml::NOTE.name);
    key = element.getStringAttribute(ZProjectXml::KEY.name);
    // A missing POWERON_PRESET gives noPowerOnPreset. The value is narrowed to 16 bits, so 70000
    // would become 4464.
    powerOnPreset =
        static_cast<juce::uint16>(element.getIntAttribute(ZProjectXml::POWERON_PRESET.name, noPowerOnPreset));
    return true;
}

bool ZProjectContainer::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // PROJECT_TYPE is always written. The text fields are written only when non-empty, and the
    // power-on preset only when one is set. The && chain stops at the first failed write.
    return ZDocumentContainer::ZsaveXMLAttribute(stream, context1, context2) &&
           writeIfSet(stream, ZProjectXml::COMPANY_NAME, companyName) &&
           zwriteXMLIntAttribute(stream, ZProjectXml::PROJECT_TYPE, projectType) &&
           writeIfSet(stream, ZProjectXml::PROJECT_ID, projectID) &&
           writeIfSet(stream, ZProjectXml::COMPANY_ADDRESS, companyAddress) &&
           writeIfSet(stream, ZProjectXml::AUTHOR, author) && writeIfSet(stream, ZProjectXml::DESC, description) &&
           writeIfSet(stream, ZProjectXml::NOTE, note) && writeIfSet(stream, ZProjectXml::KEY, key) &&
           (powerOnPreset == noPowerOnPreset ||
            zwriteXMLIntAttribute(stream, ZProjectXml::POWERON_PRESET, powerOnPreset));
}

bool ZProjectContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // The element opens with "\n<PROJECT", and the named component's output follows it. The three
    // sub-containers are written in a fixed order inside the element, and the first failure stops
    // the save before the closing tag.
    return zwriteXMLText(stream, juce::String("\n<") + ZProjectXml::PROJECT) &&
           ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
           presets->ZsaveXML(stream, withDependents, context1, context2) &&
           schedule->ZsaveXML(stream, withDependents, context1, context2) &&
           controlSchematic->ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, juce::String("\n</") + ZProjectXml::PROJECT + ">");
}

bool ZProjectContainer::zloadPresets(const juce::XmlElement& element)
{
    // A PROJECT_PRESET_LIST element, when present, is the only source, and its load result is
    // returned as is.
    if (auto* list = element.getChildByName(ZProjectXml::PROJECT_PRESET_LIST))
        return presets->ZloadXML(*list);
    // Older files keep their presets directly under the project.
    for (auto* item : element.getChildWithTagNameIterator(ZProjectXml::PROJECT_PRESET))
    {
        // Each legacy preset comes from the factory with the presets container as parent and is
        // read from its attributes only.
        std::unique_ptr<ZBaseObject> preset(ZBaseObject::ZcreateObject(presetObjectID, presets.get()));
        // On a failure, presets added before it stay in place, and the unique_ptr deletes the one
        // that failed.
        if (dynamic_cast<ZProjectPreset*>(preset.get()) == nullptr || !preset->ZloadXMLAttribute(*item))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZProjectContainer::ZloadXML: Cannot read preset");
            return false;
        }
        presets->ZaddChild(preset.release());
    }
    // The choice lists are rebuilt only on this legacy path, after all the presets are in.
    presets->ZrebuildPresetChoices();
    return true;
}

bool ZProjectContainer::ZloadXML(const juce::XmlElement& element)
{
    // The base children come first, then presets, so later steps see the loaded devices.
    if (!ZDocumentContainer::ZloadXML(element) || !zloadPresets(element))
        return false;
    for (auto* item : element.getChildWithTagNameIterator(ZProjectXml::SCHEDULER))
    {
        // Each SCHEDULER element clears the schedule before loading, so with several such elements
        // only the last one's contents remain.
        schedule->ZremoveAllChildren();
        if (!schedule->ZloadXML(*item))
            return false;
    }
    for (auto* item : element.getChildWithTagNameIterator(ZProjectXml::CTL_SCHEMATIC))
    {
        // The same applies to CTL_SCHEMATIC: the last element read wins.
        controlSchematic->ZremoveAllChildren();
        if (!controlSchematic->ZloadXML(*item))
            return false;
    }
    // Links are resolved only after every device is loaded, so a device can find one that appears
    // later in the file.
    ZresolveDeviceLinks();
    // Leaves the freshly loaded project and its sub-containers marked unchanged.
    ZmarkChangedDown(false);
    return true;
}

bool ZProjectContainer::ZmarkChangedDown(bool changedState)
{
    // After the base walk, the three sub-containers are marked explicitly with the same state.
    ZDocumentContainer::ZmarkChangedDown(changedState);
    presets->ZmarkChangedDown(changedState);
    schedule->ZmarkChangedDown(changedState);
    controlSchematic->ZmarkChangedDown(changedState);
    return true;
}

// --- property sheet --------------------------------------------------------------------------

bool ZProjectContainer::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZDocumentContainer::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // The power-on preset row is filled only for project type 1.
    if (projectType == 1)
    {
        auto& row = table.ZgetProperty(powerOnPresetProperty);
        // The row's choices are narrowed to the current preset names and values.
        row.ZkeepCommonChoices(presets->ZgetPresetChoiceTexts(), presets->ZgetPresetChoiceValues());
        // The row is read-only unless both permissions are given, and it shows the name of the
        // current power-on preset.
        table.ZsetProperty(powerOnPresetProperty, !(permissionA && permissionB), presets->ZgetPresetName(powerOnPreset));
    }
    return true;
}

bool ZProjectContainer::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // Base properties are tried first, and a true there ends the call.
    if (ZDocumentContainer::ZsetObjectProperty(propertyNumber, table))
        return true;
    if (propertyNumber != powerOnPresetProperty)
        return false;
    // The "Last Power Off Value" text and unknown names both give no preset.
    const auto number = static_cast<juce::uint16>(
        presets->ZgetPresetNumber(table.ZgetProperty(propertyNumber).ZgetValue().toString()));
    // An unchanged value returns false and leaves the changed flag alone.
    if (number == powerOnPreset)
        return false;
    powerOnPreset = number;
    ZmarkChanged(true);
    return true;
}

void ZProjectContainer::ZprojectPresetsChanged(ZBaseObject* changedObject)
{
    auto* changedPresets = dynamic_cast<ZProjectPresetContainer*>(changedObject);
    // When the presets change and the power-on preset number no longer names a preset, the project
    // falls back to no power-on preset.
    if (powerOnPreset != noPowerOnPreset && changedPresets != nullptr &&
        changedPresets->ZgetProjectPreset(powerOnPreset) == nullptr)
        powerOnPreset = noPowerOnPreset;
}

bool ZProjectContainer::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                        const juce::Point<int>& size, int& handles, juce::uint32)
{
    // The colour argument is ignored, and the entity is always drawn in opaqueBlack.
    return ZDocumentContainer::ZwriteDXFEntity(stream, origin, size, handles, opaqueBlack);
}

// --- fields ----------------------------------------------------------------------------------

void ZProjectContainer::zsetText(juce::String& field, const juce::String& text)
{
    // Equal text returns early, so only a real change marks the project changed.
    if (field == text)
        return;
    field = text;
    ZmarkChanged(true);
}

void ZProjectContainer::ZsetCompanyName(const juce::String& text)
{
    zsetText(companyName, text);
}

void ZProjectContainer::ZsetCompanyAddress(const juce::String& text)
{
    zsetText(companyAddress, text);
}

void ZProjectContainer::ZsetAuthor(const juce::String& text)
{
    zsetText(author, text);
}

void ZProjectContainer::ZsetDescription(const juce::String& text)
{
    zsetText(description, text);
}

void ZProjectContainer::ZsetNote(const juce::String& text)
{
    zsetText(note, text);
}

void ZProjectContainer::ZsetKey(const juce::String& digest)
{
    // Unlike the text setters, this stores and marks changed even when the digest is the same.
    key = digest;
    ZmarkChanged(true);
}

juce::String ZProjectContainer::zdigestOfPassword(const juce::String& password)
{
    // An empty password gives an empty digest, the same as having no key.
    return password.isEmpty() ? juce::String() : juce::String(zhashText64(password));
}

bool ZProjectContainer::ZcheckPassword(const juce::String& password) const
{
    // An empty key accepts any password. Otherwise the digests must match, so an empty password
    // against a set key fails.
    return key.isEmpty() || zdigestOfPassword(password) == key;
}

void ZProjectContainer::ZgenerateProjectID()
{
    // The id is the current time in milliseconds, written as decimal text.
    projectID = juce::String(juce::Time::currentTimeMillis());
}

bool ZProjectContainer::ZstopOutsideDeviceControl(int& value)
{
    zrunOutsideControlStopHooks();
    // Runs the stop hooks, then reports 0 and success.
    value = 0;
    return true;
}

// --- third-party control requests ------------------------------------------------------------

void ZProjectContainer::ZaddThirdPartyConfigListener(ZProject3rdPartyConfigListener* listener)
{
    // Null is ignored, and a listener already present is not added twice.
    if (listener != nullptr)
        thirdPartyConfigListeners.addIfNotAlreadyThere(listener);
}

void ZProjectContainer::ZremoveThirdPartyConfigListener(ZProject3rdPartyConfigListener* listener)
{
    thirdPartyConfigListeners.removeFirstMatchingValue(listener);
}

void ZProjectContainer::ZnotifyThirdPartyConfigChanged()
{
    // Walks backwards and rechecks the size, so a listener that removes itself or others during
    // its callback cannot cause an out-of-range read.
    for (int i = thirdPartyConfigListeners.size(); --i >= 0;)
        if (i < thirdPartyConfigListeners.size())
            thirdPartyConfigListeners.getUnchecked(i)->ZprojectThirdPartyConfigChanged();
}

ZDSPDeviceServices* ZProjectContainer::zfindRoutedDSPDevice(int deviceID) const
{
    int index = 0;
    // Only devices with a DSP count. The first whose comp id matches is returned, and null if none
    // does.
    while (auto* child = ZgetNextChild(index))
        if (auto* device = dspDeviceOf(child); device != nullptr && child->ZgetCompID() == deviceID)
            return device;
    return nullptr;
}

bool ZProjectContainer::ZdeviceQueryByKey(int deviceID, const juce::String& name)
{
    auto* device = zfindRoutedDSPDevice(deviceID);
    // An unknown device makes the name count as not free.
    return device != nullptr && device->ZisThirdPartyControlNameFree(name);
}

int ZProjectContainer::ZdeviceQuery(int deviceID)
{
    auto* device = zfindRoutedDSPDevice(deviceID);
    // An unknown device reports 0 entries.
    return device != nullptr ? device->ZgetThirdPartyControlCount() : 0;
}

bool ZProjectContainer::ZaddThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID,
                                                   const juce::String& displayName)
{
    auto* device = zfindRoutedDSPDevice(deviceID);
    // Listeners are told only when the device accepted the change.
    if (device == nullptr || !device->ZaddThirdPartyControl(parameterKey, moduleCompID, displayName))
        return false;
    ZnotifyThirdPartyConfigChanged();
    return true;
}

bool ZProjectContainer::ZremoveThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID)
{
    auto* device = zfindRoutedDSPDevice(deviceID);
    if (device == nullptr || !device->ZremoveThirdPartyControl(parameterKey, moduleCompID))
        return false;
    ZnotifyThirdPartyConfigChanged();
    return true;
}

bool ZProjectContainer::ZaskAnyDevice(const juce::String& ipAddress, juce::String& message)
{
    int index = 0;
    // Stops at the first device with a config IP address that reports the address in use. That
    // device fills message.
    while (auto* child = ZgetNextChild(index))
        if (auto* device = dynamic_cast<ZDesignedDeviceServices*>(child);
            device != nullptr && device->ZhasConfigIPAddress() && device->ZisConfigIPAddressUsed(ipAddress, message))
            return true;
    return false;
}

// --- queries by device -----------------------------------------------------------------------

ZDSPDeviceServices* ZProjectContainer::zfindModuleDevice(int deviceID)
{
    // The child is looked up by the id narrowed to 16 bits, and a missing child comes back null
    // and gives kind other.
    auto* child = ZgetChild(static_cast<juce::uint16>(deviceID));
    const auto kind = kindOf(child);
    // Ostrel and Quenta DSP devices always qualify, and a palimar only when it has a DSP.
    const bool dspKind = kind == ZDesignedDeviceKind::ostrelDSP || kind == ZDesignedDeviceKind::quentaDSP ||
                         (kind == ZDesignedDeviceKind::palimar && hasDSP(child));
    return dspKind ? dynamic_cast<ZDSPDeviceServices*>(child) : nullptr;
}

juce::String ZProjectContainer::ZgetDeviceModuleName(int deviceID, int moduleID)
{
    auto* device = zfindModuleDevice(deviceID);
    // Without such a device the name is empty.
    return device != nullptr ? device->ZgetModuleName(moduleID) : juce::String();
}

juce::String ZProjectContainer::ZgetDeviceParameterName(int deviceID, int moduleID, int parameterID)
{
    auto* device = zfindModuleDevice(deviceID);
    return device != nullptr ? device->ZgetParameterName(moduleID, parameterID) : juce::String();
}

void ZProjectContainer::ZgetDeviceParameterRange(int deviceID, int moduleID, int parameterID, double& maximum,
                                                 double& minimum, int& rawMaximum, int& rawMinimum, juce::String& unit)
{
    // Without such a device the output arguments are left untouched.
    if (auto* device = zfindModuleDevice(deviceID))
        device->ZgetParameterRange(moduleID, parameterID, maximum, minimum, rawMaximum, rawMinimum, unit);
}

// --- roles -----------------------------------------------------------------------------------

bool ZProjectContainer::ZhasRoleDevice(int role) const
{
    // True when any Quenta DSP device holds the role.
    bool held = false;
    forEachQuentaDSPDevice(*this, [&](ZQuentaDSPDeviceServices& device, ZBaseObject*)
                           { held = held || holdsRole(device, role); });
    return held;
}

int ZProjectContainer::ZgetRoleDeviceID(int role) const
{
    // Returns the comp id of the first holder in child order, or 0 when no device holds the role.
    int id = 0;
    bool found = false;
    forEachQuentaDSPDevice(*this,
                           [&](ZQuentaDSPDeviceServices& device, ZBaseObject* child)
                           {
                               if (!found && holdsRole(device, role))
                               {
                                   found = true;
                                   id = child->ZgetCompID();
                               }
                           });
    return id;
}

void ZProjectContainer::ZclearRole(int role)
{
    // Clears the role on every holder, not only the first.
    forEachQuentaDSPDevice(*this,
                           [&](ZQuentaDSPDeviceServices& device, ZBaseObject*)
                           {
                               if (!holdsRole(device, role))
                                   return;
                               if (role == schedulerRole)
                                   device.ZsetSchedulerRole(false);
                               else
                                   device.ZsetControllerRole(false);
                           });
}

bool ZProjectContainer::ZhasOtherScheduleHost() const
{
    bool found = false;
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     const auto kind = kindOf(child);
                     // A site master is a schedule host.
                     if (kind == ZDesignedDeviceKind::ostrelSiteMaster)
                         found = true;
                     // So is a palimar whose definition compiles it as a site manager.
                     if (kind == ZDesignedDeviceKind::palimar)
                         if (const auto* component = dynamic_cast<ZComponent*>(child))
                             if (const auto* definition =
                                     dynamic_cast<const ZOstrelDeviceDefinition*>(component->ZgetDefinition()))
                                 found = found ||
                                         definition->ZgetCompileType() == ZOstrelDeviceDefinition::ostrelSiteManagerCompile;
                 });
    return found;
}

ZBaseObject* ZProjectContainer::ZgetControllerRoleDevice() const
{
    // Returns the first Quenta DSP device holding the controller role, or null.
    ZBaseObject* holder = nullptr;
    forEachQuentaDSPDevice(*this,
                           [&](ZQuentaDSPDeviceServices& device, ZBaseObject* child)
                           {
                               if (holder == nullptr && device.ZgetControllerRole())
                                   holder = child;
                           });
    return holder;
}

// --- online devices and links ----------------------------------------------------------------

bool ZProjectContainer::ZunmuteOnlineDanteChannels(int a, int b)
{
    int index = 0;
    // Only online mapped devices are asked. The first failed unmute returns false, and later
    // devices are not tried.
    while (auto* child = ZgetNextChild(index))
        if (auto* device = dynamic_cast<ZDesignedDeviceServices*>(child);
            device != nullptr && device->ZisMappedDeviceOnline() && !device->ZunmuteDanteTransmitChannels(a, b))
            return false;
    return true;
}

bool ZProjectContainer::ZrefreshOnlineDevices(bool doIt, int a, int b)
{
    // With doIt false or no children, nothing is done and the call succeeds.
    if (!doIt || ZgetNumChildren() == 0)
        return true;
    bool result = true;
    bool called = false;
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     auto* device = dynamic_cast<ZDesignedDeviceServices*>(child);
                     if (device == nullptr || !device->ZisMappedDeviceOnline())
                         return;
                     called = true;
                     // The refresh is called before "&& result", so every online device is
                     // refreshed even after one fails. The project is marked changed once any
                     // device was asked.
                     result = device->ZrefreshFromOnlineDevice(a, b) && result;
                 });
    if (called)
        ZmarkChanged(true);
    return result;
}

void ZProjectContainer::ZresolveDeviceLinks()
{
    // Each Quenta DSP device re-resolves its linked devices.
    forEachQuentaDSPDevice(*this, [](ZQuentaDSPDeviceServices& device, ZBaseObject*) { device.ZresolveLinkedDevices(); });
}

// --- presets across devices ------------------------------------------------------------------

bool ZProjectContainer::ZrecallProjectPreset(bool online, int presetNumber, const juce::String& name)
{
    bool result = true;
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     const auto kind = kindOf(child);
                     // Ostrel DSP, palimar, vendral DSP and Quenta DSP kinds are asked. Each that
                     // implements the DSP services recalls the preset, and one failure does not
                     // stop the others.
                     if (kind != ZDesignedDeviceKind::ostrelDSP && kind != ZDesignedDeviceKind::palimar &&
                         kind != ZDesignedDeviceKind::vendralDSP && kind != ZDesignedDeviceKind::quentaDSP)
                         return;
                     if (auto* device = dynamic_cast<ZDSPDeviceServices*>(child))
                         result = device->ZrecallPreset(online, presetNumber, name) && result;
                 });
    return result;
}

bool ZProjectContainer::zpresetWalk(const std::function<bool(ZDSPDeviceServices&)>& operation)
{
    // Runs one preset operation over the Ostrel DSP, palimar and Quenta DSP kinds; vendral devices
    // are left out here.
    bool result = true;
    bool anyDevice = false;
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     const auto kind = kindOf(child);
                     if (kind != ZDesignedDeviceKind::ostrelDSP && kind != ZDesignedDeviceKind::palimar &&
                         kind != ZDesignedDeviceKind::quentaDSP)
                         return;
                     anyDevice = true; // a console without a DSP counts as well
                     // A palimar without a DSP is skipped, but it has already counted towards
                     // marking the project changed.
                     if (kind == ZDesignedDeviceKind::palimar && !hasDSP(child))
                         return;
                     if (auto* device = dynamic_cast<ZDSPDeviceServices*>(child))
                         result = operation(*device) && result;
                 });
    // Marks changed whenever such a device exists, whether or not the operation succeeded.
    if (anyDevice)
        ZmarkChanged(true);
    return result;
}

bool ZProjectContainer::ZdeleteProjectPresetInDevices(int presetNumber)
{
    // Deletes the preset in every device that keeps presets.
    return zpresetWalk([presetNumber](ZDSPDeviceServices& device) { return device.ZdeletePreset(presetNumber); });
}

bool ZProjectContainer::ZcopyProjectPresetInDevices(int fromNumber, int toNumber)
{
    // Copies preset fromNumber to toNumber in every device that keeps presets.
    return zpresetWalk([=](ZDSPDeviceServices& device) { return device.ZcopyPreset(fromNumber, toNumber); });
}

// --- project.conf ----------------------------------------------------------------------------

bool ZProjectContainer::ZwriteProjectWebConfig(juce::OutputStream& stream)
{
    // The name comes from the user: escaped, so a quote cannot end the attribute early.
    juce::String text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n<PROJECT NAME=\"" +
                        zescapeXMLString(name) + "\">\n";
    // Each DSP device becomes one DEVICE element.
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     if (dspDeviceOf(child) == nullptr)
                         return;
                     // Never null here, since dspDeviceOf passed only objects with the
                     // designed-device services.
                     const auto* device = dynamic_cast<ZDesignedDeviceServices*>(child);
                     // The mapped id is written as "0x" plus at least 12 uppercase hex digits, so
                     // 0x1A2B becomes "0x000000001A2B".
                     text << "    <DEVICE ID=\"0x"
                          << juce::String::formatted("%012llX",
                                                     static_cast<unsigned long long>(device->ZgetMappedDeviceID()))
                          << "\"></DEVICE>\n";
                 });
    text << "</PROJECT>\n</KORVEL>\n";
    return zwriteXMLText(stream, text);
}

bool ZProjectContainer::ZgenerateProjectWebConfigFile()
{
    // Target and temp file both live in the data folder, and the text is written through the temp
    // file.
    const juce::File target = zgetDataFolderFile(webConfigFileName);
    const juce::File temp = zgetDataFolderFile(juce::String("temp_") + webConfigFileName);
    const auto result = zwriteFileThroughTemp(temp, target, false,
                                              [this](juce::OutputStream& stream) { return ZwriteProjectWebConfig(stream); });
    // Any result other than written is logged and reported as failure.
    if (result == ZFileWriteResult::written)
        return true;
    zwriteSystemLog(ZLOG_ERROR, "ZProjectContainer::ZgenerateProjectWebConfigFile: Cannot create web config file!");
    return false;
}

// --- project-wide walks ----------------------------------------------------------------------

void ZProjectContainer::ZfillProjectBOMList(juce::Array<ZBOMItem*>& list)
{
    // The counters and the added flag are shared across components, so line numbering carries on
    // from one device to the next.
    int lineCounter = 0;
    int subCounter = 0;
    bool added = false;
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     // Only designed devices and system components that are also components give
                     // lines.
                     if (dynamic_cast<ZDesignedDeviceServices*>(child) == nullptr &&
                         dynamic_cast<ZSystemComponentServices*>(child) == nullptr)
                         return;
                     auto* component = dynamic_cast<ZComponent*>(child);
                     if (component == nullptr)
                         return;
                     // Each component gets a fresh item to fill.
                     auto* item = new ZBOMItem();
                     component->ZfillBOMList(item, true, added, list, true, lineCounter, subCounter);
                     // The list owns the lines it took; a line the component left out is not kept.
                     if (!list.contains(item))
                         delete item;
                 });
}

void ZProjectContainer::ZcollectProjectThirdPartyControls(juce::Array<ZThirdPartyControlEntry*>& table)
{
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     // Only devices with a DSP add their third-party control entries.
                     if (auto* device = dspDeviceOf(child))
                         device->ZcollectThirdPartyControlEntries(table);
                 });
}

void ZProjectContainer::ZcollectProjectPresetValues(juce::Array<ZModuleValue*>& values, int presetNumber)
{
    forEachChild(*this,
                 [&](ZBaseObject* child)
                 {
                     // Only devices with a DSP add their values for the given preset.
                     if (auto* device = dspDeviceOf(child))
                         device->ZcollectPresetValues(values, presetNumber);
                 });
}
