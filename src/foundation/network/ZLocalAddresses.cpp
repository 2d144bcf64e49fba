/*
 * Builds the PC's list of usable local IPv4 addresses. A replaceable source function, kept behind
 * a mutex, yields the raw interface addresses, and zgetLocalIPv4Addresses turns them into filtered
 * dotted texts.
 */
#include "foundation/network/ZLocalAddresses.h"

#include "foundation/network/NetworkAddressUtilities.h"

#include <mutex>

namespace
{
std::mutex sourceLock;

ZIPv4AddressSource& sourceSlot()
{
    static ZIPv4AddressSource source;
    return source;
}

juce::Array<juce::IPAddress> reportedAddresses()
{
    // The source is copied under the lock and called only after the lock is released, so a source
    // may itself call zsetIPv4AddressSource without deadlock.
    ZIPv4AddressSource source;
    {
        const std::lock_guard<std::mutex> guard(sourceLock);
        source = sourceSlot();
    }
    if (source)
        return source();
    juce::Array<juce::IPAddress> addresses;
    // false leaves out IPv6 addresses.
    juce::IPAddress::findAllAddresses(addresses, false);
    return addresses;
}
} // namespace

void zsetIPv4AddressSource(ZIPv4AddressSource source)
{
    const std::lock_guard<std::mutex> guard(sourceLock);
    sourceSlot() = std::move(source);
}

void zgetLocalIPv4Addresses(juce::StringArray& addresses)
{
    addresses.clear();
    for (const auto& address : reportedAddresses())
    {
        const juce::String text = address.toString();
        if (text == "127.0.0.1" || text == "0.0.0.0")
            continue;
        juce::uint8 bytes[4] = {};
        zparseIPAddress(text, bytes);
        if (bytes[0] >= 224 && bytes[0] <= 239)
            continue;
        addresses.add(text);
    }
}
