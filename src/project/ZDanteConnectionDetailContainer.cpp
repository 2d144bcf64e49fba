/*
 * Keeps the routing wires between Dante connection-detail devices in step with their live
 * subscriptions. A child counts as a device only when it is both a connectivity component and
 * offers the Dante services. Adding one registers the container as its listener and point
 * delegate, then rebuilds every wire to and from it. The two handlers rebuild a single channel
 * when a device reports a change. A subscription matches when it names the transmitter's Dante
 * name and its channel's name or label. Wires are made or deleted on the components' output
 * points, and both ends are marked changed.
 */
#include "project/ZDanteConnectionDetailContainer.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/TextUtilities.h"
#include "model/ZConnectivityComponent.h"
#include "model/ZIO.h"
#include "model/ZLink.h"
#include "project/ZDanteConnectionDeviceServices.h"

ZDanteConnectionDetailContainer::~ZDanteConnectionDetailContainer()
{
    // Each Dante child is unhooked before the children are deleted, so no device calls back into
    // this container once it is gone.
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* dante = dynamic_cast<ZDanteConnectionDeviceServices*>(child))
            dante->ZremoveDanteConnectionListener(this);
    zdeleteAllChildren();
}

bool ZDanteConnectionDetailContainer::zasDevice(ZBaseObject* object, Device& device)
{
    // Both cast results are written into the struct even when false is returned; callers use the
    // struct only after true.
    device.component = dynamic_cast<ZConnectivityComponent*>(object);
    device.dante = dynamic_cast<ZDanteConnectionDeviceServices*>(object);
    return device.component != nullptr && device.dante != nullptr;
}

juce::Array<ZDanteConnectionDetailContainer::Device>
ZDanteConnectionDetailContainer::zgetOtherDevices(const ZComponent* except)
{
    // Devices are compared by component pointer, so passing null keeps every device. The list is a
    // snapshot taken before any wire changes.
    juce::Array<Device> devices;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        Device device{};
        if (zasDevice(child, device) && device.component != except)
            devices.add(device);
    }
    return devices;
}

bool ZDanteConnectionDetailContainer::zmatches(const juce::String& channelPart, const juce::String& devicePart,
                                               const Device& transmitter, int channel)
{
    // Example: device part "Stage" and channel part "Ch 2" match channel 3 of a transmitter whose
    // Dante name is "Stage" and whose transmit channel 3 has the name or label "Ch 2". Both
    // comparisons are exact and case-sensitive.
    return devicePart == transmitter.dante->ZgetDanteName() &&
           (channelPart == transmitter.dante->ZgetDanteTxChannelName(channel) ||
            channelPart == transmitter.dante->ZgetDanteTxChannelLabel(channel));
}

void ZDanteConnectionDetailContainer::zmakeWire(const Device& source, int output, const Device& destination, int input)
{
    auto* from = source.component->ZgetOutputPoint(output);
    auto* to = destination.component->ZgetInputPoint(input);
    if (from == nullptr || to == nullptr)
        return;
    const auto sourceID = source.component->ZgetCompID();
    const auto destinationID = destination.component->ZgetCompID();
    // Rebuilds can run many times for the same routing; this check keeps repeated calls from
    // adding duplicate wires.
    if (from->ZcheckLinkAlreadyExists(sourceID, output, destinationID, input))
        return;
    if (from->ZcreateNewOutputLink(sourceID, output, destinationID, input) != nullptr)
    {
        // Both ends are marked changed only when a link was really created.
        from->zsetChanged(true);
        to->zsetChanged(true);
    }
}

void ZDanteConnectionDetailContainer::zremoveWire(const Device& source, int output, ZLink* link)
{
    auto* from = source.component->ZgetOutputPoint(output);
    // The destination is read before the link goes to ZdeleteOutputLink, so the link is not used
    // after that call.
    auto* to = link->ZgetDestinationIO();
    from->ZdeleteOutputLink(link);
    from->zsetChanged(true);
    if (to != nullptr)
        to->zsetChanged(true);
}

void ZDanteConnectionDetailContainer::ZaddChild(ZBaseObject* child)
{
    // The base container takes the child first; a child that is not a Dante device stops here with
    // no listener or delegate.
    ZNamedContainer::ZaddChild(child);
    Device device{};
    if (!zasDevice(child, device))
        return;
    // The device's points find the other ends of their wires through this container.
    device.component->ZsetDelegate(this);
    device.dante->ZaddDanteConnectionListener(this);
    zwriteSystemLog(ZLOG_ERROR, "Adding Device :" + device.dante->ZgetDanteName() +
                                    " numIn:" + juce::String(device.dante->ZgetDanteRxChannelCount()) +
                                    " numOut:" + juce::String(device.dante->ZgetDanteTxChannelCount()));
    // Wires are rebuilt at once, so an added device shows its routing without waiting for a change
    // event.
    ZreConstructDanteIOConnection(device.component);
}

void ZDanteConnectionDetailContainer::ZremoveChild(ZBaseObject* child)
{
    if (auto* dante = dynamic_cast<ZDanteConnectionDeviceServices*>(child))
        dante->ZremoveDanteConnectionListener(this);
    ZNamedContainer::ZremoveChild(child);
}

void ZDanteConnectionDetailContainer::ZdanteConnectionInputModifiedHandler(int event, ZComponent* device, int index)
{
    Device found{};
    if (!zasDevice(device, found))
        return;
    // Events 3 and 6 rebuild the receive channel. The other events from 0 to 6 are accepted and
    // ignored, and only values outside 0 to 6 are logged.
    if (event == 3 || event == 6)
        zreConstructDanteInputConnection(device, index);
    else if (event < 0 || event > 6)
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDanteConnectionDetailContainer::ZdanteConnectionInputModifiedHandler: Invalid event type:" +
                            juce::String(event));
}

void ZDanteConnectionDetailContainer::ZdanteConnectionOutputModifiedHandler(int event, ZComponent* device, int index)
{
    Device found{};
    if (!zasDevice(device, found))
        return;
    // Only event 7 rebuilds the transmit channel. Events 8 to 15 are ignored, and anything outside
    // 7 to 15 is logged.
    if (event == 7)
        zreConstructDanteOutputConnection(device, index);
    else if (event < 7 || event > 15)
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDanteConnectionDetailContainer::ZdanteConnectionOutputModifiedHandler: Invalid event type:" +
                            juce::String(event));
}

void ZDanteConnectionDetailContainer::ZreConstructDanteIOConnection(ZComponent* component)
{
    Device added{};
    if (!zasDevice(component, added))
        return;
    // Taken once, before any wire is made, and without the added device, so it is never wired to
    // itself.
    const auto others = zgetOtherDevices(component);
    const int txCount = added.dante->ZgetDanteTxChannelCount();
    // First pass: each other device's receive subscriptions are checked against every transmit
    // channel of the added device.
    for (const auto& receiver : others)
        for (int j = 0; j < receiver.dante->ZgetDanteRxChannelCount(); ++j)
        {
            juce::String devicePart, channelPart;
            zsplitAtSign(receiver.dante->ZgetDanteRxSubscription(j), devicePart, channelPart);
            for (int k = 0; k < txCount; ++k)
                if (zmatches(channelPart, devicePart, added, k))
                    zmakeWire(added, k, receiver, j);
        }
    // Second pass: the added device's own receive subscriptions are checked against every other
    // device's transmit channels, so wires in both directions are rebuilt.
    for (const auto& transmitter : others)
        for (int k = 0; k < added.dante->ZgetDanteRxChannelCount(); ++k)
        {
            const auto subscription = added.dante->ZgetDanteRxSubscription(k);
            if (auto* point = added.component->ZgetInputPoint(k))
                point->ZaddConnectionName(subscription);
            juce::String devicePart, channelPart;
            zsplitAtSign(subscription, devicePart, channelPart);
            for (int l = 0; l < transmitter.dante->ZgetDanteTxChannelCount(); ++l)
                if (zmatches(channelPart, devicePart, transmitter, l))
                    zmakeWire(transmitter, l, added, k);
        }
}

void ZDanteConnectionDetailContainer::zreConstructDanteOutputConnection(ZComponent* component, int channel)
{
    Device transmitter{};
    // A channel outside the component's output points, or one without a point, leaves the routing
    // as it is.
    if (!zasDevice(component, transmitter) || channel < 0 || channel >= transmitter.component->ZgetNumOutputPoints() ||
        transmitter.component->ZgetOutputPoint(channel) == nullptr)
        return;
    for (const auto& receiver : zgetOtherDevices(component))
        for (int i = 0; i < receiver.dante->ZgetDanteRxChannelCount(); ++i)
        {
            juce::String devicePart, channelPart;
            zsplitAtSign(receiver.dante->ZgetDanteRxSubscription(i), devicePart, channelPart);
            if (zmatches(channelPart, devicePart, transmitter, channel))
                zmakeWire(transmitter, channel, receiver, i);
        }
}

void ZDanteConnectionDetailContainer::zreConstructDanteInputConnection(ZComponent* component, int channel)
{
    Device receiver{};
    if (!zasDevice(component, receiver))
        return;
    // The input's connection names are cleared even when the rebuild below ends early.
    auto* input = receiver.component->ZgetInputPoint(channel);
    if (input != nullptr)
        input->ZclearConnectionNames();
    const auto subscription = receiver.dante->ZgetDanteRxSubscription(channel);
    juce::String devicePart, channelPart;
    zsplitAtSign(subscription, devicePart, channelPart);
    if (input == nullptr)
        return;
    const auto receiverID = receiver.component->ZgetCompID();
    const auto others = zgetOtherDevices(component);

    // The wires that end at this input, from other devices.
    struct Wire
    {
        Device source;
        int output;
        ZLink* link;
    };
    juce::Array<Wire> wires;
    for (const auto& source : others)
        for (int j = 0; j < source.component->ZgetNumOutputPoints(); ++j)
            if (auto* point = source.component->ZgetOutputPoint(j))
                for (auto* link : point->ZgetOutputLinks())
                    if (link != nullptr && link->ZgetDestinationCompID() == receiverID &&
                        link->ZgetDestinationIndex() == channel)
                        wires.add({source, j, link});

    // An empty device part, as an unsubscribed channel gives, removes every wire into the input.
    if (devicePart.isEmpty())
    {
        for (const auto& wire : wires)
            zremoveWire(wire.source, wire.output, wire.link);
        return;
    }
    for (const auto& wire : wires)
    {
        // Wires are checked in the order collected. The ones visited before a matching wire have
        // already been removed when the early return happens.
        if (zmatches(channelPart, devicePart, wire.source, wire.output))
            return; // the routing is already right
        zremoveWire(wire.source, wire.output, wire.link);
    }
    input->ZaddConnectionName(subscription);
    int index = 0;
    // Every child is searched, and transmitters are first filtered by Dante name, so only the
    // named device's channels are compared.
    while (auto* child = ZgetNextChild(index))
    {
        Device transmitter{};
        if (!zasDevice(child, transmitter) || transmitter.dante->ZgetDanteName() != devicePart)
            continue;
        for (int l = 0; l < transmitter.dante->ZgetDanteTxChannelCount(); ++l)
            if (zmatches(channelPart, devicePart, transmitter, l))
                zmakeWire(transmitter, l, receiver, channel);
    }
}
