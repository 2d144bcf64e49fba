/*
 * Implements the unit proxy's identity queries, its online tracking and its lifetime. Most queries
 * read the owned device identity and fall back to empty, null, false or 0 when there is none.
 * Going online joins the network timer manager's tick, and timerCallback counts the offline
 * countdown down and turns the proxy offline when it runs out; each further online report refills
 * the countdown. Changes are announced with one-letter action codes, and a holder count deletes
 * the proxy once the owner and the last running command have both let it go.
 */
#include "proxies/ZDeviceProxy.h"

#include "addressing/devices/ZDeviceID.h"
#include "addressing/devices/ZQuentaDeviceID.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "foundation/settings/ZSystemSettings.h"
#include "net/timer/ZNetworkTimerManager.h"
#include "proxies/DeviceConstants.h"

namespace
{
// The tolerance is read from the settings on every call, so a changed tolerance takes effect at
// the next refill of the countdown.
int offlineGraceTicks()
{
    return zgetSystemSettings().offlineTolerance;
}
} // namespace

ZDeviceProxy::ZDeviceProxy(const ZObjectSource& source) : deviceID(source.deviceID) {}

// Leaves the tick so the timer manager no longer lists this proxy once it is destroyed.
ZDeviceProxy::~ZDeviceProxy()
{
    zleaveNetworkTick();
}

void ZDeviceProxy::zjoinNetworkTick()
{
    // After shut-down there is no tick to join.
    if (auto* manager = ZNetworkTimerManager::ZgetInstance())
    {
        manager->ZaddListener(this);
        onNetworkTick = true;
    }
}

void ZDeviceProxy::zleaveNetworkTick()
{
    // Only a proxy that joined asks the manager, so a proxy that never went online starts no tick.
    if (onNetworkTick.exchange(false))
        if (auto* manager = ZNetworkTimerManager::ZgetInstance())
            manager->ZremoveListener(this);
}

void ZDeviceProxy::ZobjectInitialize()
{
    offlineCountdown = -1;
    linkState = 0;
    ZBaseProxy::ZobjectInitialize();
}

bool ZDeviceProxy::ZupdateDeviceID(const ZDeviceID* reported)
{
    if (reported == nullptr || deviceID == nullptr || deviceID->ZisEqual(*reported))
        return false;
    // Both differences are taken before the copy, because the copy overwrites the values they
    // compare against; the id message "a" is sent before the name message "d".
    const bool idChanged = deviceID->ZgetID() != reported->ZgetID();
    const bool nameChanged = deviceID->ZgetName() != reported->ZgetName();
    deviceID->ZcopyFrom(*reported, false);
    if (idChanged)
        zsendActionCode(0);
    if (nameChanged)
        zsendActionCode(3);
    return true;
}

juce::String ZDeviceProxy::ZgetModelName()
{
    return deviceID != nullptr ? deviceID->ZgetModelName() : juce::String();
}

const juce::uint8* ZDeviceProxy::ZgetMACAddress()
{
    return deviceID != nullptr ? deviceID->ZgetMacAddress() : nullptr;
}

juce::String ZDeviceProxy::ZgetIPAddressText()
{
    return deviceID != nullptr ? deviceID->ZgetIPAddressText() : juce::String();
}

const juce::uint8* ZDeviceProxy::ZgetIPAddress()
{
    return deviceID != nullptr ? deviceID->ZgetIPAddress() : nullptr;
}

const juce::uint8* ZDeviceProxy::ZgetSubnetMask()
{
    return deviceID != nullptr ? deviceID->ZgetSubnetMask() : nullptr;
}

const juce::uint8* ZDeviceProxy::ZgetGateway()
{
    return deviceID != nullptr ? deviceID->ZgetGateway() : nullptr;
}

bool ZDeviceProxy::ZisDHCP()
{
    return deviceID != nullptr && deviceID->ZisDHCP();
}

juce::String ZDeviceProxy::ZgetDeviceImageName()
{
    return zdefaultDeviceImageName();
}

juce::String ZDeviceProxy::ZgetSerialNumber()
{
    if (auto* quenta = dynamic_cast<ZQuentaDeviceID*>(deviceID.get()))
        return quenta->ZgetSerialNumber();
    return {};
}

juce::String ZDeviceProxy::ZgetFirmwareVersion()
{
    return deviceID != nullptr ? deviceID->ZgetVersion() : juce::String();
}

void ZDeviceProxy::ZsetDeviceOnlineStatus(bool isOnline)
{
    // There are four cases. Online to offline logs, leaves the tick and sets the countdown to -1.
    // Offline to online logs, joins the tick and fills the countdown. A repeated online report
    // only refills the countdown, and a repeated offline report does nothing. With a grace of 3
    // and base 0, the countdown is filled to 3.
    const bool changed = ZsetOnlineState(isOnline);
    if (changed)
        zwriteHeartbeatLine(isOnline ? 0 : 1);
    if (changed && !isOnline)
    {
        zwriteSystemLog(ZLOG_DEBUG, "ZDeviceProxy->ZsetDeviceOnlineStatus: Device " + juce::String(ZgetPhysicalID()) +
                                        " Go OFFLINE");
        zleaveNetworkTick();
        offlineCountdown = -1;
        return;
    }
    if (changed)
    {
        zwriteSystemLog(ZLOG_DEBUG, "ZDeviceProxy->ZsetDeviceOnlineStatus: Device " + juce::String(ZgetPhysicalID()) +
                                        " Go ONLINE");
        zjoinNetworkTick();
    }
    else if (!isOnline)
        return;
    offlineCountdown = offlineCountdownBase + offlineGraceTicks();
}

bool ZDeviceProxy::ZsetDeviceStatus(juce::uint32 flags)
{
    // Unchanged flags send nothing, so listeners hear "e" only when the flags really change.
    if (deviceID == nullptr || deviceID->ZgetStatusFlags() == flags)
        return false;
    deviceID->ZsetStatusFlags(flags);
    zsendActionCode(4);
    return true;
}

void ZDeviceProxy::timerCallback()
{
    // fetch_sub returns the value before the decrement. With the countdown at 3, the ticks see 3,
    // 2 and 1, and the fourth tick without a report sees 0 and takes the proxy offline.
    const int old = offlineCountdown.fetch_sub(1);
    if (old < 1)
        ZsetDeviceOnlineStatus(false);
    // With grace 3 and base 0 the threshold is 2. The first tick after a refill leaves 2 and logs
    // nothing, and each later tick while still online logs a missed heartbeat.
    if (ZisOnline() && offlineCountdown.load() < offlineGraceTicks() + offlineCountdownBase - 1)
        zwriteHeartbeatLine(2);
}

void ZDeviceProxy::zwriteHeartbeatLine(int kind) const
{
    if (deviceID == nullptr)
        return;
    zwriteDeviceStatusLog(kind, deviceID->ZgetName(), zformatMACAddress(deviceID->ZgetMacAddress()),
                          deviceID->ZgetIPAddressText());
}

juce::int64 ZDeviceProxy::ZgetPhysicalID() const
{
    return deviceID != nullptr ? deviceID->ZgetID() : 0;
}

juce::String ZDeviceProxy::ZgetDeviceName() const
{
    return deviceID != nullptr ? deviceID->ZgetName() : juce::String();
}

void ZDeviceProxy::ZsetDeviceName(const juce::String& newName)
{
    if (deviceID == nullptr)
        return;
    deviceID->ZsetDeviceName(newName);
    zsendActionCode(3);
}

juce::uint32 ZDeviceProxy::ZgetStatusFlags() const
{
    return deviceID != nullptr ? deviceID->ZgetStatusFlags() : 0;
}

void ZDeviceProxy::zsetWanOfflineCountdown()
{
    // The base stays at 10 for later refills, so each refill of a WAN unit adds ten ticks to the
    // grace.
    offlineCountdownBase = 10;
    offlineCountdown = offlineGraceTicks() + 10;
}

void ZDeviceProxy::ZsetDeviceID(juce::int64 id)
{
    if (deviceID == nullptr)
        return;
    const auto old = deviceID->ZgetID();
    // An old id of 0 is replaced without a warning.
    if (old != 0 && old != id)
        zwriteSystemLog(ZLOG_WARNING, "ZDeviceProxy->ZsetDeviceID: Overriding Deivce ID Old " + juce::String(old) +
                                          ", New " + juce::String(id) + " for device \"" + deviceID->ZgetName() + "\"");
    deviceID->ZsetID(id);
}

bool ZDeviceProxy::zstartOnlineCheckProcess()
{
    const juce::ScopedLock scoped(lock);
    // The lock is held while the flag is tested and set, so a second check started in the meantime
    // is refused instead of running alongside the first.
    if (onlineCheckInProgress)
    {
        zwriteSystemLog(
            ZLOG_WARNING,
            "ZDeviceProxy->zstartOnlineCheckProcess: --- Online checking already in progress! Skip this one.");
        return false;
    }
    onlineCheckInProgress = true;
    return true;
}

void ZDeviceProxy::zstopOnlineCheckProcess()
{
    const juce::ScopedLock scoped(lock);
    onlineCheckInProgress = false;
}

void ZDeviceProxy::zsetProgressTotal(int total)
{
    progressTotal = total;
    progressDone = 0;
}

void ZDeviceProxy::ZupdateLocalProgress(bool, bool step, const juce::String& text, double fraction)
{
    if (deviceID == nullptr)
        return;
    // With a total of 4, the steps show 0.25, 0.5 and 0.75, and the fourth step clears the
    // progress. A fraction of 0.5 after one step shows (1 + 0.5) / 4 = 0.375. Without a total, a
    // step clears the progress and a fraction is shown as it is.
    if (step)
    {
        if (progressTotal > 0)
            ++progressDone;
        if (progressTotal > 0 && progressDone < progressTotal)
            deviceID->ZsetProgress(text, static_cast<double>(progressDone) / progressTotal);
        else
            deviceID->ZclearProgress();
    }
    else
        deviceID->ZsetProgress(text, progressTotal > 0 ? (progressDone + fraction) / progressTotal : fraction);
    zsendActionCode(5);
}

bool ZDeviceProxy::zsetDeviceFlag(juce::uint32 mask, bool set)
{
    if (deviceID == nullptr)
        return false;
    const auto flags = deviceID->ZgetProxyFlags();
    // The identity is written only when the bits need changing, yet "f" is sent and true is
    // returned even when nothing changed.
    if (set ? (flags & mask) == 0 : (flags & mask) != 0)
        deviceID->ZsetProxyFlags(mask, set);
    zsendActionCode(5);
    return true;
}

juce::uint32 ZDeviceProxy::ZgetStateFlags() const
{
    return deviceID != nullptr ? deviceID->ZgetProxyFlags() : 0;
}

bool ZDeviceProxy::ZhasSameModelName(const ZDeviceID* other) const
{
    return deviceID != nullptr && other != nullptr && deviceID->ZgetModelName() == other->ZgetModelName();
}

void ZDeviceProxy::zremoveUser()
{
    // fetch_sub returns the count before the decrement, so only the call that takes it from 1 to 0
    // deletes the proxy. With the owner and one worker the count is 2, and whichever of zrelease
    // and zremoveUser comes second deletes it.
    if (holders.fetch_sub(1) == 1)
        delete this;
}

void ZDeviceProxy::zrelease()
{
    // This counts the same way as zremoveUser; the owner's share is the 1 that the count starts
    // with.
    if (holders.fetch_sub(1) == 1)
        delete this;
}

juce::String ZDeviceProxy::zgetLogName() const
{
    return "device " + juce::String(ZgetPhysicalID()) + " \"" + ZgetDeviceName() + "\"";
}
