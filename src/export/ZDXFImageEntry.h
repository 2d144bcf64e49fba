#pragma once

#include <juce_core/juce_core.h>

// One picture registered with the drawing being written: the name of a built-in resource (or a
// name the caller chose, which is also the stem of the picture file's name), the handle of its
// IMAGEDEF record, and the caller's bytes when it gives them (not owned; alive until the export
// ends). Without bytes the picture is the built-in resource of that name.
struct ZDXFImageEntry
{
    juce::String name;
    int handle = 0;
    const juce::MemoryBlock* data = nullptr;
};
