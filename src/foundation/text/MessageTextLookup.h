#pragma once

#include <juce_core/juce_core.h>

// The utilities that hand the user a reason for a failure give it in the current language.
// The text tables come after the foundation, so the program registers their message lookup at
// start-up (zsetMessageTextLookup(&zgetMessageText)); until then a message id gives the empty text.
using ZMessageTextLookup = const juce::String& (*)(int messageId);

void zsetMessageTextLookup(ZMessageTextLookup lookup);

// The registered lookup's text for the message id, or the empty text when none is registered.
juce::String zlookupMessageText(int messageId);

// Message ids of the localised message table that the utilities use.
namespace ZUtilityMessage
{
inline constexpr int addressIsZero = 351;
inline constexpr int gatewayOnOtherSegment = 352;
inline constexpr int cannotOpenFile = 401;
inline constexpr int noCoefficientData = 402;
inline constexpr int coefficientCountIs = 403;
inline constexpr int coefficientCountTooLarge = 404;
} // namespace ZUtilityMessage
