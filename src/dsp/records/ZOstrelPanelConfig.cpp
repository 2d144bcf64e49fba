/*
 * Holds a first block, which the hash and the cache file cover, and a second block that is only
 * handed back to callers. Both sizes are taken from the blocks themselves.
 */
#include "dsp/records/ZOstrelPanelConfig.h"

#include "foundation/text/Hashes.h"

std::uint8_t* ZOstrelPanelConfig::ZallocateData(int size)
{
    // A negative size becomes 0. The content is not cleared on resize, so the fill below is what
    // sets every byte to 0xFF.
    firstData.setSize(size_t(juce::jmax(0, size)), false);
    if (!firstData.isEmpty())
        firstData.fillWith(0xFF);
    return static_cast<std::uint8_t*>(firstData.getData());
}

const std::uint8_t* ZOstrelPanelConfig::ZgetData(int& size) const
{
    size = static_cast<int>(firstData.getSize());
    return static_cast<const std::uint8_t*>(firstData.getData());
}

const std::uint8_t* ZOstrelPanelConfig::ZgetSecondData(int& size) const
{
    size = static_cast<int>(secondData.getSize());
    return static_cast<const std::uint8_t*>(secondData.getData());
}

juce::String ZOstrelPanelConfig::ZgetHash()
{
    // Only the first block is hashed, so the second block never changes the hash.
    hashText = zgetMD5HexString(firstData.getData(), firstData.getSize());
    return hashText;
}

bool ZOstrelPanelConfig::ZwriteToCacheFile() const
{
    return zwriteCacheFile("ZOstrelPanelConfig", "_Panel.xml", "netlist", firstData.getData(), firstData.getSize());
}
