#pragma once

// The text heights that widgets and dialogs build their fonts from, scaled by the user's size
// choice. Plain process-wide values, changed on the message thread only (by the main
// look-and-feel); a change affects the fonts made after it.
extern float gFontScale;
extern float gFontHeight30;
extern float gFontHeight18;
extern float gFontHeight15;
extern float gFontHeight12;
extern float gFontHeight11;
extern float gFontHeight10;

// The scale of a font-size kind of the settings (0: 1.3, 1: 1.0, 2: 0.9, 3: 0.8, 4: 1.2,
// 5: 1.1); for any other kind the scale given as fallback.
float zgetFontScaleForKind(int sizeKind, float fallback);

// Sets gFontScale and recomputes the six heights from it.
void zapplyFontScale(float scale);

// The text height, in points, of a font-size kind: 15 points at the kind's scale; 13.5 for any
// other kind.
float zgetFontHeightForSize(int sizeKind);
