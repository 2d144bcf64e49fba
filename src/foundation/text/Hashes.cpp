/*
 * Computes checksums and digests. A lazily built CRC-32 table drives zupdateCRC32, the framework's
 * MD5 gives hex text, and the 32- and 64-bit hash codes fold that hex text with foldText.
 * zcheckFileChecksum finds the embedded digest, blanks it, and compares the MD5 of the blanked
 * text with the stored digest.
 */
#include "foundation/text/Hashes.h"

#include "foundation/files/PathFile.h"
#include "foundation/text/ZUtilityConstants.h"

#include <juce_cryptography/juce_cryptography.h>

#include <array>

namespace
{
using CrcTable = std::array<std::uint32_t, 256>;

// Built once, on first use from whichever thread comes first.
const CrcTable& crcTable()
{
    // A function-local static, so the language makes its one-time initialisation thread-safe.
    static const CrcTable table = []
    {
        CrcTable t{};
        for (std::uint32_t i = 0; i < 256; ++i)
        {
            std::uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1u) != 0 ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

template <typename Hash, Hash factor> Hash foldText(const juce::String& text)
{
    Hash h = 0;
    // Hash(...) cuts each step back to the width of Hash, so long texts wrap modulo 2^32 or 2^64.
    for (auto p = text.getCharPointer(); !p.isEmpty();)
        h = Hash(factor * h + Hash(p.getAndAdvance()));
    return h;
}

constexpr int digestLength = 32;
constexpr int digestOffsetAfterMarker = 11; // the marker's 9 characters, then '="'
} // namespace

void zinitCRC32Table()
{
    crcTable();
}

std::uint32_t zupdateCRC32(const void* bytes, int length)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    if (bytes == nullptr || length <= 0)
        return crc;
    const auto& table = crcTable();
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    for (int i = 0; i < length; ++i)
        crc = table[(crc ^ p[i]) & 0xFFu] ^ (crc >> 8);
    return crc;
}

juce::String zgetMD5HexString(const void* bytes, std::size_t length)
{
    if (bytes == nullptr)
        length = 0;
    // A null pointer is hashed as zero bytes, so it gives the same digest as an empty block.
    return juce::MD5(bytes != nullptr ? bytes : "", length).toHexString();
}

juce::String zgetTextMD5String(const juce::String& text)
{
    return zgetMD5HexString(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

juce::String zgetFileMD5String(const juce::String& path)
{
    const juce::File file = zexistingFileAtPath(path);
    if (file == juce::File() || file.getSize() <= 0)
        return {};
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return {};
    return juce::MD5(in).toHexString();
}

std::int32_t zhashBytes32(const void* bytes, std::size_t length)
{
    return std::int32_t(foldText<std::uint32_t, 31u>(zgetMD5HexString(bytes, length)));
}

std::int32_t zhashBlock32(const juce::MemoryBlock& block)
{
    return zhashBytes32(block.getData(), block.getSize());
}

std::int64_t zhashBytes64(const void* bytes, std::size_t length)
{
    return std::int64_t(foldText<std::uint64_t, 101u>(zgetMD5HexString(bytes, length)));
}

std::int64_t zhashBlock64(const juce::MemoryBlock& block)
{
    return zhashBytes64(block.getData(), block.getSize());
}

bool zcheckFileChecksum(const juce::File& file)
{
    if (file.getFullPathName().isEmpty() || !file.existsAsFile())
        return false;

    const juce::String text = file.loadFileAsString();
    const int marker = text.indexOf(ZUtility::fileHashMarker);
    if (marker < 0)
        return false;

    const int digestStart = marker + digestOffsetAfterMarker;
    if (digestStart + digestLength > text.length())
        return false; // a short digest never matches

    const juce::String stored = text.substring(digestStart, digestStart + digestLength);
    // The stored digest is swapped for the blank field before hashing, matching how the writer
    // digested the file while the field was still blank.
    const juce::String blanked = text.replaceSection(digestStart, digestLength, ZUtility::blankDigestField);
    return zgetTextMD5String(blanked) == stored;
}

std::int64_t zhashText64(const juce::String& text)
{
    std::uint64_t hash = 0;
    // This is the same fold as the 64-bit foldText with factor 101, but over the text itself
    // rather than over its MD5 text.
    for (auto character = text.getCharPointer(); !character.isEmpty();)
        hash = hash * 101 + static_cast<std::uint64_t>(character.getAndAdvance());
    return static_cast<std::int64_t>(hash);
}
