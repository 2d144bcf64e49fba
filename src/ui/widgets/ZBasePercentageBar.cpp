/*
 * Shows a percentage as a progress bar that reads the progress member by reference. The member is
 * therefore declared before the bar, and each write to it is what the bar draws.
 */
#include "ui/widgets/ZBasePercentageBar.h"

ZBasePercentageBar::ZBasePercentageBar() : bar(std::make_unique<juce::ProgressBar>(progress))
{
    bar->setColour(juce::ProgressBar::foregroundColourId, juce::Colour(normalColour));
}

ZBasePercentageBar::~ZBasePercentageBar() = default;

void ZBasePercentageBar::ZsetEnabled(bool shouldBeEnabled)
{
    bar->setEnabled(shouldBeEnabled);
}

void ZBasePercentageBar::ZshowMixedValue()
{
    progress = 0.0;
}

void ZBasePercentageBar::ZsetLimits(double warning, double alarm)
{
    warningLimit = warning;
    alarmLimit = alarm;
}

void ZBasePercentageBar::ZsetValue(double percent)
{
    bar->setTextToDisplay(juce::String::formatted("%4.2f", percent) + "%");

    progress = percent / 100.0;
    if (progress >= 1.0)
        progress = 0.9999; // shown nearly full

    juce::uint32 colour = normalColour;
    // The alarm limit is tested first and wins, and a limit of 0 is off. With limits 0.8 and 0.95,
    // a value of 87.5 gives a progress of 0.875 and yellow.
    if (alarmLimit > 0.0 && progress >= alarmLimit)
        colour = alarmColour;
    else if (warningLimit > 0.0 && progress >= warningLimit)
        colour = warningColour;
    bar->setColour(juce::ProgressBar::foregroundColourId, juce::Colour(colour));
}
