#pragma once

#include "ui/widgets/ZPropertyInputBox.h"

// A read-only property row showing a percentage as a bar, yellow from the warning limit and red
// from the alarm limit on. Never reports.
class ZBasePercentageBar : public ZPropertyInputBox
{
public:
    static constexpr juce::uint32 normalColour = 0xff808080;
    static constexpr juce::uint32 warningColour = 0xffffff00;
    static constexpr juce::uint32 alarmColour = 0xffff0000;

    ZBasePercentageBar();
    ~ZBasePercentageBar() override;

    void ZsetEnabled(bool shouldBeEnabled) override;
    juce::Component* ZgetComponent() override { return bar.get(); }
    void ZshowMixedValue() override;

    void ZsetValue(double percent);
    // Both as fractions of 1.
    void ZsetLimits(double warning, double alarm);

    double zgetProgress() const { return progress; }
    juce::ProgressBar& zgetBar() { return *bar; }

private:
    double progress = 0.0; // what the bar shows; read by the bar
    double warningLimit = 0.0;
    double alarmLimit = 0.0;
    std::unique_ptr<juce::ProgressBar> bar;
};
