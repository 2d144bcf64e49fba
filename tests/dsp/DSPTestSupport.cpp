/*
 * Loads golden files from ZDSP_GOLDEN_DIR and parses XML text; a missing file or failed parse
 * records a non-fatal failure, yet the function still returns.
 */
#include "DSPTestSupport.h"

#include <gtest/gtest.h>

juce::String zreadDSPGoldenFile(const juce::String& name)
{
    const juce::File file = juce::File(ZDSP_GOLDEN_DIR).getChildFile(name);
    EXPECT_TRUE(file.existsAsFile()) << file.getFullPathName();
    return file.loadFileAsString();
}

std::unique_ptr<juce::XmlElement> zparseTestXml(const juce::String& text)
{
    auto element = juce::parseXML(text);
    EXPECT_NE(element, nullptr) << text;
    return element;
}
