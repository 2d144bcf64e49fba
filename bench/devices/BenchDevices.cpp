// Opening a project reads every designed device with its points and cables. A system view of N
// main-family devices, each with 32 system points (16 in, 16 out) and a cable on every output, is
// written to XML by the devices themselves; reading it back through the object factory, with every
// device mapped on load to one of N found devices held by the manager, must stay within twice the
// bare parse of the same text by the same parser, and 2N devices within 2.2 times N.
#include "../network_view/NetworkViewTestSupport.h"
#include "DevicesTestSupport.h"

#include "devices/ZQuentaBaseDevice.h"
#include "foundation/files/XmlParsing.h"
#include "model/ModelXmlWriting.h"
#include "network_view/devices/ZPhysicalDeviceManager.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{
constexpr int smallCount = 100;
constexpr int largeCount = 200;
constexpr int benchDeviceID = 7190001;
constexpr int pointsPerSide = 16;

// A main-family device without a catalogue entry: its points are the ones its element holds.
class BenchDevice : public ZQuentaBaseDevice
{
public:
    bool ZreConstructIOPointsFromDefinition() override { return true; }
};

void setUp()
{
    static const bool done = []
    {
        zregisterDevicesTestRows();
        zaddObjectFactoryRow({{benchDeviceID, benchDeviceID}},
                             {"BenchDevice", zcreateObjectWithoutSource<BenchDevice>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(done);
}

// Found devices 1..count, held by the manager for the whole run.
void addFoundDevices(int count)
{
    static juce::OwnedArray<ZDeviceProxy> proxies;
    auto* manager = ZPhysicalDeviceManager::ZgetInstance();
    for (int id = 1; id <= count; ++id)
    {
        if (manager->ZfindPhysicalDevice(id) != nullptr)
            continue;
        ZObjectSource source;
        source.object = proxies.add(zmakeTestProxy(id, "Unit " + juce::String(id)));
        auto* device = new ZPhysicalDevice(source);
        device->ZobjectInitialize();
        manager->ZaddDevice(id, device);
    }
}

// The element text of device i: its points, every output cabled to the next device's input.
juce::String deviceSource(int i, int count)
{
    const int next = i % count + 1;
    juce::String text;
    text << "<COMPONENT DEF_ID=\"" << benchDeviceID << "\" COMP_ID=\"" << i << "\" NAME=\"Device " << i
         << "\" CH_OFFSET_DONE=\"TRUE\" MAPPED_DEVICE_ID=\"" << i << "\">";
    for (int n = 0; n < pointsPerSide; ++n)
        text << "<SA_IN DEF_ID=\"280004\" PT=\"4\" NU=\"" << n << "\" LBL=\"In " << n << "\"/>";
    for (int n = 0; n < pointsPerSide; ++n)
        text << "<SA_OUT DEF_ID=\"280004\" PT=\"4\" IO=\"1\" NU=\"" << n << "\"><SA_LNK DEF_ID=\"290004\" SRCID=\"" << i
             << "\" SRCIDX=\"" << n << "\" DSTID=\"" << next << "\" DSTIDX=\"" << n << "\" CABLE=\"C" << i << "-" << n
             << "\" CABLE_TYPE=\"XLR\"/></SA_OUT>";
    text << "</COMPONENT>";
    return text;
}

// Reads every device element of the document through the factory into the container.
void readDocument(const juce::XmlElement& document, TestContainer& container)
{
    for (auto* child : document.getChildIterator())
    {
        auto* object = ZBaseObject::ZcreateObject(ZgetXMLObjectID(*child), &container);
        if (object == nullptr || !object->ZloadXML(*child))
        {
            delete object;
            continue;
        }
        container.zadoptChild(object);
    }
    for (int i = 0; i < container.znumChildren(); ++i)
        if (auto* device = dynamic_cast<ZConnectivityComponent*>(container.zchild(i)))
            device->ZreConnectComponentLinks();
}

// The document as the devices write it, made once per size.
const juce::String& savedDocument(int count)
{
    static std::map<int, juce::String> documents;
    auto& text = documents[count];
    if (text.isEmpty())
    {
        juce::String source = "<DOCUMENT>";
        for (int i = 1; i <= count; ++i)
            source << deviceSource(i, count);
        source << "</DOCUMENT>";
        TestContainer container;
        readDocument(*juce::parseXML(source), container);
        juce::MemoryOutputStream stream;
        zwriteXMLText(stream, "<DOCUMENT>");
        for (int i = 0; i < container.znumChildren(); ++i)
        {
            zwriteXMLText(stream, "\n<COMPONENT");
            container.zchild(i)->ZsaveXML(stream, true, nullptr, nullptr);
            zwriteXMLText(stream, "\n</COMPONENT>");
        }
        zwriteXMLText(stream, "\n</DOCUMENT>");
        text = stream.toUTF8();
    }
    return text;
}

void Devices_Load(benchmark::State& state)
{
    setUp();
    const auto count = static_cast<int>(state.range(0));
    addFoundDevices(count);
    const auto& text = savedDocument(count);
    for (auto _ : state)
    {
        auto document = zparseXmlText(text, "the benchmark document");
        auto container = std::make_unique<TestContainer>();
        readDocument(*document, *container);
        benchmark::DoNotOptimize(container->znumChildren());
        // Unmapping and deleting belong to closing the project, not to reading it.
        state.PauseTiming();
        container.reset();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["devices"] = count;
}

void Devices_BareParse(benchmark::State& state)
{
    setUp();
    const auto count = static_cast<int>(state.range(0));
    const auto& text = savedDocument(count);
    for (auto _ : state)
    {
        auto document = zparseXmlText(text, "the benchmark document");
        benchmark::DoNotOptimize(document.get());
    }
}

BENCHMARK(Devices_Load)->Arg(smallCount)->Arg(largeCount)->Unit(benchmark::kMillisecond);
BENCHMARK(Devices_BareParse)->Arg(smallCount)->Arg(largeCount)->Unit(benchmark::kMillisecond);

const std::string small = "/" + std::to_string(smallCount);
const std::string large = "/" + std::to_string(largeCount);
const ZBenchmarkRatio loadSmall{"devices N: load vs bare parse", "Devices_Load" + small, "Devices_BareParse" + small,
                                2.0};
const ZBenchmarkRatio loadLarge{"devices 2N: load vs bare parse", "Devices_Load" + large, "Devices_BareParse" + large,
                                2.0};
const ZBenchmarkRatio loadGrowth{"devices load: 2N vs N", "Devices_Load" + large, "Devices_Load" + small, 2.2};
} // namespace
