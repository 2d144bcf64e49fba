#pragma once

#include <juce_core/juce_core.h>

// How the protocol descriptions write their XML: an element starts on a new line, each attribute is
// a blank, the name, "=" and the value in double quotes, and the start tag closes with ">".
namespace zprotocolxml
{
// A blank, the name, "=\"", the value (escaped) and "\"".
bool zwriteAttribute(juce::OutputStream& stream, const char* name, const juce::String& value);
bool zwriteAttribute(juce::OutputStream& stream, const char* name, int value);
// A line feed, "<" and the tag.
bool zwriteStartTag(juce::OutputStream& stream, const char* tag);
// "</", the tag and ">", after a line feed when onNewLine.
bool zwriteEndTag(juce::OutputStream& stream, const char* tag, bool onNewLine);

// Writes an element kept as read, in the same form: its attributes in their order, its children,
// and its end tag right after the start tag (leaf elements) or on a new line (the list elements).
bool zwriteKeptElement(juce::OutputStream& stream, const juce::XmlElement& element);

// A list of hex bytes ("0d 0a") as the description reads it: empty, or at most 30 characters of
// tokens separated by blanks. False when a token is above 255 (bytes then stays empty).
bool zreadByteList(const juce::String& text, juce::MemoryBlock& bytes);
// Makes target hold the source's bytes (the framework's copy cannot take an empty block).
void zcopyBytes(const juce::MemoryBlock& source, juce::MemoryBlock& target);

// Two lower-case hex digits per byte, separated by single blanks.
juce::String zformatByteList(const juce::MemoryBlock& bytes);

// Whether an element's tag is the name, without regard to case.
bool zhasTag(const juce::XmlElement& element, const char* tag);
} // namespace zprotocolxml
