// The schematic's elements read through the object factory, as a project file is read: a whole
// document, a component in a container, a connection point in a component, a wire at a point, and
// a card-based device with its I/O cards. The concrete point, wire and component classes come from
// later libraries; until then the model tests' stand-ins (registered under the real object ids)
// take their place, so what is fuzzed is the model's own reading, wiring and writing.
#include "ConnectivityTestSupport.h"
#include "ModelTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "foundation/files/XmlParsing.h"
#include "model/ModelNameConstants.h"
#include "model/ZCardConnectivityComponent.h"
#include "support/ZFuzzInput.h"
#include "ui/dialogs/ZPromptService.h"

namespace
{
enum Reader
{
    documentElement,
    componentElement,
    pointElement,
    linkElement,
    cardDeviceElement,
    readerCount
};

// Card-based devices over the built-in I/O cards: one with slots and a Dante option, one with the
// configurable master card.
constexpr int slotDeviceID = 7100070;
constexpr int customMasterDeviceID = 7100071;

const ZCardDeviceLayout* cardLayout(int objectID)
{
    static const auto layouts = []
    {
        std::map<int, ZCardDeviceLayout> made;
        auto& slots = made[slotDeviceID];
        slots.configurableSlots = true;
        slots.slots = 4;
        slots.masterCardName = "MASTER_8X8";
        slots.defaultSlotCards[0] = "AIC_4";
        slots.defaultSlotCards[1] = "AOC_4";
        slots.danteOptionSelectable = true;
        const juce::StringArray slotCards{"", "AIC_4", "AOC_4", "GPIO_8", "AIC_4B"};
        const juce::StringArray danteCards{"", "DANTE_64", "DANTE_32_96K"};
        for (int rate = 0; rate < ZCardDeviceLayout::rateIndexCount; ++rate)
        {
            for (int slot = 0; slot < slots.slots; ++slot)
                for (int n = 0; n < slotCards.size(); ++n)
                {
                    slots.slotChoices[slot][rate].names.add(slotCards[n]);
                    slots.slotChoices[slot][rate].labels.add(slotCards[n].isEmpty() ? "None" : slotCards[n]);
                    slots.slotChoices[slot][rate].values.add(n + 1);
                }
            for (int n = 0; n < danteCards.size(); ++n)
            {
                slots.danteChoices[rate].names.add(danteCards[n]);
                slots.danteChoices[rate].labels.add(danteCards[n].isEmpty() ? "None" : danteCards[n]);
                slots.danteChoices[rate].values.add(n + 1);
            }
        }
        slots.maxAnalogIn = 12;
        made[customMasterDeviceID].masterCardName = "CARD_CUSTOM_MASTER";
        return made;
    }();
    const auto found = layouts.find(objectID);
    return found != layouts.end() ? &found->second : nullptr;
}

class FuzzCardDevice : public ZCardConnectivityComponent
{
public:
    void ZobjectInitialize() override
    {
        ZCardConnectivityComponent::ZobjectInitialize();
        zsetPointTags(zDesignedDevicePointCodesIn, zDesignedDevicePointCodesOut, zDesignedDevicePointCodesInOut, 11);
    }
    const ZCardDeviceLayout* zgetDeviceCardLayout() const override { return cardLayout(objectID); }
};

// Nobody answers: every box is dismissed.
class DismissingPromptService : public ZPromptService
{
public:
    int zshowMessageBox(juce::MessageBoxIconType, const juce::String&, const juce::String&,
                        const juce::StringArray&) override
    {
        return -1;
    }
    bool zaskForText(const juce::String&, const juce::String&, const juce::String&, const juce::String&, juce::String&,
                     bool) override
    {
        return false;
    }
    juce::File zchooseFile(const juce::String&, const juce::File&, const juce::String&, bool) override { return {}; }
    juce::File zchooseFolder(const juce::String&, const juce::File&) override { return {}; }
};

void setUpOnce()
{
    static const bool done = []
    {
        static DismissingPromptService prompts;
        zsetPromptService(&prompts);
        ZDefinitionLibraryManager::zgetInstance().zloadBuiltInCatalogues();
        zregisterConnectivityTestRows();
        zaddObjectFactoryRow({{slotDeviceID, customMasterDeviceID}},
                             {"FuzzCardDevice", zcreateObjectWithoutSource<FuzzCardDevice>});
        zaddTestDefinition(slotDeviceID, "FUZZ_SLOT_DEVICE", "Card device with slots");
        zaddTestDefinition(customMasterDeviceID, "FUZZ_CUSTOM_DEVICE", "Card device with a custom master");
        return true;
    }();
    juce::ignoreUnused(done);
}

// Writes the object back out, as a save after the load would.
void writeBack(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    object.ZsaveXML(stream, true, nullptr, nullptr);
}

// Reads the element into an object the factory makes for its DEF_ID, under the given parent; null
// when the factory makes nothing or the object refuses the element.
std::unique_ptr<ZBaseObject> readThroughFactory(const juce::XmlElement& element, ZBaseObject* parent)
{
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(ZgetXMLObjectID(element), parent));
    if (object == nullptr || !object->ZloadXML(element))
        return nullptr;
    return object;
}

void readDocument(const juce::XmlElement& element)
{
    auto object = readThroughFactory(element, nullptr);
    if (auto* container = dynamic_cast<TestContainer*>(object.get()))
    {
        zreconnectAll(*container);
        writeBack(*container);
    }
}

// A component or card device adopted by a container, wired up and written back.
void readComponent(const juce::XmlElement& element)
{
    auto container = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    auto object = readThroughFactory(element, container.get());
    if (object == nullptr)
        return;
    auto* component = object.release();
    container->zadoptChild(component);
    zreconnectAll(*container);
    writeBack(*container);
}

void readPoint(const juce::XmlElement& element)
{
    auto container = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    auto* component = zaddTestComponent(*container, 1);
    zaddTestComponent(*container, 2);
    auto object = readThroughFactory(element, component);
    if (object == nullptr)
        return;
    writeBack(*object);
    if (auto* point = dynamic_cast<ZIO*>(object.get()))
        point->ZreleaseLinks();
}

void readLink(const juce::XmlElement& element)
{
    auto container = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    auto* component = zaddTestComponent(*container, 1);
    zaddTestComponent(*container, 2);
    auto object = readThroughFactory(element, component->ZgetOutputPoint(0));
    if (object != nullptr)
        writeBack(*object);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    setUpOnce();
    const auto element = zparseXmlBytes(input.bytes, input.length, "the fuzz input");
    if (element == nullptr)
        return 0;
    switch (input.reader)
    {
    case documentElement:
        readDocument(*element);
        break;
    case componentElement:
    case cardDeviceElement:
        readComponent(*element);
        break;
    case pointElement:
        readPoint(*element);
        break;
    case linkElement:
        readLink(*element);
        break;
    default:
        break;
    }
    return 0;
}
