#pragma once

#include <juce_core/juce_core.h>

// The labels of the graphic equaliser bands (third-octave centre frequencies from "20" to "20K"),
// read once from the built-in table.

// The number of labels in the table.
int zgetGEQBandLabelCount();

// The label of band aux of an equaliser of bandCount bands: 10 bands take every third label from
// "31.5", 15 bands every second from "25", 31 bands each in turn; any other count gives the first
// label. An index the table does not cover gives the first label as well.
const juce::String& zgetGEQBandLabel(int bandCount, int aux);
