/*
 * Implements the designed-device, DSP, main-family DSP, controller and system-component service
 * interfaces with fixed or field-driven answers, and logs the calls a test checks in the calls
 * list. The DSP class extends the plain device and the main-family class extends the DSP one, so
 * each layer keeps the fields and logs of those below; their constructors only switch kind and
 * tag. XML output wraps the named component's own output in an element named by the tag field. The
 * main-family device adds its two role flags as attributes and reads them back.
 */
#pragma once

// Stand-ins for the designed devices and system-view items (built by later libraries), as the
// project sees them, with what they were asked recorded. Header only: only the binaries that link
// the containers include it.
#include "model/ModelXmlWriting.h"
#include "model/ZBOMItem.h"
#include "model/ZNamedComponent.h"
#include "project/ZControllerDeviceServices.h"
#include "project/ZDSPDeviceServices.h"
#include "project/ZDesignedDeviceServices.h"
#include "project/ZQuentaDSPDeviceServices.h"
#include "project/ZSystemComponentServices.h"

class ZObjectDefinition;

// Every designed device: written as its tag with the named component's attributes.
class ZTestDevice : public ZNamedComponent, public ZDesignedDeviceServices
{
public:
    ZDesignedDeviceKind ZgetDesignedDeviceKind() const override { return kind; }
    bool ZhasDSP() const override { return dsp; }
    juce::int64 ZgetMappedDeviceID() const override { return mappedID; }
    juce::int64 ZgetConfiguredDeviceID() const override { return configuredID; }
    bool ZisMappedDeviceOnline() override { return online; }
    bool ZhasConfigIPAddress() const override { return configIP.isNotEmpty(); }
    // Only an exact match with the configured address counts as used, and the message names this
    // device, e.g. "used by Mixer" for a device named Mixer.
    bool ZisConfigIPAddressUsed(const juce::String& ipAddress, juce::String& message) override
    {
        if (ipAddress != configIP)
            return false;
        message = "used by " + ZgetName();
        return true;
    }
    bool ZisDesignLoadable() const override { return true; }
    int ZgetDSPType() const override { return 1; }
    ZControlProtocol* ZgetControlProtocol() override { return nullptr; }
    int ZgetMaxAudioIO() const override { return 0; }
    int ZgetMaxNetworkIO() const override { return 0; }
    int ZgetMaxLogicIO() const override { return 0; }
    int ZgetMaxControlIO() const override { return 0; }
    int ZgetMaxTriggerIO() const override { return 0; }
    int ZgetMaxReservedIO() const override { return 0; }
    juce::String ZgetProcessorName() const override { return {}; }
    void ZprepareSave(const ZDesignedDeviceMaps&) override {}
    bool ZvalidateForSave(int&, juce::String&) override { return true; }
    bool ZcompileForLoad(const ZDesignedDeviceMaps&, ZDeviceLoadResult&, juce::String&, int&) override { return true; }
    bool ZexportGenericProtocolXML(void*, bool, juce::uint8, juce::String&) override { return true; }
    bool ZunmuteDanteTransmitChannels(int, int) override
    {
        // Records "unmute" and returns unmuteAnswer, so a test can make the call fail by clearing
        // that field.
        calls.add("unmute");
        return unmuteAnswer;
    }
    bool ZrefreshFromOnlineDevice(int, int) override
    {
        calls.add("refresh");
        return refreshAnswer;
    }

    // Numbers the line with the first counter and appends it, as a device does.
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override
    {
        item->firstLineNumber = ++firstCounter;
        // The line points at this object's name rather than holding a copy, so the pointer is only
        // usable while the device exists.
        item->name = &name;
        if (addToList)
        {
            list.add(item);
            added = true;
        }
    }

    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override
    {
        // The chain stops at the first failed write and returns false, so no closing tag follows a
        // failed write.
        return zwriteXMLText(stream, "\n<" + tag) && ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
               zwriteXMLText(stream, "\n</" + tag + ">");
    }

    void zsetDefinition(ZObjectDefinition* newDefinition) { definition = newDefinition; }

    juce::String tag = "COMPONENT";
    ZDesignedDeviceKind kind = ZDesignedDeviceKind::other;
    bool dsp = false;
    juce::int64 mappedID = 0;
    juce::int64 configuredID = 0;
    bool online = false;
    juce::String configIP;
    bool unmuteAnswer = true;
    bool refreshAnswer = true;
    juce::StringArray calls;
};

// A DSP device: answers from a small table of its own and records the preset and third-party calls.
class ZTestDSPDevice : public ZTestDevice, public ZDSPDeviceServices
{
public:
    ZTestDSPDevice()
    {
        kind = ZDesignedDeviceKind::ostrelDSP;
        dsp = true;
    }
    juce::String ZgetModuleName(int moduleId) override { return "Module " + juce::String(moduleId); }
    juce::String ZgetParameterName(int moduleId, int parameterId) override
    {
        return "Param " + juce::String(moduleId) + "." + juce::String(parameterId);
    }
    void ZgetParameterRange(int, int parameterId, double& maximum, double& minimum, int& rawMaximum, int& rawMinimum,
                            juce::String& unit) override
    {
        // For parameter 3 the raw range is -30 to 30 and the scaled range -3.0 to 3.0 dB; the
        // module id is ignored.
        rawMaximum = parameterId * 10;
        rawMinimum = -rawMaximum;
        maximum = rawMaximum / 10.0;
        minimum = rawMinimum / 10.0;
        unit = "dB";
    }
    bool ZrecallPreset(bool online, int presetNumber, const juce::String& presetName) override
    {
        calls.add("recall " + juce::String(presetNumber) + " " + presetName + (online ? " online" : " offline"));
        return presetAnswer;
    }
    bool ZcopyPreset(int fromNumber, int toNumber) override
    {
        calls.add("copy " + juce::String(fromNumber) + ">" + juce::String(toNumber));
        return presetAnswer;
    }
    bool ZdeletePreset(int presetNumber) override
    {
        calls.add("delete " + juce::String(presetNumber));
        return presetAnswer;
    }
    bool ZhasSchematicPreset(int) override { return false; }
    bool ZisThirdPartyControlNameFree(const juce::String& controlName) override
    {
        return !controlNames.contains(controlName);
    }
    int ZgetThirdPartyControlCount() override { return controlNames.size(); }
    bool ZaddThirdPartyControl(juce::int64, int moduleId, const juce::String& controlName) override
    {
        // Adding fails for any module but knownModule, for a duplicate name or for a full table;
        // with the defaults two names fit and a third is refused.
        if (moduleId != knownModule || controlNames.contains(controlName) || controlNames.size() >= controlLimit)
            return false;
        controlNames.add(controlName);
        return true;
    }
    bool ZremoveThirdPartyControl(juce::int64, int moduleId) override
    {
        // Module 0 and the known module both clear every name at once; any other module is
        // refused.
        if (moduleId != knownModule && moduleId != 0)
            return false;
        controlNames.clear();
        return true;
    }
    void ZcollectThirdPartyControlEntries(juce::Array<ZThirdPartyControlEntry*>& table) override
    {
        // Logs the size of the table it was handed before appending one null entry, so a test can
        // check both the size it passed in and the one added entry.
        calls.add("table from " + juce::String(table.size()));
        table.add(nullptr);
    }
    void ZcollectPresetValues(juce::Array<ZModuleValue*>& values, int presetNumber) override
    {
        // Logs the preset number and appends one null value, giving the test a count to check.
        calls.add("values " + juce::String(presetNumber));
        values.add(nullptr);
    }

    bool presetAnswer = true;
    int knownModule = 5;
    int controlLimit = 2;
    juce::StringArray controlNames;
};

// A main-family DSP device with its two roles, written as attributes; read from a file it is no
// longer new.
class ZTestQuentaDSPDevice : public ZTestDSPDevice, public ZQuentaDSPDeviceServices
{
public:
    ZTestQuentaDSPDevice()
    {
        kind = ZDesignedDeviceKind::quentaDSP;
        tag = "QUENTA_DSP_DEVICE";
    }
    bool ZgetSchedulerRole() const override { return schedulerRole; }
    bool ZgetControllerRole() const override { return controllerRole; }
    void ZsetSchedulerRole(bool role) override
    {
        schedulerRole = role;
        // Each role change marks the device changed.
        ZmarkChanged(true);
    }
    void ZsetControllerRole(bool role) override
    {
        controllerRole = role;
        ZmarkChanged(true);
    }
    bool ZisNewDevice() const override { return newDevice; }
    void ZresolveLinkedDevices() override { ++resolved; }
    bool ZunlinkControlDevice(ZComponent* controlDevice) override
    {
        // Logs the unlinked device's component id and returns true only if that device was in
        // linked; every copy of it is removed.
        calls.add("unlink " + juce::String(controlDevice->ZgetCompID()));
        return linked.removeAllInstancesOf(controlDevice) > 0;
    }

    bool ZloadXMLAttribute(const juce::XmlElement& element) override
    {
        // Reading from XML clears the new-device flag before the role flags and the base
        // attributes are read.
        newDevice = false;
        schedulerRole = zreadXMLFlag(element, SCHEDULE_OPTION);
        controllerRole = zreadXMLFlag(element, CONTROLLER_OPTION);
        return ZTestDSPDevice::ZloadXMLAttribute(element);
    }
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override
    {
        // A role flag is written only when set, so a cleared role leaves no attribute in the
        // output.
        return ZTestDSPDevice::ZsaveXMLAttribute(stream, context1, context2) &&
               (!schedulerRole || zwriteXMLFlagAttribute(stream, SCHEDULE_OPTION)) &&
               (!controllerRole || zwriteXMLFlagAttribute(stream, CONTROLLER_OPTION));
    }

    static constexpr ZXmlAttribute SCHEDULE_OPTION{"SCHEDULE_OPTION", " SCHEDULE_OPTION=\""};
    static constexpr ZXmlAttribute CONTROLLER_OPTION{"CONTROLLER_OPTION", " CONTROLLER_OPTION=\""};

    bool schedulerRole = false;
    bool controllerRole = false;
    bool newDevice = true;
    int resolved = 0;
    juce::Array<ZComponent*> linked;
};

class ZTestControlDevice : public ZTestDevice, public ZControllerDeviceServices
{
public:
    ZTestControlDevice()
    {
        kind = ZDesignedDeviceKind::quentaControl;
        tag = "QUENTA_CONTROL_DEVICE";
    }
    // Keeps its own copy of the array it was handed, so a test can inspect the device list
    // afterwards.
    void ZcollectControlledDevices(const juce::Array<ZBaseObject*>& devices) override { controlled = devices; }
    juce::Array<ZBaseObject*> controlled;
};

// A system-view item: its line carries its maker and model, numbered with the first counter.
class ZTestSystemComponent : public ZNamedComponent, public ZSystemComponentServices
{
public:
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override
    {
        item->firstLineNumber = ++firstCounter;
        item->secondLineNumber = ++secondCounter;
        item->name = &name;
        if (addToList)
        {
            list.add(item);
            added = true;
        }
    }
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override
    {
        // System-view items always write the COMPONENT tag, whatever their kind.
        return zwriteXMLText(stream, "\n<COMPONENT") &&
               ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
               zwriteXMLText(stream, "\n</COMPONENT>");
    }
};
