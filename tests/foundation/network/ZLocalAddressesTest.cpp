/*
 * Checks that zgetLocalIPv4Addresses filters the list from a replaceable address source and
 * replaces the caller's array with what remains, keeping the source's order. zsetIPv4AddressSource
 * installs a test list for each case. Passing an empty function restores the framework's own list,
 * which the first test does before it ends so that later tests see real addresses.
 */
#include "foundation/network/ZLocalAddresses.h"

#include <gtest/gtest.h>

TEST(ZLocalAddresses, KeepsOnlyUsableAddressesInTheReportedOrder)
{
    struct Case
    {
        std::vector<const char*> reported;
        std::vector<const char*> kept;
    };
    const Case cases[] = {
        {{"127.0.0.1", "224.0.0.251"}, {}}, // a PC with only the loopback interface
        {{"10.0.0.5", "192.168.1.20"}, {"10.0.0.5", "192.168.1.20"}},
        {{"192.168.1.20", "127.0.0.1", "10.0.0.5"}, {"192.168.1.20", "10.0.0.5"}},
        {{"0.0.0.0", "239.255.255.250", "223.1.1.1", "240.0.0.1"}, {"223.1.1.1", "240.0.0.1"}},
        {{}, {}},
    };
    // The stale entry shows that each call clears the array before filling it.
    juce::StringArray addresses{"stale"};
    for (const auto& c : cases)
    {
        // The lambda holds the case by reference; it is called only inside zgetLocalIPv4Addresses
        // below, while c is still alive.
        zsetIPv4AddressSource(
            [&c]
            {
                juce::Array<juce::IPAddress> list;
                for (const char* text : c.reported)
                    list.add(juce::IPAddress(text));
                return list;
            });
        zgetLocalIPv4Addresses(addresses);
        juce::StringArray expected;
        for (const char* text : c.kept)
            expected.add(text);
        EXPECT_EQ(addresses, expected) << c.reported.size();
    }
    zsetIPv4AddressSource({});
}

TEST(ZLocalAddresses, TheFrameworkListNeverHoldsTheLoopback)
{
    zsetIPv4AddressSource({});
    juce::StringArray addresses;
    zgetLocalIPv4Addresses(addresses);
    EXPECT_FALSE(addresses.contains("127.0.0.1"));
    EXPECT_FALSE(addresses.contains("0.0.0.0"));
}
