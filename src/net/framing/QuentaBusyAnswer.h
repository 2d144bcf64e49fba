#pragma once

#include <juce_core/juce_core.h>

// Whether a main-family reply says the device is busy: command word "Error", the message parses,
// its first segment's path is "/Int/Error" and its value is exactly "10".
using ZQuentaBusyAnswerCheck = bool (*)(const juce::uint8* data, int length);

// The parse of this library on the foundation's segment reader.
bool zparseQuentaBusyAnswer(const juce::uint8* data, int length);

// The check in use (zparseQuentaBusyAnswer until the wire-protocol codec registers its own);
// null restores the default.
void zsetQuentaBusyAnswerCheck(ZQuentaBusyAnswerCheck check);
bool zisQuentaBusyAnswer(const juce::uint8* data, int length);
