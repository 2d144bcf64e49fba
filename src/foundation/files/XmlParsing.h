#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The one way the program parses XML that came from outside (files, device replies, catalogues).
// The framework's parser assumes well-formed UTF-8 and can read past the end of damaged text, so
// bytes that are not UTF-8 are refused here, with a logged reason, before any parser sees them.
// Nothing is resolved outside the text itself (no external entities are read), and a processing
// instruction past the declaration, which the program never writes, is refused as well.

// True when the bytes are well-formed UTF-8 (a NUL byte ends the text, as for every reader).
bool zisWellFormedUTF8(const void* data, size_t size);

// Parses text given as bytes; a UTF-8 byte-order mark is skipped, UTF-16 with its mark is converted.
// Null when the bytes are not UTF-8 or do not parse; a refusal is logged in a line that starts with
// `caller` (text that does not parse is left to the caller to report).
std::unique_ptr<juce::XmlElement> zparseXmlBytes(const void* data, size_t size, const juce::String& caller);

// Larger files are not outside XML the program reads.
inline constexpr juce::int64 zmaxXmlFileSize = 64 * 1024 * 1024;

// The same for a whole file; null (logged) when it is missing, larger than zmaxXmlFileSize or refused.
std::unique_ptr<juce::XmlElement> zparseXmlFile(const juce::File& file, const juce::String& caller);

// The same for text already held as a string (its bytes are checked the same way).
std::unique_ptr<juce::XmlElement> zparseXmlText(const juce::String& text, const juce::String& caller);
