#pragma once

#include "model/ZComponentEditingAttributes.h"

// The editing attributes of a DSP module: those of every component plus the display range of the
// module's response graph. Each value is written only when it differs from its default.
class ZDSPComponentEditingAttributes : public ZComponentEditingAttributes
{
public:
    static constexpr int objectIDValue = 231002;
    static constexpr double defaultGraphMax = 40.0;
    static constexpr double defaultGraphMin = -40.0;

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    double ZgetGraphMax() const { return graphMax; }
    double ZgetGraphMin() const { return graphMin; }
    int ZgetShowMagnitude() const { return showMagnitude; }
    int ZgetShowPhase() const { return showPhase; }
    void ZsetGraphRange(double minimum, double maximum)
    {
        graphMin = minimum;
        graphMax = maximum;
    }
    void ZsetShowGraphs(int magnitude, int phase)
    {
        showMagnitude = magnitude;
        showPhase = phase;
    }

private:
    double graphMax = defaultGraphMax;
    double graphMin = defaultGraphMin;
    int showMagnitude = 0;
    int showPhase = 0;
};
