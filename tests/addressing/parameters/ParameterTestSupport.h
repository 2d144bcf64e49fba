#pragma once

#include "addressing/parameters/ZDSPParameterID.h"

#include <gtest/gtest.h>

// The element a parameter address writes, and reading one back from XML text.

inline juce::String zwrittenParameter(ZDSPParameterID& id)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(id.ZsaveDSPParamXML(out));
    return out.toString();
}

inline void zloadParameter(ZDSPParameterID& id, const juce::String& xml)
{
    const auto element = juce::parseXML(xml);
    ASSERT_NE(element, nullptr) << xml;
    EXPECT_TRUE(id.ZloadDSPParamXML(*element));
}
