#pragma once

#include "project/ZNamedContainer.h"

class ZProjectScheduleComponent;

// The schedule: timed preset recalls, kept in the project file and compiled into the scheduler
// file that devices run. Entry names stay unique within one schedule.
class ZProjectScheduleContainer : public ZNamedContainer
{
public:
    static constexpr const char* schedulerFileName = "systemScheduler.conf";

    ZProjectScheduleContainer();

    // Panel type 3 and the scheduler editor on this schedule; false when it cannot be built.
    bool ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType, juce::Array<ZBaseObject*>& editors);
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;

    // Writes the scheduler file into the data folder; digest is the written file's MD5 text.
    bool ZcompileScheduler(juce::String& digest, int& severity, juce::String& message);
    // The whole scheduler file's text as ZcompileScheduler writes it.
    bool ZwriteSchedulerFile(juce::OutputStream& stream) const;

    void ZgetSortedSchedules(juce::Array<ZProjectScheduleComponent*>& list, bool byName) const;
    bool ZrenameSchedule(ZProjectScheduleComponent* entry, const juce::String& newName, juce::String& message);
    bool ZremoveSchedule(ZProjectScheduleComponent* entry, juce::String& message);

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;
};
