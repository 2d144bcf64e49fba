#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Shared helpers of the DSP library's tests: golden files and parsed XML text.

// The content of a golden file of these tests.
juce::String zreadDSPGoldenFile(const juce::String& name);

// Parses element text; a failed parse fails the test and gives null.
std::unique_ptr<juce::XmlElement> zparseTestXml(const juce::String& text);
