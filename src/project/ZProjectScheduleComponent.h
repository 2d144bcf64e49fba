#pragma once

#include "model/ZNamedComponent.h"

// One timed preset recall of the schedule: the preset, the first (or only) date and time, the last
// day of a repeating entry and how it repeats (0 once, 1 daily, 2 weekly, 3 monthly, 4 yearly).
class ZProjectScheduleComponent : public ZNamedComponent
{
public:
    static constexpr juce::uint16 noPreset = 200;
    static constexpr int typeCount = 5;
    static constexpr juce::int64 dayMs = 86400000;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    juce::uint16 ZgetPreset() const { return preset; }
    juce::int64 ZgetDateTime() const { return dateTime; }
    juce::int64 ZgetEndDate() const { return endDate; }
    int ZgetType() const { return type; }
    void ZsetPreset(juce::uint16 number) { preset = number; }
    void ZsetDateTime(juce::int64 ms);
    void ZsetEndDate(juce::int64 ms);
    // A one-time entry made repeating ends a day after its start. False (logged) for a type
    // outside 0 to 4, which changes nothing.
    bool ZsetType(int newType);

    // The entry's line of the scheduler file, dates and times in local time.
    bool ZwriteScheduleRecord(juce::OutputStream& stream) const;

private:
    juce::uint16 preset = 1000;
    juce::int64 dateTime = 0;
    juce::int64 endDate = 0;
    int type = 0;
};
