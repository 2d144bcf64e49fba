#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

// CRC-32 over firmware images, MD5 digests as hex text, small hash codes of those digests, and
// the check of text files that carry their own digest after the marker "FILE_HASH".

// Builds the CRC table (polynomial 0xEDB88320, reflected) if it is not built yet. zupdateCRC32
// builds it too, so calling this first is only a way to build it early.
void zinitCRC32Table();

// CRC-32 of the bytes WITHOUT the final inversion: "123456789" gives 0x340BC6D9, the complement of
// the standard 0xCBF43926. Callers invert it themselves. A length of 0 or less gives 0xFFFFFFFF.
std::uint32_t zupdateCRC32(const void* bytes, int length);

// The MD5 digest as 32 lower-case hex digits.
juce::String zgetMD5HexString(const void* bytes, std::size_t length);
// ... of the text's UTF-8 bytes, without a terminator.
juce::String zgetTextMD5String(const juce::String& text);
// ... of a whole file; empty for an empty path, a folder, a missing, unreadable or empty file.
juce::String zgetFileMD5String(const juce::String& path);

// Hash codes of the MD5 text of the bytes: h = 31h + c (32 bits) and h = 101h + c (64 bits),
// folded over its characters from the left, wrapping.
std::int32_t zhashBytes32(const void* bytes, std::size_t length);
std::int32_t zhashBlock32(const juce::MemoryBlock& block);
std::int64_t zhashBytes64(const void* bytes, std::size_t length);
std::int64_t zhashBlock64(const juce::MemoryBlock& block);

// h = 101h + c over the text's Unicode code points, from 0, wrapping: the key under which names
// are indexed.
std::int64_t zhashText64(const juce::String& text);

// Whether a text file still carries the MD5 text of its own content: the 32 characters that start
// 11 characters after the first "FILE_HASH" must equal the MD5 text of the file in which they are
// replaced by 32 blanks. A writer writes the blank field, digests the file and fills the field in.
bool zcheckFileChecksum(const juce::File& file);
