#pragma once

#include <juce_core/juce_core.h>

// The process-wide registries of Lua driver names and descriptions, from which new drivers get
// unique texts. The Lua driver library registers every added driver's name and description and
// takes them out on removal. Safe to call from any thread.
namespace zluadrivers
{
void zaddNameAndDescription(const juce::String& name, const juce::String& description);
void zremoveNameAndDescription(const juce::String& name, const juce::String& description);
void zclearRegistries();
} // namespace zluadrivers

// The text itself when no driver uses it, otherwise the registry's next numbered form of it.
juce::String ZgetUniqueDriverName(const juce::String& name);
juce::String ZgetUniqueDriverDescription(const juce::String& description);
bool ZisDriverNameUsed(const juce::String& name);
bool ZisDriverDescriptionUsed(const juce::String& description);
