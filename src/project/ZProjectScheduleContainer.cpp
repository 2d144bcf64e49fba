/*
 * Holds the schedule entries as children, saves them in the project file under the scheduler tag
 * and compiles them into the scheduler file in the data folder. ZcompileScheduler writes through a
 * temp file, with ZwriteSchedulerFile as the body, and that body asks each entry for its own
 * record line. zacceptsChild admits only schedule entries, and forEachEntry skips any child of
 * another kind. Sorting, renaming and removal all work on the identity of the entries as children
 * of this container.
 */
#include "project/ZProjectScheduleContainer.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/Hashes.h"
#include "localisation/TextTables.h"
#include "model/ModelXmlWriting.h"
#include "project/DataFolderFileWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/SubContainerSupport.h"
#include "project/SiteListOperations.h"
#include "project/ZProjectScheduleComponent.h"

namespace
{
constexpr int schedulerEditorID = 220015;
constexpr int usedNameMessage = 279;
constexpr int notFoundMessage = 278;

// Walks the children in container order through ZgetNextChild, which advances index itself, and
// hands each schedule entry to visit.
template <typename Visit> void forEachEntry(const ZBaseContainer& container, Visit visit)
{
    int index = 0;
    while (auto* child = container.ZgetNextChild(index))
        if (auto* entry = dynamic_cast<ZProjectScheduleComponent*>(child))
            visit(*entry);
}
} // namespace

ZProjectScheduleContainer::ZProjectScheduleContainer()
{
    acceptedChildTags.add(ZProjectXml::scheduleChildTag);
}

bool ZProjectScheduleContainer::zacceptsChild(const ZBaseObject& object) const
{
    return dynamic_cast<const ZProjectScheduleComponent*>(&object) != nullptr;
}

bool ZProjectScheduleContainer::ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType,
                                                    juce::Array<ZBaseObject*>& editors)
{
    // panelType is set whatever happens; only the editor creation decides the return value.
    panelType = 3;
    return zaddEditorOn(schedulerEditorID, parentObject, this, editors);
}

bool ZProjectScheduleContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                         void* context2)
{
    return zsaveTaggedElement(*this, ZProjectXml::SCHEDULER, stream, withDependents, context1, context2);
}

bool ZProjectScheduleContainer::ZwriteSchedulerFile(juce::OutputStream& stream) const
{
    if (!zwriteXMLText(stream, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n<SCHEDULE_LIST>\n"))
        return false;
    bool ok = true;
    // Once one record fails, ok stays false and the && skips every later record, so no further
    // lines are written; the closing tags are then skipped as well.
    forEachEntry(*this, [&](ZProjectScheduleComponent& entry) { ok = ok && entry.ZwriteScheduleRecord(stream); });
    return ok && zwriteXMLText(stream, "</SCHEDULE_LIST>\n</KORVEL>");
}

bool ZProjectScheduleContainer::ZcompileScheduler(juce::String& digest, int& severity, juce::String& message)
{
    // Cleared first so that a failed compile never leaves an older digest in place.
    digest = {};
    const juce::File target = zgetDataFolderFile(schedulerFileName);
    const juce::File temp = zgetDataFolderFile(juce::String("temp_") + schedulerFileName);
    // The body goes to the temp file first, and the result reports which step failed: creating,
    // writing or replacing the target.
    const auto result = zwriteFileThroughTemp(temp, target, false,
                                              [this](juce::OutputStream& stream) { return ZwriteSchedulerFile(stream); });
    switch (result)
    {
    case ZFileWriteResult::written:
        // The MD5 is taken from the target file as it lies on disk after the replace.
        digest = zgetFileMD5String(target.getFullPathName());
        return true;
    case ZFileWriteResult::writeFailed:
        // Only a failed body write sets severity (2) and appends to message; the other failures
        // are logged and leave both untouched.
        severity = 2;
        message += "\nError generating config file.";
        return false;
    case ZFileWriteResult::replaceFailed:
        zwriteSystemLog(ZLOG_ERROR,
                        "ZProjectScheduleContainer::ZcompileScheduler: Cannot schedule config files. Data NOT saved!");
        return false;
    case ZFileWriteResult::cannotCreate:
        // Falls out of the switch to the shared log line below.
        break;
    }
    zwriteSystemLog(ZLOG_ERROR,
                    "ZProjectScheduleContainer::ZcompileScheduler: Cannot create config files. Scheduler NOT saved!");
    return false;
}

// list is not cleared. Each entry is inserted into it by zinsertSortedEntry using the comparator:
// by name with String::compare, or by start time ascending, where equal times compare as 0.
void ZProjectScheduleContainer::ZgetSortedSchedules(juce::Array<ZProjectScheduleComponent*>& list, bool byName) const
{
    forEachEntry(*this,
                 [&](ZProjectScheduleComponent& entry)
                 {
                     zinsertSortedEntry(list, &entry,
                                        [byName](const ZProjectScheduleComponent& a, const ZProjectScheduleComponent& b)
                                        {
                                            if (byName)
                                                return a.ZgetName().compare(b.ZgetName());
                                            // A three-way comparison rather than a subtraction, so
                                            // int64 times far apart cannot overflow the int
                                            // result.
                                            return a.ZgetDateTime() < b.ZgetDateTime()   ? -1
                                                   : a.ZgetDateTime() > b.ZgetDateTime() ? 1
                                                                                         : 0;
                                        });
                 });
}

bool ZProjectScheduleContainer::ZrenameSchedule(ZProjectScheduleComponent* entry, const juce::String& newName,
                                                juce::String& message)
{
    bool isChild = false;
    // Checks that entry is one of this container's schedule entries; any other pointer, null
    // included, is passed on as null.
    forEachEntry(*this, [&](ZProjectScheduleComponent& child) { isChild = isChild || &child == entry; });
    return zrenameListEntry(*this, isChild ? entry : nullptr, newName, message, usedNameMessage);
}

bool ZProjectScheduleContainer::ZremoveSchedule(ZProjectScheduleComponent* entry, juce::String& message)
{
    int index = 0;
    // Matched by identity; the first child equal to entry is removed and the search ends.
    while (auto* child = ZgetNextChild(index))
        if (child == entry)
        {
            ZremoveChild(child);
            return true;
        }
    // An entry that is not among the children is reported with the not-found message text.
    message = zgetMessageText(notFoundMessage);
    return false;
}
