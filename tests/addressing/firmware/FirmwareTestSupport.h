#pragma once

#include "foundation/text/MessageTextLookup.h"
#include "localisation/TextTables.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <utility>
#include <vector>

// Fixtures of the firmware tests, made here from synthetic bytes: images with a CRC-32 computed by a
// plain bit-by-bit loop (not the program's table), packed with the framework's gzip and zip writers.
namespace firmware_test
{
inline std::uint32_t referenceCRC32(const void* data, size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
    }
    return ~crc;
}

inline void putBigEndian(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(value >> (24 - 8 * i));
}

inline juce::MemoryBlock bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return juce::MemoryBlock(bytes.data(), bytes.size());
}

// CRC-32, length of what follows the length field, type bytes, body; crcDelta and lengthDelta spoil
// the two fields.
inline juce::MemoryBlock makeImage(std::uint8_t type1, std::uint8_t type2, int bodySize, std::uint32_t crcDelta = 0,
                                   int lengthDelta = 0)
{
    juce::MemoryBlock image(size_t(10 + bodySize), true);
    auto* b = static_cast<std::uint8_t*>(image.getData());
    for (int i = 0; i < bodySize; ++i)
        b[10 + i] = std::uint8_t(i * 7 + 3);
    b[8] = type1;
    b[9] = type2;
    putBigEndian(b + 4, std::uint32_t(int(image.getSize()) - 8 + lengthDelta));
    putBigEndian(b, referenceCRC32(b + 4, image.getSize() - 4) + crcDelta);
    return image;
}

inline juce::MemoryBlock gzipOf(const juce::MemoryBlock& data)
{
    juce::MemoryOutputStream out;
    {
        juce::GZIPCompressorOutputStream gz(out, 9, 15 + 16); // window bits for the gzip wrapper
        gz.write(data.getData(), data.getSize());
        gz.flush();
    }
    return out.getMemoryBlock();
}

inline juce::MemoryBlock zipOf(const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries, int level = 9)
{
    juce::ZipFile::Builder builder;
    for (const auto& e : entries)
        builder.addEntry(new juce::MemoryInputStream(e.second, true), level, e.first, juce::Time());
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

inline juce::File writeFile(const juce::File& folder, const juce::String& name, const juce::MemoryBlock& bytes)
{
    const juce::File file = folder.getChildFile(name);
    file.deleteFile();
    file.create(); // an empty file stays
    if (!bytes.isEmpty())
        file.replaceWithData(bytes.getData(), bytes.getSize());
    return file;
}

// The program's text tables for the scope of a test.
struct RealMessageTexts
{
    RealMessageTexts() { zsetMessageTextLookup(&zgetMessageText); }
    ~RealMessageTexts() { zsetMessageTextLookup(nullptr); }
};
} // namespace firmware_test
