/*
 * Builds proxies over a bare identity and records listener callbacks as text lines, so a test can
 * check a whole callback sequence with one EXPECT_EQ on a string array. The status recorder writes
 * into an array the caller owns and puts its tag before each line. Several status recorders can
 * therefore share one array, and their lines interleave in call order. The Dante and manager
 * recorders each own their log. The status recorder's onDeleted hook runs after its "deleted" line
 * is written, which lets a test act while a device is being destroyed.
 */
#pragma once

#include "addressing/devices/ZDeviceID.h"
#include "network_view/devices/ZPhysicalDanteDeviceStatusListener.h"
#include "network_view/devices/ZPhysicalDevice.h"
#include "network_view/devices/ZPhysicalDeviceListener.h"
#include "network_view/devices/ZPhysicalDeviceStatusListener.h"
#include "proxies/ZDeviceProxy.h"

#include <functional>

// A proxy of a plain identity with that id and name.
inline ZDeviceProxy* zmakeTestProxy(juce::int64 id, const juce::String& name, const juce::String& model = "MODEL")
{
    // The model defaults to "MODEL", which the device tests expect back from ZgetModelName. Both
    // objects come from new; the caller owns the returned proxy, and the tests hold it in a
    // unique_ptr or a pool.
    auto* identity = new ZDeviceID();
    identity->ZsetID(id);
    identity->ZsetDeviceName(name);
    identity->ZsetModelName(model);
    return new ZDeviceProxy(identity);
}

// Writes every status callback as one line ("<tag> deleted", "<tag> status 3").
class ZRecordingStatusListener : public ZPhysicalDeviceStatusListener
{
public:
    // Keeps only a reference to sharedLog, so the array must outlive this listener.
    ZRecordingStatusListener(juce::StringArray& sharedLog, const juce::String& listenerTag)
        : log(sharedLog), tag(listenerTag)
    {
    }

    void ZphysicalDeviceOnlineChanged(ZPhysicalDevice*, bool online) override
    {
        // The bool is cast to int so the line reads 0 or 1, e.g. "s online 1".
        add("online " + juce::String((int)online));
    }
    void ZphysicalDeviceStatusChanged(ZPhysicalDevice*, int status) override { add("status " + juce::String(status)); }
    void ZphysicalDeviceDanteProxyChanged(ZPhysicalDevice*) override { add("dante proxy"); }
    void ZphysicalDeviceStateUpdate(ZPhysicalDevice*) override { add("state"); }
    void ZphysicalDeviceFlagsUpdate(ZPhysicalDevice*) override { add("flags"); }
    void ZphysicalDeviceLoadProgress(ZPhysicalDevice*) override { add("progress"); }
    void ZphysicalDeviceUSBUpgradeProgress(ZPhysicalDevice*, bool completed, bool failed) override
    {
        // Both flags are written with no space between them: completed=1 and failed=0 give "usb
        // 10".
        add("usb " + juce::String((int)completed) + juce::String((int)failed));
    }
    void ZphysicalDeviceDeleted(ZPhysicalDevice* device) override
    {
        // The line is written before the hook runs, so anything the hook adds, such as the manager
        // test's "after ..." line, follows "deleted".
        add("deleted");
        if (onDeleted)
            onDeleted(device);
    }

    // Empty by default. Tests set it to remove this listener, or to read another log, while the
    // device is being deleted.
    std::function<void(ZPhysicalDevice*)> onDeleted;

private:
    // With tag "s", the text "status 3" is stored as "s status 3".
    void add(const juce::String& line) { log.add(tag + " " + line); }
    juce::StringArray& log;
    juce::String tag;
};

// Writes every Dante callback as one line.
class ZRecordingDanteListener : public ZPhysicalDanteDeviceStatusListener
{
public:
    // The three identity strings are joined by commas, e.g. "identity Card,Maker,Box".
    void ZdanteDeviceIdentityChanged(const juce::String& n, const juce::String& v, const juce::String& m) override
    {
        log.add("identity " + n + "," + v + "," + m);
    }
    void ZdanteConfigurationChanged() override { log.add("configuration"); }
    void ZdanteChannelCountChanged(int rx, int tx) override
    {
        log.add("counts " + juce::String(rx) + "," + juce::String(tx));
    }
    void ZdanteTransmitNameChanged(bool confirmed, int channel, const juce::String& text) override
    {
        log.add("tx name " + juce::String((int)confirmed) + " " + juce::String(channel) + " " + text);
    }
    void ZdanteTransmitLabelChanged(bool confirmed, int channel, const juce::String& text) override
    {
        log.add("tx label " + juce::String((int)confirmed) + " " + juce::String(channel) + " " + text);
    }
    void ZdanteTransmitMuteChanged(bool confirmed, int channel, bool muted) override
    {
        log.add("tx mute " + juce::String((int)confirmed) + " " + juce::String(channel) + " " +
                juce::String((int)muted));
    }
    void ZdanteReceiveNameChanged(bool confirmed, int channel, const juce::String& text) override
    {
        log.add("rx name " + juce::String((int)confirmed) + " " + juce::String(channel) + " " + text);
    }
    void ZdanteReceiveConnectionChanged(bool confirmed, int channel, const juce::String& text) override
    {
        log.add("rx connection " + juce::String((int)confirmed) + " " + juce::String(channel) + " " + text);
    }
    void ZdanteInterfaceAddressChanged(int count, int i, const juce::String& mac, const juce::String& ip) override
    {
        log.add("address " + juce::String(count) + " " + juce::String(i) + " " + mac + " " + ip);
    }
    // Owned by this listener. Callbacks not overridden here add nothing to it unless a subclass
    // overrides them, as the interface test's Links does.
    juce::StringArray log;
};

// Writes every manager callback as one line with the device's name.
class ZRecordingDeviceListener : public ZPhysicalDeviceListener
{
public:
    // The name is read during the callback, so a removed device is still alive when
    // ZdeviceRemovedHandler fires.
    void ZdeviceAddedHandler(ZPhysicalDevice* device) override { log.add("added " + device->ZgetName()); }
    void ZdeviceRemovedHandler(ZPhysicalDevice* device) override { log.add("removed " + device->ZgetName()); }
    void ZdeviceUpdatedHandler(ZPhysicalDevice* device) override { log.add("updated " + device->ZgetName()); }
    juce::StringArray log;
};
