#pragma once

#include "model/ModelXmlNames.h"

#include <juce_core/juce_core.h>

// What every design object writes its hand-made XML with. Each returns whether the stream
// took the write, so a writer can stop at the first refusal.

bool zwriteXMLText(juce::OutputStream& stream, const juce::String& text);

// The attribute with its value as it stands (numbers, fixed words).
bool zwriteXMLAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute, const juce::String& value);
bool zwriteXMLIntAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute, int value);
// X, Y, WIDTH and HEIGHT, each only when it is not 0 (their default), in that order.
bool zwriteXMLBoundsAttributes(juce::OutputStream& stream, int x, int y, int width, int height);
// Text that a user may have typed: escaped, so it can never end the value early or add markup.
bool zwriteXMLTextAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute, const juce::String& text);
bool zwriteXMLTextAttribute(juce::OutputStream& stream, const juce::String& name, const juce::String& text);
// A set flag, written as "TRUE".
bool zwriteXMLFlagAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute);

// A flag reads as set only for exactly "TRUE".
bool zreadXMLFlag(const juce::XmlElement& element, const ZXmlAttribute& attribute);

// A real number with at most six significant digits in its shortest form (0.5, 0.666667).
juce::String zformatXMLReal(double value);
