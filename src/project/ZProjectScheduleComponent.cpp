/*
 * Keeps one schedule entry's preset number, start time, end date and repeat type. It reads and
 * writes them as project-file attributes through the named-component base, and renders the entry
 * as one line of the scheduler file. Times are milliseconds since 1970, and the scheduler line
 * turns them into local calendar fields. The type is held within 0 to typeCount - 1 both when
 * loading and in ZsetType, and ZwriteScheduleRecord refuses any other value. The date setters and
 * ZsetType mark the entry changed; ZsetPreset does not.
 */
#include "project/ZProjectScheduleComponent.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/SubContainerSupport.h"

#include <cstdlib>
#include <limits>
#include <ctime>

namespace
{
// Valid types run from 0 to typeCount - 1, so 0 to 4; for example 5 and -1 both fail.
bool isValidType(int type)
{
    return type >= 0 && type < ZProjectScheduleComponent::typeCount;
}

// Converts a millisecond time to local calendar fields with localtime_r. For example ms = -500
// gives seconds -1, not 0, so a time just before 1970 lands on the second before.
std::tm localTimeOf(juce::int64 ms)
{
    // Whole seconds, rounded down also before 1970.
    const auto seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

juce::String dateText(const std::tm& parts)
{
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted; the year is widened to long
    // long before the 1900 is added. For example tm_mon 0 prints as 01 and a tm_year of 100 prints
    // as 2000.
    return juce::String::formatted("%04lld-%02d-%02d", static_cast<long long>(parts.tm_year) + 1900, parts.tm_mon + 1,
                                   parts.tm_mday);
}

// An absent attribute reads as 0, and so does text that strtoll cannot parse at all.
juce::int64 readInt64(const juce::XmlElement& element, const ZXmlAttribute& attribute)
{
    // Out-of-range texts saturate instead of wrapping.
    return element.hasAttribute(attribute.name)
               ? static_cast<juce::int64>(std::strtoll(element.getStringAttribute(attribute.name).toRawUTF8(), nullptr, 10))
               : 0;
}
} // namespace

// A new entry starts at the current time with its end date equal to the start, type 0 and preset
// 1000; the base then initialises the named part.
void ZProjectScheduleComponent::ZobjectInitialize()
{
    const juce::int64 now = juce::Time::currentTimeMillis();
    preset = 1000;
    dateTime = now;
    type = 0;
    endDate = now;
    ZNamedComponent::ZobjectInitialize();
}

void ZProjectScheduleComponent::ZobjectClone(ZBaseObject* target, int option)
{
    // entry is null when target is not a schedule entry; the base still clones its own part and
    // only the schedule fields are skipped.
    auto* entry = zcloneTargetAs<ZProjectScheduleComponent>(target, "ZProjectScheduleComponent::ZobjectClone");
    ZNamedComponent::ZobjectClone(target, option);
    if (entry == nullptr)
        return;
    entry->preset = preset;
    entry->dateTime = dateTime;
    entry->type = type;
    entry->endDate = endDate;
}

bool ZProjectScheduleComponent::ZloadXML(const juce::XmlElement& element)
{
    return ZNamedComponent::ZloadXML(element);
}

bool ZProjectScheduleComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // The base reads the name first, and if it fails the load stops with every schedule field
    // unchanged.
    if (!ZNamedComponent::ZloadXMLAttribute(element))
        return false;
    // A missing preset attribute reads as noPreset (200), which ZsaveXMLAttribute treats as an
    // entry without schedule attributes; the value is narrowed to 16 bits.
    preset = static_cast<juce::uint16>(element.getIntAttribute(ZProjectXml::PRESET_ID.name, noPreset));
    dateTime = readInt64(element, ZProjectXml::DATETIME);
    type = element.getIntAttribute(ZProjectXml::TYPE.name, 0);
    // An out-of-range type from a file is logged and replaced by 0, so the rest of the class can
    // index scheduleTypeNames by type.
    if (!isValidType(type))
    {
        zwriteSystemLog(ZLOG_WARNING,
                        "ZProjectScheduleComponent::ZloadXMLAttribute: Invalid schedule type " + juce::String(type) +
                            ", taken as OneTime");
        type = 0;
    }
    endDate = readInt64(element, ZProjectXml::END_DATE);
    return true;
}

bool ZProjectScheduleComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                         void* context2)
{
    return zsaveTaggedElement(*this, ZProjectXml::scheduleChildTag, stream, withDependents, context1, context2);
}

bool ZProjectScheduleComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZNamedComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // An entry still on noPreset writes only the base attributes; its date, end date and type are
    // not saved, and the next load reads the date and end date as 0.
    if (preset == noPreset)
        return true;
    // The && chain stops at the first failed write, so a failure can leave the element with only
    // some of its attributes.
    return zwriteXMLIntAttribute(stream, ZProjectXml::PRESET_ID, preset) &&
           zwriteXMLAttribute(stream, ZProjectXml::DATETIME, juce::String(dateTime)) &&
           zwriteXMLAttribute(stream, ZProjectXml::END_DATE, juce::String(endDate)) &&
           zwriteXMLIntAttribute(stream, ZProjectXml::TYPE, type);
}

void ZProjectScheduleComponent::ZsetDateTime(juce::int64 ms)
{
    dateTime = ms;
    ZmarkChanged(true);
}

void ZProjectScheduleComponent::ZsetEndDate(juce::int64 ms)
{
    endDate = ms;
    ZmarkChanged(true);
}

bool ZProjectScheduleComponent::ZsetType(int newType)
{
    if (!isValidType(newType))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZProjectScheduleComponent::ZsetType: Invalid schedule type " + juce::String(newType));
        return false;
    }
    // Only a change away from type 0 moves the end date, to one day after the start; for example
    // dateTime 5000 gives endDate 86405000. Near the int64 maximum the end stays at the start
    // instead of overflowing. A change between repeating types keeps the end date.
    if (type == 0 && newType != type)
        endDate = dateTime > std::numeric_limits<juce::int64>::max() - dayMs ? dateTime : dateTime + dayMs;
    type = newType;
    ZmarkChanged(true);
    return true;
}

bool ZProjectScheduleComponent::ZwriteScheduleRecord(juce::OutputStream& stream) const
{
    // Guards the index into scheduleTypeNames below.
    if (!isValidType(type))
        return false;
    const std::tm start = localTimeOf(dateTime);
    const juce::String startDate = dateText(start);
    // A one-time entry reports its start date as its last date, whatever endDate holds.
    const juce::String lastDate = type == 0 ? startDate : dateText(localTimeOf(endDate));
    // TIME is the start's hour and minute in 24-hour form, MONTH runs 1 to 12, DAY is the day of
    // the month and DAY_OF_WEEK is tm_wday, with 0 for Sunday.
    const juce::String line = juce::String("<SCHEDULE TYPE=\"") + ZProjectXml::scheduleTypeNames[static_cast<size_t>(type)] +
                              "\" PRESET=\"" + juce::String(preset) + "\" START_DATE=\"" + startDate +
                              "\" END_DATE=\"" + lastDate + "\" TIME=\"" +
                              juce::String::formatted("%02d:%02d", start.tm_hour, start.tm_min) + "\" MONTH=\"" +
                              juce::String(start.tm_mon + 1) + "\" DAY=\"" + juce::String(start.tm_mday) +
                              "\" DAY_OF_WEEK=\"" + juce::String(start.tm_wday) + "\"></SCHEDULE>\n";
    return zwriteXMLText(stream, line);
}
