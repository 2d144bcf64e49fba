// The containers' readers: a container's children and editing attributes read through the object
// factory and written back, the project preset list, the background image bytes a panel finds
// in its data folder, the PROJECT element with its devices, presets, schedule and control
// schematic, the schedule and the third-party control list with the files made from them. The concrete containers come with later libraries; the container tests'
// stand-ins take their place, so what is fuzzed is this library's own reading and writing.
#include "ProjectDeviceTestSupport.h"
#include "ProjectTestSupport.h"

#include "foundation/files/XmlParsing.h"
#include "project/BackgroundImageSearch.h"
#include "project/ZProjectContainer.h"
#include "project/ZProjectPresetContainer.h"
#include "project/ZProjectScheduleContainer.h"
#include "project/ZProjectThirdPartyControlComponent.h"
#include "project/ZProjectThirdPartyControlContainer.h"
#include "support/ZFuzzInput.h"

namespace
{
enum Reader
{
    containerElement,
    presetListElement,
    backgroundImage,
    projectElement,
    scheduleElement,
    thirdPartyListElement,
    readerCount
};

void writeBack(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    object.ZsaveXML(stream, true, nullptr, nullptr);
}

// What the files and views made from a read container do with it.
void useReadObject(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    if (auto* project = dynamic_cast<ZProjectContainer*>(&object))
    {
        project->ZwriteProjectWebConfig(stream);
        project->ZgetSchedule()->ZwriteSchedulerFile(stream);
        project->ZresolveDeviceLinks();
    }
    if (auto* schedule = dynamic_cast<ZProjectScheduleContainer*>(&object))
    {
        schedule->ZwriteSchedulerFile(stream);
        juce::Array<ZProjectScheduleComponent*> sorted;
        schedule->ZgetSortedSchedules(sorted, false);
        schedule->ZgetSortedSchedules(sorted, true);
    }
    if (auto* list = dynamic_cast<ZProjectThirdPartyControlContainer*>(&object))
    {
        juce::Array<ZProjectThirdPartyControlComponent*> sorted;
        list->ZgetSortedControls(sorted, false);
        list->ZgetSortedControls(sorted, true);
        const ZProjectThirdPartyControlComponent::ZPhysicalIDMap map{{1, 0x123456789ALL}};
        for (auto* entry : sorted)
        {
            entry->ZupdatePhysicalDeviceID(map);
            entry->ZwriteConfigLine(stream);
        }
    }
}

template <typename T> void readElement(const ZFuzzInput& input, int objectID)
{
    // Copied, as a file's bytes arrive in a buffer of their own (the input itself starts at an odd
    // address, where the framework's UTF-16 reading trips the alignment check).
    const auto block = input.zasBlock();
    const auto element = zparseXmlBytes(block.getData(), block.getSize(), "the fuzz input");
    if (element == nullptr)
        return;
    std::unique_ptr<T> object(dynamic_cast<T*>(ZBaseObject::ZcreateObject(objectID, nullptr)));
    if (object == nullptr || !object->ZloadXML(*element))
        return;
    writeBack(*object);
    useReadObject(*object);
    if constexpr (std::is_base_of_v<ZUndoableContainer, T>)
    {
        object->ZremoveChildByID(1);
        object->ZperformUndoAction();
        object->ZperformUndoAction();
    }
}

void readBackgroundImage(const ZFuzzInput& input)
{
    input.zwriteFile("background.img");
    juce::MemoryBlock data;
    juce::String message;
    bool reloadMark = false;
    ZloadBackgroundImageData("background.img", zgetFuzzDataFolder(), reloadMark, data, message);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    zregisterProjectDeviceTestRows();
    switch (input.reader)
    {
    case containerElement:
        readElement<TestUndoableContainer>(input, ProjectTestIDs::undoableContainer);
        break;
    case presetListElement:
        readElement<ZProjectPresetContainer>(input, 78100);
        break;
    case backgroundImage:
        readBackgroundImage(input);
        break;
    case projectElement:
        readElement<ZProjectContainer>(input, 130001);
        break;
    case scheduleElement:
        readElement<ZProjectScheduleContainer>(input, 130017);
        break;
    case thirdPartyListElement:
        readElement<ZProjectThirdPartyControlContainer>(input, 130016);
        break;
    default:
        break;
    }
    return 0;
}
