/*
 * Connects one found unit's proxy, and an optional Dante proxy, to the network view. The
 * constructor registers the device as change and action listener on the unit's proxy, and
 * ZsetDanteProxy does the same for a Dante proxy. actionListenerCallback turns each single-letter
 * message into a refresh of the cached online flag, status or name, or into calls on one of three
 * listener lists. Messages it does not know go to zdispatchDanteMessage and then to
 * ZNamedComponent. Getters forward to the unit's proxy or to the Dante proxy at hand and its Dante
 * ID, returning fixed fallbacks when either is missing; commands are forwarded the same way or
 * dropped.
 */
#include "network_view/devices/ZPhysicalDevice.h"

#include "addressing/devices/ZDanteDeviceID.h"
#include "dante/ZDanteDeviceProxy.h"
#include "network_view/devices/ZPhysicalDanteDeviceStatusListener.h"
#include "network_view/devices/ZPhysicalDeviceStatusListener.h"
#include "proxies/DeviceConstants.h"

namespace
{
// Returned by reference when there is no Dante ID; a function-local static keeps the referenced
// array alive after the call, which a temporary would not.
const juce::Array<juce::int64>& emptyValueList()
{
    static const juce::Array<juce::int64> list;
    return list;
}

// Skips null and any listener already present, so each list holds a listener at most once and the
// matching remove needs to drop only one entry.
template <typename Listener> void addOnce(juce::Array<Listener*>& list, Listener* listener)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (listener != nullptr)
        list.addIfNotAlreadyThere(listener);
}

// Removing a listener that is absent leaves the list unchanged. Like adding, it asserts the
// message thread because zcallEach walks these lists without a lock.
template <typename Listener> void removeFirst(juce::Array<Listener*>& list, Listener* listener)
{
    JUCE_ASSERT_MESSAGE_THREAD
    list.removeFirstMatchingValue(listener);
}
} // namespace

// dynamic_cast yields null when the source object is not a ZDeviceProxy; the device then answers
// every proxy question with its fallback and receives no proxy messages.
ZPhysicalDevice::ZPhysicalDevice(const ZObjectSource& source) : proxy(dynamic_cast<ZDeviceProxy*>(source.object))
{
    if (proxy != nullptr)
    {
        // Registering for both broadcast kinds is what feeds actionListenerCallback; the
        // destructor removes both registrations.
        proxy->addChangeListener(this);
        proxy->addActionListener(this);
        // Seeding the cached online flag and name means the first "c" or "d" message compares
        // against the proxy's state at construction rather than against the defaults.
        online = proxy->ZisOnline();
        name = proxy->ZgetDeviceName();
    }
    // deviceWidth and deviceHeight still hold their defaults of 200 by 300 here; only
    // zsetDeviceSize changes them.
    width = deviceWidth;
    height = deviceHeight;
}

ZPhysicalDevice::~ZPhysicalDevice()
{
    // Listeners hear of the deletion while proxy and danteProxy are still set, so a listener that
    // calls ZgetProxy or ZgetDanteProxy during the call still gets them.
    zcallEach(statusListeners, [this](ZPhysicalDeviceStatusListener* l) { l->ZphysicalDeviceDeleted(this); });
    if (proxy != nullptr)
    {
        // Deregistering stops the proxies from delivering messages to a destroyed object. Both
        // pointers are only dropped, never deleted.
        proxy->removeChangeListener(this);
        proxy->removeActionListener(this);
        proxy = nullptr;
    }
    if (danteProxy != nullptr)
    {
        danteProxy->removeChangeListener(this);
        danteProxy->removeActionListener(this);
        danteProxy = nullptr;
    }
}

void ZPhysicalDevice::ZobjectInitialize()
{
    // The base initialisation runs first, so the size and name written after it take precedence
    // over whatever it set.
    ZNamedComponent::ZobjectInitialize();
    // The box keeps the size of the device's kind.
    width = deviceWidth;
    height = deviceHeight;
    // Without a proxy the name is left as it was.
    if (proxy != nullptr)
        name = proxy->ZgetDeviceName();
}

void ZPhysicalDevice::ZobjectClone(ZBaseObject*, int)
{
    // Nothing is written into the target, and the option argument is ignored.
    zwriteSystemLog(ZLOG_ERROR, "ZPhysicalDevice::ZobjectClone: Does NOT support object clone for Physical Device!");
}

void ZPhysicalDevice::zsetDeviceSize(int newWidth, int newHeight)
{
    // Writing both the live size and the remembered one lets the new size survive the reset in
    // ZobjectInitialize.
    deviceWidth = width = newWidth;
    deviceHeight = height = newHeight;
}

void ZPhysicalDevice::actionListenerCallback(const juce::String& message)
{
    // Messages are compared as whole strings, so "a@1" matches none of the branches here and goes
    // on to the Dante dispatch, which also declines it.
    if (message == "a" || message == "j" || message == "k")
    {
        ztriggerChangeUpdate();
        return;
    }
    if (message == "b")
    {
        // Listeners hear only a real change: the proxy's link state is compared with the cached
        // status, and the cache is updated before they are called, so the value passed to them is
        // the new one.
        if (proxy != nullptr && proxy->ZgetLinkState() != status)
        {
            status = proxy->ZgetLinkState();
            zcallEach(statusListeners,
                      [this](ZPhysicalDeviceStatusListener* l) { l->ZphysicalDeviceStatusChanged(this, status); });
        }
        return;
    }
    // Both codes run the same online check, and a repeat with an unchanged flag calls nobody.
    if (message == "c" || message == "O")
    {
        if (proxy != nullptr && proxy->ZisOnline() != online)
        {
            online = proxy->ZisOnline();
            zcallEach(statusListeners,
                      [this](ZPhysicalDeviceStatusListener* l) { l->ZphysicalDeviceOnlineChanged(this, online); });
        }
        return;
    }
    if (message == "d")
    {
        // ZsetName runs only when the proxy's name differs from the shown one, but the change
        // update is sent either way.
        if (proxy != nullptr && proxy->ZgetDeviceName() != name)
            ZsetName(proxy->ZgetDeviceName());
        ztriggerChangeUpdate();
        return;
    }
    if (message == "e")
    {
        zcallEach(statusListeners, [this](ZPhysicalDeviceStatusListener* l) { l->ZphysicalDeviceStateUpdate(this); });
        return;
    }
    if (message == "f")
    {
        zcallEach(statusListeners, [this](ZPhysicalDeviceStatusListener* l) { l->ZphysicalDeviceFlagsUpdate(this); });
        return;
    }
    // Both codes lead to the same load-progress call, which carries only the device.
    if (message == "g" || message == "h")
    {
        zcallEach(statusListeners, [this](ZPhysicalDeviceStatusListener* l) { l->ZphysicalDeviceLoadProgress(this); });
        return;
    }
    // This code is consumed here and reaches neither the Dante dispatch nor the base class.
    if (message == "i")
        return;
    // Everything else is tried as a Dante message first. Only what that rejects reaches
    // ZNamedComponent, including every Dante code while no Dante proxy is at hand.
    if (!zdispatchDanteMessage(message))
        ZNamedComponent::actionListenerCallback(message);
}

bool ZPhysicalDevice::zdispatchDanteMessage(const juce::String& message)
{
    // With no Dante proxy at hand every message is declined, so Dante codes fall through to the
    // base class instead of being swallowed.
    if (zgetDanteProxyAtHand() == nullptr)
        return false;

    using Dante = ZPhysicalDanteDeviceStatusListener;
    // each calls the Dante listeners and eachConfig calls the separate config list. The lists are
    // independent: a listener registered on one hears nothing sent to the other.
    auto each = [this](auto call) { zcallEach(danteListeners, call); };
    auto eachConfig = [this] { zcallEach(danteConfigListeners, [](Dante* l) { l->ZdanteConfigurationChanged(); }); };

    if (message == "p")
    {
        // The values are read once before the loop, so every listener gets the same snapshot and
        // each getter runs once per message rather than once per listener.
        const auto deviceName = ZgetDanteDeviceName(), vendor = ZgetDanteVendorName(), model = ZgetDanteModelName();
        each([&](Dante* l) { l->ZdanteDeviceIdentityChanged(deviceName, vendor, model); });
        return true;
    }
    if (message == "q")
    {
        // This flag comes from the Dante proxy, not from the unit's proxy that ZisOnline asks.
        const bool isOnline = zgetDanteProxyAtHand()->ZisOnline();
        each([&](Dante* l) { l->ZdanteDeviceOnlineChanged(this, isOnline); });
        return true;
    }
    if (message == "r" || message == "s")
    {
        // Both codes walk every interface the Dante ID reports. With no Dante ID the count is 0
        // and no listener is called.
        const int count = ZgetDanteInterfaceCount();
        for (int i = 0; i < count; ++i)
        {
            // For "r", each interface's MAC and IP go out together with the total count. For "s",
            // each interface's speed goes out with the flag always false, and one change update
            // follows after the loop.
            if (message == "r")
            {
                const auto mac = ZgetDanteDeviceMac(i), ip = ZgetDanteDeviceIp(i);
                each([&](Dante* l) { l->ZdanteInterfaceAddressChanged(count, i, mac, ip); });
            }
            else
            {
                const int speed = ZgetDanteInterfaceSpeed(i);
                each([&](Dante* l) { l->ZdanteInterfaceLinkChanged(i, false, speed); });
            }
        }
        if (message == "s")
            ztriggerChangeUpdate();
        return true;
    }
    // Like "L", "M" and "N" below, this reaches only the config listeners.
    if (message == "t")
    {
        eachConfig();
        return true;
    }
    if (message == "u")
    {
        const int in = ZgetDanteReceiveChannelCount(), out = ZgetDanteTransmitChannelCount();
        each([&](Dante* l) { l->ZdanteChannelCountChanged(in, out); });
        return true;
    }

    // Per-channel codes are a letter, optionally followed by "@" and a channel number. "E@5" gives
    // code "E" and index 5; "v" alone gives index 0; "v@x" also gives 0, because getIntValue
    // returns 0 for text without digits.
    const int at = message.indexOfChar('@');
    const auto code = at < 0 ? message : message.substring(0, at);
    const int index = at < 0 ? 0 : message.substring(at + 1).getIntValue();
    // A code of more than one letter, such as "vw@2", is declined. "p@3" passes this check because
    // the earlier branches compare whole strings, and the switch then declines it.
    if (code.length() != 1)
        return false;
    // Codes come in pairs: the first letter reports a change with confirmed false and the second
    // with confirmed true, e.g. "v" and "E". The rate codes "x" and "B" have no confirmed form.
    switch (code[0])
    {
    case 'v':
    case 'E':
    {
        // The channel index is not range-checked here; it is passed as given to the Dante proxy
        // getter.
        const auto text = ZgetDanteTransmitChannelName(index);
        each([&](Dante* l) { l->ZdanteTransmitNameChanged(code == "E", index, text); });
        return true;
    }
    case 'w':
    case 'F':
    {
        const auto text = ZgetDanteTransmitChannelLabel(index);
        each([&](Dante* l) { l->ZdanteTransmitLabelChanged(code == "F", index, text); });
        return true;
    }
    case 'x':
    {
        const int rate = ZgetDanteTransmitChannelSamplingRate(index);
        each([&](Dante* l) { l->ZdanteTransmitRateChanged(index, rate); });
        return true;
    }
    case 'y':
    case 'G':
    {
        const bool muted = ZgetDanteTransmitChannelMuteState(index);
        each([&](Dante* l) { l->ZdanteTransmitMuteChanged(code == "G", index, muted); });
        return true;
    }
    case 'z':
    case 'H':
    {
        const bool enabled = ZgetDanteTransmitChannelEnableState(index);
        each([&](Dante* l) { l->ZdanteTransmitEnableChanged(code == "H", index, enabled); });
        return true;
    }
    case 'A':
    case 'I':
    {
        const auto text = ZgetDanteReceiveChannelName(index);
        each([&](Dante* l) { l->ZdanteReceiveNameChanged(code == "I", index, text); });
        return true;
    }
    case 'B':
    {
        const int rate = ZgetDanteReceiveChannelSamplingRate(index);
        each([&](Dante* l) { l->ZdanteReceiveRateChanged(index, rate); });
        return true;
    }
    case 'C':
    case 'J':
    {
        const bool muted = ZgetDanteReceiveChannelMuteState(index);
        each([&](Dante* l) { l->ZdanteReceiveMuteChanged(code == "J", index, muted); });
        return true;
    }
    case 'D':
    case 'K':
    {
        const auto text = ZgetDanteReceiveConnectionName(index);
        each([&](Dante* l) { l->ZdanteReceiveConnectionChanged(code == "K", index, text); });
        return true;
    }
    // These three ignore any index and only tell the config listeners that the configuration
    // changed.
    case 'L':
    case 'M':
    case 'N':
        eachConfig();
        return true;
    // Unknown letters are declined so that the base class gets a chance at them.
    default:
        return false;
    }
}

// Identity and state answers.

int ZPhysicalDevice::ZgetNetworkViewGUIObjectID()
{
    // The unit's proxy supplies the id, and 410000 is used only when there is no proxy. The
    // earlier-family subclasses override this with fixed ids.
    return proxy != nullptr ? proxy->ZgetNetworkViewGUIObjectID() : 410000;
}

juce::String ZPhysicalDevice::ZgetManufacturerName()
{
    // The base answer does not consult the proxy.
    return zunknownManufacturerName();
}

juce::String ZPhysicalDevice::ZgetDeviceImageName()
{
    return proxy != nullptr ? proxy->ZgetDeviceImageName() : zdefaultDeviceImageName();
}

juce::String ZPhysicalDevice::ZgetSerialNumber()
{
    return proxy != nullptr ? proxy->ZgetSerialNumber() : juce::String();
}

juce::String ZPhysicalDevice::ZgetFirmwareVersion()
{
    return proxy != nullptr ? proxy->ZgetFirmwareVersion() : juce::String();
}

juce::String ZPhysicalDevice::ZgetFirmwareVersionDetail()
{
    return proxy != nullptr ? proxy->ZgetFirmwareVersionDetail() : juce::String();
}

// Both arguments are passed through unchecked.
int ZPhysicalDevice::ZgetIOCount(int kind, int column)
{
    return proxy != nullptr ? proxy->ZgetIOCount(kind, column) : 0;
}

bool ZPhysicalDevice::ZisOnline() const
{
    // With a proxy the live flag is returned, not the cached one. The cached flag is written only
    // while a proxy exists, so without one this answers false.
    return proxy != nullptr ? proxy->ZisOnline() : online;
}

int ZPhysicalDevice::ZgetDeviceStatus() const
{
    // This reads the proxy's link state directly, so it can differ from the cached status that
    // ZmarkLoadStarted sets.
    return proxy != nullptr ? proxy->ZgetLinkState() : 0;
}

bool ZPhysicalDevice::ZisFirmwareLoading() const
{
    return proxy != nullptr && proxy->ZisLoadInProgress();
}

ZDeviceID* ZPhysicalDevice::ZgetDeviceID() const
{
    return proxy != nullptr ? proxy->ZgetDeviceID() : nullptr;
}

juce::int64 ZPhysicalDevice::ZgetPhysicalID() const
{
    return proxy != nullptr ? proxy->ZgetPhysicalID() : 0;
}

juce::String ZPhysicalDevice::ZgetDeviceName() const
{
    return proxy != nullptr ? proxy->ZgetDeviceName() : juce::String();
}

juce::String ZPhysicalDevice::ZgetModelName() const
{
    return proxy != nullptr ? proxy->ZgetModelName() : juce::String();
}

void ZPhysicalDevice::ZmarkLoadStarted()
{
    // Without a proxy nothing changes, not even the cached status.
    if (proxy == nullptr)
        return;
    // The cache is set before the proxy is written, so a later "b" branch finds cache and proxy
    // both at 3 and calls no listener.
    status = 3;
    // The proxy is written and the action code sent only when its state is not already 3, so a
    // repeated call sends nothing more.
    if (proxy->ZgetLinkState() != 3)
    {
        proxy->ZsetLinkState(3);
        proxy->zsendActionCode(1);
    }
}

// Listener lists.

void ZPhysicalDevice::ZaddPhysicalDeviceStatusListener(ZPhysicalDeviceStatusListener* listener)
{
    addOnce(statusListeners, listener);
}

void ZPhysicalDevice::ZremovePhysicalDeviceStatusListener(ZPhysicalDeviceStatusListener* listener)
{
    removeFirst(statusListeners, listener);
}

void ZPhysicalDevice::ZaddPhysicalDanteDeviceStatusListener(ZPhysicalDanteDeviceStatusListener* listener)
{
    addOnce(danteListeners, listener);
}

void ZPhysicalDevice::ZremovePhysicalDanteDeviceStatusListener(ZPhysicalDanteDeviceStatusListener* listener)
{
    removeFirst(danteListeners, listener);
}

void ZPhysicalDevice::ZaddDanteConfigListener(ZPhysicalDanteDeviceStatusListener* listener)
{
    addOnce(danteConfigListeners, listener);
}

void ZPhysicalDevice::ZremoveDanteConfigListener(ZPhysicalDanteDeviceStatusListener* listener)
{
    removeFirst(danteConfigListeners, listener);
}

void ZPhysicalDevice::ZsetDanteProxy(ZDanteDeviceProxy* newProxy)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (danteProxy != nullptr)
    {
        // The old proxy is detached before the pointer is replaced, so it stops messaging this
        // device. Passing the same proxy again removes it and re-adds it, which leaves one
        // registration.
        danteProxy->removeChangeListener(this);
        danteProxy->removeActionListener(this);
    }
    danteProxy = newProxy;
    if (danteProxy != nullptr)
    {
        danteProxy->addChangeListener(this);
        danteProxy->addActionListener(this);
    }
    // Listeners are told on every call, including a detach and a repeat of the same proxy.
    zcallEach(statusListeners, [this](ZPhysicalDeviceStatusListener* l) { l->ZphysicalDeviceDanteProxyChanged(this); });
}

// Dante state.

ZDanteDeviceID* ZPhysicalDevice::zgetDanteIDAtHand() const
{
    // Both the Dante proxy and its Dante ID must exist. If either is missing the result is null,
    // and every getter built on this returns its fallback.
    auto* at = zgetDanteProxyAtHand();
    return at != nullptr ? at->ZgetDanteDeviceID() : nullptr;
}

bool ZPhysicalDevice::zcheckInterface(const char* className, const char* operation, int interfaceNumber) const
{
    // Only interfaces 0 and 1 pass. Example: ZgetDanteDeviceIp(2) logs
    // "ZPhysicalDevice->ZgetDanteDeviceIp: Invalid interface Number 2" and returns an empty string
    // without asking the proxy.
    if (interfaceNumber == 0 || interfaceNumber == 1)
        return true;
    zwriteSystemLog(ZLOG_ERROR, juce::String(className) + "->" + operation + ": Invalid interface Number " +
                                    juce::String(interfaceNumber));
    return false;
}

ZDanteDeviceProxy* ZPhysicalDevice::zgetNamedDanteProxy(const char* operation) const
{
    auto* at = zgetDanteProxyAtHand();
    // A missing proxy is not logged; the caller simply skips the command.
    if (at == nullptr)
        return nullptr;
    // The check is on the proxy's ZgetDeviceID, not its Dante ID, and it guards only the three
    // commands that use this helper.
    if (at->ZgetDeviceID() == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        juce::String("ZDanteDeviceProxy->") + operation + ": Error getting Dante Device name.");
        return nullptr;
    }
    return at;
}

// Generates one text getter per line below. The ID's answer is wrapped in juce::String, and a
// missing Dante ID gives an empty string.
#define ZDANTE_ID_TEXT(operation, getter)                                                                              \
    juce::String ZPhysicalDevice::operation()                                                                          \
    {                                                                                                                  \
        auto* id = zgetDanteIDAtHand();                                                                                \
        return id != nullptr ? juce::String(id->getter()) : juce::String();                                            \
    }

// ZgetDanteDeviceName maps to the ID's ZgetName; the other getters keep the same name on both
// sides.
ZDANTE_ID_TEXT(ZgetDanteDeviceName, ZgetName)
ZDANTE_ID_TEXT(ZgetDanteVendorName, ZgetDanteVendorName)
ZDANTE_ID_TEXT(ZgetDanteProductType, ZgetDanteProductType)
ZDANTE_ID_TEXT(ZgetDanteProductVersion, ZgetDanteProductVersion)
ZDANTE_ID_TEXT(ZgetDanteModelName, ZgetDanteModelName)
ZDANTE_ID_TEXT(ZgetDanteSoftwareVersion, ZgetDanteSoftwareVersion)
ZDANTE_ID_TEXT(ZgetDanteFirmwareVersion, ZgetDanteFirmwareVersion)
#undef ZDANTE_ID_TEXT

juce::int64 ZPhysicalDevice::ZgetDanteSampleRate()
{
    auto* id = zgetDanteIDAtHand();
    return id != nullptr ? id->ZgetSampleRate() : 0;
}

const juce::Array<juce::int64>& ZPhysicalDevice::ZgetDanteAvailableSampleRates()
{
    auto* id = zgetDanteIDAtHand();
    // Without an ID the shared static empty list is returned.
    return id != nullptr ? id->ZgetAvailableSampleRates() : emptyValueList();
}

juce::int64 ZPhysicalDevice::ZgetDanteEncoding()
{
    auto* id = zgetDanteIDAtHand();
    return id != nullptr ? id->ZgetEncoding() : 0;
}

const juce::Array<juce::int64>& ZPhysicalDevice::ZgetDanteAvailableEncodings()
{
    auto* id = zgetDanteIDAtHand();
    return id != nullptr ? id->ZgetAvailableEncodings() : emptyValueList();
}

int ZPhysicalDevice::ZgetDanteCapabilityMask()
{
    auto* id = zgetDanteIDAtHand();
    // The mask is narrowed to int by static_cast.
    return id != nullptr ? static_cast<int>(id->ZgetCapabilityMask()) : 0;
}

bool ZPhysicalDevice::ZgetDanteClockPreferredMaster()
{
    auto* id = zgetDanteIDAtHand();
    // False without a Dante ID.
    return id != nullptr && id->ZisClockPreferredMaster();
}

int ZPhysicalDevice::ZgetDanteInterfaceCount()
{
    auto* id = zgetDanteIDAtHand();
    // This count bounds the "r" and "s" loops in zdispatchDanteMessage.
    return id != nullptr ? id->ZgetNumInterfaces() : 0;
}

int ZPhysicalDevice::ZgetDanteReceiveChannelCount()
{
    auto* id = zgetDanteIDAtHand();
    return id != nullptr ? id->ZgetNumInputs() : 0;
}

int ZPhysicalDevice::ZgetDanteTransmitChannelCount()
{
    auto* id = zgetDanteIDAtHand();
    return id != nullptr ? id->ZgetNumOutputs() : 0;
}

// Answers of the Dante proxy at hand without arguments.
#define ZDANTE_PROXY_VALUE(type, operation, fallback)                                                                  \
    type ZPhysicalDevice::operation()                                                                                  \
    {                                                                                                                  \
        auto* at = zgetDanteProxyAtHand();                                                                             \
        return at != nullptr ? at->operation() : fallback;                                                             \
    }

// Each line forwards the proxy call of the same name, which takes no argument. The last macro
// argument is the answer without a Dante proxy at hand; for the servo state it is 6, not 0.
ZDANTE_PROXY_VALUE(juce::int64, ZgetDanteDeviceValueA, 0)
ZDANTE_PROXY_VALUE(juce::int64, ZgetDanteDeviceValueB, 0)
ZDANTE_PROXY_VALUE(juce::int64, ZgetDanteDeviceValueC, 0)
ZDANTE_PROXY_VALUE(int, ZgetDanteClockServoState, 6)
ZDANTE_PROXY_VALUE(juce::String, ZgetDanteClockServoStateName, juce::String())
ZDANTE_PROXY_VALUE(int, ZgetDanteClockValueA, 0)
ZDANTE_PROXY_VALUE(int, ZgetDanteClockValueB, 0)
ZDANTE_PROXY_VALUE(juce::int16, ZgetDanteClockValueC, 0)
#undef ZDANTE_PROXY_VALUE

// Interface answers: the number is checked before the proxy is asked.
#define ZDANTE_INTERFACE_VALUE(type, operation, proxyOperation, logClass, fallback)                                    \
    type ZPhysicalDevice::operation(int interfaceNumber)                                                               \
    {                                                                                                                  \
        if (!zcheckInterface(logClass, #operation, interfaceNumber))                                                   \
            return fallback;                                                                                           \
        auto* at = zgetDanteProxyAtHand();                                                                             \
        return at != nullptr ? at->proxyOperation(interfaceNumber) : fallback;                                         \
    }

ZDANTE_INTERFACE_VALUE(int, ZgetDanteDeviceClockState, ZgetDanteDeviceClockState, "ZPhysicalDevice", 0)
ZDANTE_INTERFACE_VALUE(juce::String, ZgetDanteDeviceClockStateName, ZgetDanteDeviceClockStateName, "ZPhysicalDevice",
                       juce::String())
ZDANTE_INTERFACE_VALUE(bool, ZgetDanteInterfaceOnline, ZgetDanteInterfaceOnline, zgetInterfaceLogClass(), false)
ZDANTE_INTERFACE_VALUE(juce::String, ZgetDanteDeviceIp, ZgetDanteDeviceIp, zgetInterfaceLogClass(), juce::String())
ZDANTE_INTERFACE_VALUE(juce::String, ZgetDanteDeviceSubnetMask, ZgetDanteDeviceSubnetMask, zgetInterfaceLogClass(),
                       juce::String())
ZDANTE_INTERFACE_VALUE(juce::String, ZgetDanteDeviceGateway, ZgetDanteDeviceGateway, zgetInterfaceLogClass(),
                       juce::String())
ZDANTE_INTERFACE_VALUE(juce::String, ZgetDanteDeviceDNS, ZgetDanteDeviceDNS, zgetInterfaceLogClass(), juce::String())
ZDANTE_INTERFACE_VALUE(bool, ZgetDanteDeviceDHCP, ZgetDanteDeviceDHCP, zgetInterfaceLogClass(), false)
ZDANTE_INTERFACE_VALUE(juce::String, ZgetDanteDeviceMac, ZgetDanteDeviceMac, zgetInterfaceLogClass(), juce::String())
ZDANTE_INTERFACE_VALUE(int, ZgetDanteInterfaceSpeed, ZgetDanteInterfaceSpeed, zgetInterfaceLogClass(), 0)
ZDANTE_INTERFACE_VALUE(int, ZgetDanteInterfaceTxUtil, ZgetDanteIfstatTxUtilitization, zgetInterfaceLogClass(), 0)
ZDANTE_INTERFACE_VALUE(int, ZgetDanteInterfaceTxError, ZgetDanteIfstatTxErrorCount, zgetInterfaceLogClass(), 0)
ZDANTE_INTERFACE_VALUE(int, ZgetDanteInterfaceRxUtil, ZgetDanteIfstatRxUtilitization, zgetInterfaceLogClass(), 0)
ZDANTE_INTERFACE_VALUE(int, ZgetDanteInterfaceRxError, ZgetDanteIfstatRxErrorCount, zgetInterfaceLogClass(), 0)
ZDANTE_INTERFACE_VALUE(int, ZgetDanteInterfaceFlags, ZgetDanteIfstatFlags, zgetInterfaceLogClass(), 0)
#undef ZDANTE_INTERFACE_VALUE

// Channel answers.
#define ZDANTE_CHANNEL_VALUE(type, operation, fallback)                                                                \
    type ZPhysicalDevice::operation(int channel)                                                                       \
    {                                                                                                                  \
        auto* at = zgetDanteProxyAtHand();                                                                             \
        return at != nullptr ? at->operation(channel) : fallback;                                                      \
    }

ZDANTE_CHANNEL_VALUE(juce::String, ZgetDanteTransmitChannelName, juce::String())
ZDANTE_CHANNEL_VALUE(juce::String, ZgetDanteTransmitChannelLabel, juce::String())
ZDANTE_CHANNEL_VALUE(bool, ZgetDanteTransmitChannelMuteState, true)
ZDANTE_CHANNEL_VALUE(bool, ZgetDanteTransmitChannelEnableState, false)
ZDANTE_CHANNEL_VALUE(int, ZgetDanteTransmitChannelSamplingRate, 0)
ZDANTE_CHANNEL_VALUE(juce::String, ZgetDanteReceiveChannelName, juce::String())
ZDANTE_CHANNEL_VALUE(juce::String, ZgetDanteReceiveConnectionName, juce::String())
ZDANTE_CHANNEL_VALUE(bool, ZgetDanteReceiveChannelMuteState, true)
ZDANTE_CHANNEL_VALUE(int, ZgetDanteReceiveChannelSamplingRate, 0)
#undef ZDANTE_CHANNEL_VALUE

// Dante commands.

void ZPhysicalDevice::ZsetDanteNetworkEditFlag(bool editing)
{
    // Each command from here on does nothing without a Dante proxy at hand. Unlike the interface
    // getters, none of them checks an interface or channel number.
    if (auto* at = zgetDanteProxyAtHand())
        at->ZsetDanteNetworkEditFlag(editing);
}

void ZPhysicalDevice::ZcleanupAndDisconnectDevice()
{
    // This goes through zgetNamedDanteProxy, so a proxy without a device ID logs an error and the
    // command is skipped.
    if (auto* at = zgetNamedDanteProxy("ZcleanupAndDisconnectDevice"))
        at->ZcleanupAndDisconnectDevice();
}

void ZPhysicalDevice::ZsendDeviceSoftReset()
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZsendDeviceSoftReset();
}

void ZPhysicalDevice::ZsendDeviceIdentify()
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZsendDeviceIdentify();
}

void ZPhysicalDevice::ZsendDeviceIfstatQuery()
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZsendDeviceIfstatQuery();
}

void ZPhysicalDevice::ZsendDeviceIfstatClearError()
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZsendDeviceIfstatClearError();
}

void ZPhysicalDevice::ZconfigDeviceClockingPerferredMaster(bool preferred)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigDeviceClockingPerferredMaster(preferred);
}

void ZPhysicalDevice::ZconfigDeviceClockingSlaveOnly(bool slaveOnly)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigDeviceClockingSlaveOnly(slaveOnly);
}

void ZPhysicalDevice::ZconfigDeviceSamplingRate(juce::int64 rate)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigDeviceSamplingRate(rate);
}

void ZPhysicalDevice::ZconfigDeviceEncodingFormat(juce::int64 encoding)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigDeviceEncodingFormat(encoding);
}

void ZPhysicalDevice::ZconfigDeviceInterfaceDynamic(int interfaceNumber)
{
    // The interface number goes to the proxy without zcheckInterface.
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigDeviceInterfaceDynamic(interfaceNumber);
}

void ZPhysicalDevice::ZconfigDeviceInterfaceStatic(int interfaceNumber, juce::uint32 address, juce::uint32 mask,
                                                   juce::uint32 gateway, juce::uint32 dns)
{
    // Address, mask, gateway and DNS are passed through as 32-bit values without any check.
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigDeviceInterfaceStatic(interfaceNumber, address, mask, gateway, dns);
}

void ZPhysicalDevice::ZconfigDeviceUnicastPerformance(juce::int64 latency, juce::int64 framesPerPacket)
{
    // Like ZcleanupAndDisconnectDevice, this is skipped, with a logged error, when the proxy has
    // no device ID.
    if (auto* at = zgetNamedDanteProxy("ZconfigDeviceUnicastPerformance"))
        at->ZconfigDeviceUnicastPerformance(latency, framesPerPacket);
}

void ZPhysicalDevice::ZconfigConnectDeviceReceiveChannel(int channel, const juce::String& transmittingDevice,
                                                         const juce::String& transmitChannel)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigConnectDeviceReceiveChannel(channel, transmittingDevice, transmitChannel);
}

void ZPhysicalDevice::ZconfigClearDeviceReceiveChannel(int channel)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigClearDeviceReceiveChannel(channel);
}

void ZPhysicalDevice::ZconfigSetDeviceReceiveChannelName(int channel, const juce::String& newName)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigSetDeviceReceiveChannelName(channel, newName);
}

void ZPhysicalDevice::ZconfigSetDeviceTransmitChannelLabel(int channel, const juce::String& label)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigSetDeviceTransmitChannelLabel(channel, label);
}

void ZPhysicalDevice::ZconfigSetDeviceReceiveChannelMute(int channel, bool muted)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigSetDeviceReceiveChannelMute(channel, muted);
}

void ZPhysicalDevice::ZconfigSetDeviceTransmitChannelMute(int channel, bool muted)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigSetDeviceTransmitChannelMute(channel, muted);
}

void ZPhysicalDevice::ZconfigSetDeviceTransmitChannelEnable(int channel, bool enabled)
{
    if (auto* at = zgetDanteProxyAtHand())
        at->ZconfigSetDeviceTransmitChannelEnable(channel, enabled);
}

void ZPhysicalDevice::ZconfigSetDeviceName(const juce::String& newName)
{
    // The name this component shows is not changed here; it is refreshed only from the unit's
    // proxy, in the "d" branch and in ZobjectInitialize.
    if (auto* at = zgetNamedDanteProxy("ZconfigSetDeviceName"))
        at->ZconfigSetDeviceName(newName);
}
