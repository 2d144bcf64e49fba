// A generated schematic of N and 2N modules with wires, saved to XML and loaded back through the
// object factory (read, every wire reconnected), against the bare parse of the same text by the same
// XML parser: what the model adds on top of reading the XML, and how it grows with the schematic.
// The concrete point, wire and component classes come with later libraries; until then the model
// tests' stand-ins (registered under the real object ids) take their place, as in the model's fuzz
// target.
#include "ConnectivityTestSupport.h"
#include "ModelTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "model/ModelXmlWriting.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int smallSchematic = 250;
constexpr int largeSchematic = 2 * smallSchematic;
// The least time of a few runs is what the ratios compare.
constexpr int repetitions = 5;

void setUpOnce()
{
    static const bool done = []
    {
        ZDefinitionLibraryManager::zgetInstance().zloadBuiltInCatalogues();
        zregisterConnectivityTestRows();
        return true;
    }();
    juce::ignoreUnused(done);
}

// One module as a project file holds it: the system component's two inputs, one in-out and two
// outputs; output 0 wired to input 0 of the next module, output 1 to input 1 of the one after it
// (the last modules wrap round to the first), every tenth wire routed and tagged.
juce::String moduleText(int compID, int modules)
{
    const auto wire = [&](int output, int step)
    {
        const int destination = (compID - 1 + step) % modules + 1;
        juce::String text = "\n<SA_LNK DEF_ID=\"290004\" SRCID=\"" + juce::String(compID) + "\" DSTID=\"" +
                            juce::String(destination) + "\" SRCIDX=\"" + juce::String(output) + "\" DSTIDX=\"" +
                            juce::String(output) + "\"";
        if ((compID + output) % 10 == 0)
            text << " SX=\"100\" SY=\"40\" EX=\"300\" EY=\"60\" T=\"2\" TAG=\"TRUE\" TAG_N=\"Wire " << compID << "."
                 << output << "\" P0X=\"200\" P0Y=\"40\" P1X=\"200\" P1Y=\"60\"";
        return text + ">\n</SA_LNK>";
    };
    juce::String text;
    text << "\n<COMPONENT DEF_ID=\"" << ConnectivityTestIDs::systemComponent << "\" COMP_ID=\"" << compID << "\" X=\""
         << (compID % 40) * 70 << "\" Y=\"" << (compID / 40) * 90 << "\" WIDTH=\"60\" HEIGHT=\"80\" NAME=\"Module "
         << compID << "\" NUM_IN_IO=\"3\" NUM_OUT_IO=\"2\" CH_OFFSET_DONE=\"TRUE\">"
         << "\n<SA_IN DEF_ID=\"280004\" PT=\"4\">\n</SA_IN>"
         << "\n<SA_IN DEF_ID=\"280004\" PT=\"4\" NU=\"1\">\n</SA_IN>"
         << "\n<SE_INOUT DEF_ID=\"280009\" PT=\"9\" IO=\"2\" NU=\"2\">\n</SE_INOUT>"
         << "\n<SA_OUT DEF_ID=\"280004\" PT=\"4\" IO=\"1\">" << wire(0, 1) << "\n</SA_OUT>"
         << "\n<SA_OUT DEF_ID=\"280004\" PT=\"4\" IO=\"1\" NU=\"1\">" << wire(1, 2) << "\n</SA_OUT>"
         << "\n</COMPONENT>";
    return text;
}

// Reads a document through the factory and reconnects its wires, as opening a project does.
std::unique_ptr<TestContainer> loadDocument(const juce::String& text)
{
    const auto element = juce::parseXML(text);
    if (element == nullptr)
        return nullptr;
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(ZgetXMLObjectID(*element), nullptr));
    auto* document = dynamic_cast<TestContainer*>(object.get());
    if (document == nullptr || !object->ZloadXML(*element) || !zreconnectAll(*document))
        return nullptr;
    object.release();
    return std::unique_ptr<TestContainer>(document);
}

juce::String saveDocument(TestContainer& document)
{
    juce::MemoryOutputStream stream;
    if (!zwriteXMLText(stream, "\n<DOCUMENT") || !document.ZsaveXML(stream, true, nullptr, nullptr) ||
        !zwriteXMLText(stream, "\n</DOCUMENT>"))
        return {};
    return stream.toUTF8();
}

// The schematic of that many modules, generated once and read into the model; its saved text is
// what every benchmark of that size reads.
struct Schematic
{
    std::unique_ptr<TestContainer> document;
    juce::String savedText;
};

const Schematic& schematic(int modules)
{
    static std::map<int, Schematic> made;
    auto& entry = made[modules];
    if (entry.document == nullptr)
    {
        setUpOnce();
        juce::String text;
        text << "<DOCUMENT DEF_ID=\"" << ModelTestIDs::container
             << "\" CONTAINER_WIDTH=\"3000\" CONTAINER_HEIGHT=\"2000\" NAME=\"Schematic\">";
        for (int compID = 1; compID <= modules; ++compID)
            text << moduleText(compID, modules);
        text << "\n</DOCUMENT>";
        entry.document = loadDocument(text);
        if (entry.document != nullptr)
            entry.savedText = saveDocument(*entry.document);
    }
    return entry;
}

bool hasAllWires(const TestContainer& document, int modules)
{
    int wires = 0;
    for (int i = 0; i < document.znumChildren(); ++i)
        if (auto* component = dynamic_cast<ZConnectivityComponent*>(document.zchild(i)))
            for (int p = 0; p < component->ZgetNumOutputPoints(); ++p)
                wires += component->ZgetOutputPoint(p)->ZgetOutputLinks().size();
    return document.znumChildren() == modules && wires == 2 * modules;
}

void Schematic_SaveLoad(benchmark::State& state)
{
    const int modules = int(state.range(0));
    const auto& source = schematic(modules);
    if (source.document == nullptr || source.savedText.isEmpty() || !hasAllWires(*source.document, modules))
    {
        state.SkipWithError("the generated schematic does not load");
        return;
    }
    for (auto _ : state)
    {
        auto loaded = loadDocument(saveDocument(*source.document));
        state.PauseTiming();
        const bool whole = loaded != nullptr && hasAllWires(*loaded, modules);
        loaded.reset();
        state.ResumeTiming();
        if (!whole)
        {
            state.SkipWithError("the saved schematic does not load back whole");
            break;
        }
    }
    state.counters["bytes"] = double(source.savedText.getNumBytesAsUTF8());
}
BENCHMARK(Schematic_SaveLoad)
    ->Arg(smallSchematic)
    ->Arg(largeSchematic)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions);

void Schematic_Load(benchmark::State& state)
{
    const int modules = int(state.range(0));
    const auto& source = schematic(modules);
    for (auto _ : state)
    {
        auto loaded = loadDocument(source.savedText);
        state.PauseTiming();
        const bool whole = loaded != nullptr && hasAllWires(*loaded, modules);
        loaded.reset();
        state.ResumeTiming();
        if (!whole)
        {
            state.SkipWithError("the saved schematic does not load back whole");
            break;
        }
    }
}
BENCHMARK(Schematic_Load)
    ->Arg(smallSchematic)
    ->Arg(largeSchematic)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions);

void Schematic_BareParse(benchmark::State& state)
{
    const auto& source = schematic(int(state.range(0)));
    for (auto _ : state)
    {
        auto element = juce::parseXML(source.savedText);
        benchmark::DoNotOptimize(element.get());
        state.PauseTiming();
        element.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Schematic_BareParse)
    ->Arg(smallSchematic)
    ->Arg(largeSchematic)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions);

const std::string small = "/" + std::to_string(smallSchematic);
const std::string large = "/" + std::to_string(largeSchematic);
const ZBenchmarkRatio saveLoadSmall{"schematic N: save + load vs bare parse", "Schematic_SaveLoad" + small,
                                    "Schematic_BareParse" + small, 2.0};
const ZBenchmarkRatio saveLoadLarge{"schematic 2N: save + load vs bare parse", "Schematic_SaveLoad" + large,
                                    "Schematic_BareParse" + large, 2.0};
const ZBenchmarkRatio saveLoadGrowth{"schematic save + load: 2N vs N", "Schematic_SaveLoad" + large,
                                     "Schematic_SaveLoad" + small, 2.2};
const ZBenchmarkRatio loadSmall{"schematic N: load vs bare parse", "Schematic_Load" + small,
                                "Schematic_BareParse" + small, 0};
const ZBenchmarkRatio bareGrowth{"schematic bare parse: 2N vs N", "Schematic_BareParse" + large,
                                 "Schematic_BareParse" + small, 0};
} // namespace
