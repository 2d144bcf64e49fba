#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Parsing XML that comes from outside the program (files, devices). Text that is not valid UTF-8 is
// refused with an ERROR line naming the reader before the framework's parser sees it, because that
// parser can step past the end of such text while it looks for the end of a name or an entity.

// Null for no bytes or bytes that are not UTF-8 (a UTF-8 byte-order mark is skipped).
std::unique_ptr<juce::XmlElement> zparseXmlBytes(const void* data, size_t size, const char* readerName);
// The same for a whole file; null when it is missing, larger than zmaxXmlFileSize or refused.
std::unique_ptr<juce::XmlElement> zparseXmlFile(const juce::File& file, const char* readerName);

inline constexpr juce::int64 zmaxXmlFileSize = 64 * 1024 * 1024;
