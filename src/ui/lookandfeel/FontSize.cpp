/*
 * Holds the process-wide font scale and the six standard heights derived from it, and maps a
 * settings size kind to a scale or to a height. The heights follow a new scale only through
 * zapplyFontScale; assigning gFontScale by itself leaves them stale.
 */
#include "ui/lookandfeel/FontSize.h"

float gFontScale = 1.0f;
float gFontHeight30 = 30.0f;
float gFontHeight18 = 18.0f;
float gFontHeight15 = 15.0f;
float gFontHeight12 = 12.0f;
float gFontHeight11 = 11.0f;
float gFontHeight10 = 10.0f;

namespace
{
// Indexed by font-size kind; the kinds are not in size order, stored settings carry them.
constexpr float kindScales[] = {1.3f, 1.0f, 0.9f, 0.8f, 1.2f, 1.1f};
// Each height is 15 times the scale at the same index: kind 2 gives 15 × 0.9 = 13.5, which is also
// the height returned for an unknown kind.
constexpr float kindHeights[] = {19.5f, 15.0f, 13.5f, 12.0f, 18.0f, 16.5f};
constexpr int kindCount = 6;
} // namespace

float zgetFontScaleForKind(int sizeKind, float fallback)
{
    // A kind below 0 or above 5 returns the fallback; ZLookAndFeel passes the current scale, so an
    // unknown kind leaves the scale unchanged.
    return sizeKind >= 0 && sizeKind < kindCount ? kindScales[sizeKind] : fallback;
}

void zapplyFontScale(float scale)
{
    gFontScale = scale;
    gFontHeight30 = 30.0f * scale;
    gFontHeight18 = 18.0f * scale;
    gFontHeight15 = 15.0f * scale;
    gFontHeight12 = 12.0f * scale;
    gFontHeight11 = 11.0f * scale;
    gFontHeight10 = 10.0f * scale;
}

float zgetFontHeightForSize(int sizeKind)
{
    return sizeKind >= 0 && sizeKind < kindCount ? kindHeights[sizeKind] : 13.5f;
}
