#pragma once

#include "net/listeners/ZNetworkTimerListener.h"
#include "proxies/ZBaseProxy.h"

#include <memory>

class ZDeviceID;

// The live counterpart of one unit found on the network: it owns the unit's identity, keeps its
// online flag with the offline countdown of the network tick, its link state (the status value the
// found device shows) and its load flags, and answers the questions the found device asks when it
// shows the unit. Every family derives its own proxy from it.
class ZDeviceProxy : public ZBaseProxy, public ZNetworkTimerListener
{
public:
    // Takes ownership of the source's device identity (may be null).
    explicit ZDeviceProxy(const ZObjectSource& source);
    ~ZDeviceProxy() override;

    void ZobjectInitialize() override;

    // Copies a changed report into the held identity: "a" when the id changed, then "d" when the
    // name changed; false when nothing differed.
    virtual bool ZupdateDeviceID(const ZDeviceID* reported);
    virtual juce::String ZgetModelName();
    virtual bool ZisWanDevice() { return false; }
    virtual const juce::uint8* ZgetMACAddress();
    virtual juce::String ZgetIPAddressText();
    virtual const juce::uint8* ZgetIPAddress();
    virtual const juce::uint8* ZgetSubnetMask();
    virtual const juce::uint8* ZgetGateway();
    virtual bool ZisDHCP();
    virtual int ZgetNetworkViewGUIObjectID() { return 410000; }
    virtual juce::String ZgetDeviceImageName();
    // SERIAL_NO of a main-family identity, else empty.
    virtual juce::String ZgetSerialNumber();
    virtual juce::String ZgetFirmwareVersion();
    // The long version text; the families give their board-by-board line.
    virtual juce::String ZgetFirmwareVersionDetail() { return ZgetFirmwareVersion(); }
    virtual int ZgetResourceValue(int row, int column) { return 0; }
    // How many I/O points of a signal kind the unit has in one column (direction); none here.
    virtual int ZgetIOCount(int kind, int column) { return 0; }
    // Online flag from a heartbeat or status report; goes offline and leaves the network tick, or
    // joins it and refreshes the countdown.
    virtual void ZsetDeviceOnlineStatus(bool isOnline);
    virtual void ZsetWanDevice(bool wan) {}
    // Stores changed status flags and sends "e"; false without an identity or without a change.
    virtual bool ZsetDeviceStatus(juce::uint32 flags);

    void timerCallback() override;

    // Running commands hold the proxy; the owner's release deletes it once the last has ended.
    void zaddUser() override { holders.fetch_add(1); }
    void zremoveUser() override;
    // The owner lets the proxy go: deleted now, or when its last command ends.
    void zrelease();
    juce::String zgetLogName() const override;

    ZDeviceID* ZgetDeviceID() const { return deviceID.get(); }
    // The unit's 64-bit id; 0 without an identity.
    juce::int64 ZgetPhysicalID() const;
    // The identity's NAME; empty without one.
    juce::String ZgetDeviceName() const;
    // Stores the name in the identity and sends "d".
    void ZsetDeviceName(const juce::String& newName);
    juce::uint32 ZgetStatusFlags() const;
    int ZgetLinkState() const { return linkState.load(); }
    // Stores the link state without telling anyone; the caller sends "b" when it should.
    void ZsetLinkState(int state) { linkState = state; }
    bool ZisLoadInProgress() const { return loadInProgress.load(); }
    void ZsetLoadInProgress(bool inProgress) { loadInProgress = inProgress; }
    int ZgetOfflineCountdown() const { return offlineCountdown.load(); }
    // A unit reached outside the broadcast domain: ten more ticks of grace.
    void zsetWanOfflineCountdown();
    // Replaces the unit's 64-bit id; a warning when a different non-zero id is overridden.
    void ZsetDeviceID(juce::int64 id);
    // Guards the family's online check: false (with a warning) while one is in progress.
    bool zstartOnlineCheckProcess();
    void zstopOnlineCheckProcess();
    // Load progress: a step counts one of the total steps (the last clears the progress); otherwise
    // the fraction is the share of the current step. Sends "f".
    void ZupdateLocalProgress(bool ignored, bool step, const juce::String& text, double fraction);
    void zsetProgressTotal(int total);
    // Sets the mask bits when none is set, or clears them when any is; sends "f". False without an identity.
    bool zsetDeviceFlag(juce::uint32 mask, bool set);
    juce::uint32 ZgetStateFlags() const;
    bool ZisFlashing() const { return (ZgetStatusFlags() & (1u << 1)) != 0; }
    bool ZisMuted() const { return (ZgetStatusFlags() & (1u << 2)) != 0; }
    bool ZisInRecovery() const { return (ZgetStatusFlags() & (1u << 11)) != 0; }
    bool ZhasDanteError() const { return (ZgetStatusFlags() & (1u << 21)) != 0; }
    bool ZhasSameModelName(const ZDeviceID* other) const;

protected:
    // One line of the heartbeat monitor log (when it is on): 0 online, 1 offline, 2 missed.
    void zwriteHeartbeatLine(int kind) const;
    void zjoinNetworkTick();
    void zleaveNetworkTick();

    std::unique_ptr<ZDeviceID> deviceID;
    std::atomic<int> offlineCountdown{-1};
    int offlineCountdownBase = 0;
    std::atomic<int> linkState{0};
    std::atomic<bool> loadInProgress{false};
    std::atomic<bool> onNetworkTick{false};
    int progressTotal = 0;
    int progressDone = 0;
    juce::CriticalSection lock; // guards onlineCheckInProgress; families hold it for their checks
    bool onlineCheckInProgress = false;
    std::atomic<int> holders{1}; // the owner plus every command handed to a worker
};
