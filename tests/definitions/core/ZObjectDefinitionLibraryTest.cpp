/*
 * Tests the library behaviour shared by the definition libraries. It covers the name hash and
 * adding, replacing and removing definitions while the id and name indexes stay in step. It also
 * covers the id and description lists, loading catalogues from built-in resources and from files
 * under the data folder, and lookups racing with changes on another thread. An accepted definition
 * is owned by its library, and removed or replaced ones stay alive until ZclearLibrary. The file
 * tests redirect the system settings' data folder and restore it at the end.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include "definitions/dsp/ZDSPDefinitionLibrary.h"
#include "definitions/catalogues/ZIODefinitionLibrary.h"
#include "definitions/catalogues/ZLinkDefinitionLibrary.h"
#include "foundation/settings/ZSystemSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// Builds a plain definition from a DEFINITION element; the caller owns it until a library accepts
// it. Name and description are spliced into the attribute text as they stand, so they must hold no
// quote or ampersand.
ZObjectDefinition* makeIO(int id, const juce::String& name, const juce::String& description = {})
{
    auto* definition = new ZObjectDefinition();
    definition->ZloadXML(zparseElement("<DEFINITION ID=\"" + juce::String(id) + "\" NAME=\"" + name + "\" DESC=\"" +
                                       description + "\"/>")
                             .get());
    return definition;
}

// Holds a comment before the root and a KORVEL_HEADER carrying XML_TYPE 4 and a modification time.
// catalogue() appends the body and closes the KORVEL root, and a test can pass its own header to
// build refused files.
const juce::String catalogueHeader =
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
    "<!-- a documentation block -->\n"
    "<KORVEL>\n<KORVEL_HEADER XML_TYPE=\"4\" XML_MOD_TIME=\"10/29/2010 1:07:23 AM\"/>\n";

juce::String catalogue(const juce::String& body, const juce::String& header = catalogueHeader)
{
    return header + body + "</KORVEL>\n";
}
} // namespace

TEST(ZObjectDefinitionLibrary, NameHashIsHashTimes101PlusCodePoint)
{
    // The hash starts at 0 and, for each code point, computes hash = hash*101 + code point; "AB"
    // gives 65*101 + 66 = 6631.
    EXPECT_EQ(ZObjectDefinitionLibrary::zhashName(""), 0);
    EXPECT_EQ(ZObjectDefinitionLibrary::zhashName("AB"), 65 * 101 + 66);
    // The two UTF-8 bytes decode to one code point, so the hash is 0xE9 rather than a combination
    // of the bytes.
    EXPECT_EQ(ZObjectDefinitionLibrary::zhashName(juce::String::fromUTF8("\xc3\xa9")), 0xE9); // one code point
    const juce::String longName = "SYSTEM_DANTE_CONNECTION_DETAIL_LINK";
    // The long name overflows 64 bits; the expected value wraps in unsigned arithmetic and is
    // compared after conversion to a signed 64-bit value.
    juce::uint64 expected = 0;
    for (auto c : longName)
        expected = expected * 101 + static_cast<juce::uint64>(c);
    EXPECT_EQ(ZObjectDefinitionLibrary::zhashName(longName), static_cast<juce::int64>(expected));
}

TEST(ZObjectDefinitionLibrary, ReplacingADefinition)
{
    ZIODefinitionLibrary library;
    auto* first = makeIO(1, "ONE");
    auto* second = makeIO(2, "TWO");
    library.zaddDefinition(first);
    library.zaddDefinition(second);

    // A name held by another id refuses the replacement and changes nothing.
    std::unique_ptr<ZObjectDefinition> clash(makeIO(1, "TWO"));
    // The clash is with id 2's name TWO, so lookup by id and by name still return the originals; a
    // null replacement is refused as well.
    EXPECT_FALSE(library.ZreplaceDefinition(1, clash.get()));
    EXPECT_EQ(library.ZfindDefinition(1), first);
    EXPECT_EQ(library.ZfindDefinitionByName("TWO"), second);
    EXPECT_FALSE(library.ZreplaceDefinition(1, nullptr));

    // Under the same id (and the same or a new name) the definitions swap; the old one stays owned.
    auto* renamed = makeIO(1, "UNO");
    // The old name ONE leaves the name index, and both id 1 and UNO now point at the newcomer.
    EXPECT_TRUE(library.ZreplaceDefinition(1, renamed));
    EXPECT_EQ(library.ZfindDefinition(1), renamed);
    EXPECT_EQ(library.ZfindDefinitionByName("UNO"), renamed);
    EXPECT_EQ(library.ZfindDefinitionByName("ONE"), nullptr);
    EXPECT_EQ(first->ZgetName(), "ONE"); // still alive until the library is cleared
    auto* again = makeIO(1, "UNO");
    // Replacing under the same id with an equal name is accepted, since the name belongs to the
    // definition being replaced.
    EXPECT_TRUE(library.ZreplaceDefinition(1, again));
    EXPECT_EQ(library.ZfindDefinitionByName("UNO"), again);
    library.ZclearLibrary(); // each definition deleted exactly once (checked by the sanitizer build)
    EXPECT_EQ(library.ZfindDefinition(1), nullptr);
}

TEST(ZObjectDefinitionLibrary, ListsIdsAndDescriptions)
{
    ZIODefinitionLibrary library;
    EXPECT_TRUE(library.ZgetDefinitionIDList().isEmpty());
    for (int id : {5, 105, 3})
        library.zaddDefinition(makeIO(id, "N" + juce::String(id), "D" + juce::String(id)));
    auto ids = library.ZgetDefinitionIDList();
    // The id list comes out in no stated order, hence the sort. The descriptions are sorted
    // case-sensitively as text, so "D105" comes before "D3" and "D5".
    ids.sort();
    EXPECT_EQ(ids, juce::Array<int>({3, 5, 105}));
    auto descriptions = library.ZgetDefinitionDescriptionList();
    descriptions.sort(false);
    EXPECT_EQ(descriptions, juce::StringArray({"D105", "D3", "D5"}));
    // The two lists walk the index in the same order.
    const auto unsortedIds = library.ZgetDefinitionIDList();
    // Unsorted, index i of one list belongs with index i of the other, each description being "D"
    // followed by its id.
    const auto unsortedDescriptions = library.ZgetDefinitionDescriptionList();
    for (int i = 0; i < unsortedIds.size(); ++i)
        EXPECT_EQ(unsortedDescriptions[i], "D" + juce::String(unsortedIds[i]));
}

TEST(ZObjectDefinitionLibrary, ARefusedDuplicateIsFreedAndItsNameNotRegistered)
{
    ZLinkDefinitionLibrary library;
    ZTempFolder folder;
    const auto file = folder.zwriteFile("links.xml", catalogue("<LIBRARY>"
                                                               "<DEFINITION ID=\"90000\" NAME=\"GENERIC_LINK\"/>"
                                                               "<DEFINITION ID=\"90000\" NAME=\"OTHER_LINK\"/>"
                                                               "</LIBRARY>"));
    ZLogCapture log;
    // The duplicate id does not fail the load. The first entry stays under 90000, and the second
    // is dropped with one log line; its name never enters the name index.
    EXPECT_TRUE(library.ZloadLibraryConfigFile(file.getFullPathName()));
    EXPECT_EQ(library.ZfindDefinition(90000)->ZgetName(), "GENERIC_LINK");
    EXPECT_FALSE(library.ZhasDefinitionName("OTHER_LINK"));
    EXPECT_EQ(
        log.zmessages(),
        juce::StringArray("ZObjectDefinitionLibrary::zaddDefinition: try to add in duplicate definition id=90000"));
}

TEST(ZObjectDefinitionLibrary, BuiltInCatalogues)
{
    ZLogCapture log(2);
    ZIODefinitionLibrary library;
    // An unknown resource name fails with an error line whose tail, the parser's message, is not
    // compared; the level text is padded to the width of "WARNING".
    EXPECT_FALSE(library.ZloadLibraryXML("NoSuchCatalogue_xml"));
    ASSERT_EQ(log.zmessages().size(), 1);
    EXPECT_TRUE(log.zmessages()[0].startsWith(
        "ZObjectDeifnitionLibrary->ZloadLibraryXML: Cannot Parse XML from resource:NoSuchCatalogue_xml *** Error : "));
    EXPECT_EQ(log.zlevels()[0], "ERROR  ");

    // A resource whose root is not KORVEL holds no definitions: nothing is loaded, and that is no error.
    EXPECT_TRUE(library.ZloadLibraryXML("EditionTables_xml"));
    EXPECT_EQ(log.zmessages()[1],
              "ZObjectDeifnitionLibrary->ZloadLibraryXML: Empty library, no definition foundEditionTables_xml");
    EXPECT_EQ(log.zlevels()[1], "WARNING");
    EXPECT_TRUE(library.ZgetDefinitionIDList().isEmpty());

    // The IO catalogue resource loads 26 definitions and adds no line to the two already captured.
    EXPECT_TRUE(library.ZloadLibraryXML("KorvelIOConf_xml"));
    EXPECT_EQ(library.ZgetDefinitionIDList().size(), 26);
    EXPECT_EQ(log.zmessages().size(), 2);
}

TEST(ZObjectDefinitionLibrary, CatalogueFiles)
{
    ZTempFolder folder;
    auto& settings = zgetSystemSettings();
    const auto savedFolder = settings.dataFolder;
    ZLogCapture log(2);
    // A bare file name is looked up under ConfigXML in the data folder, so pointing the folder at
    // the temporary one makes these files the ones found.
    settings.dataFolder = folder.zgetFolder().getFullPathName();

    // Every LIBRARY element in order, tags in any letter case; an unusable entry stops the reading.
    folder.zwriteFile("ConfigXML/Links.xml", catalogue("<LIBRARY><DEFINITION ID=\"1\" NAME=\"A\"/>"
                                                       "<OTHER ID=\"9\"/></LIBRARY>"
                                                       "<library><definition ID=\"2\" NAME=\"B\"/></library>"
                                                       "<LIBRARY><DEFINITION NAME=\"NO_ID\"/>"
                                                       "<DEFINITION ID=\"3\" NAME=\"C\"/></LIBRARY>"
                                                       "<LIBRARY><DEFINITION ID=\"4\" NAME=\"D\"/></LIBRARY>"));
    ZLinkDefinitionLibrary library;
    // The OTHER element adds nothing, and the lowercase library still yields id 2. The entry with
    // no ID in the third LIBRARY ends the whole reading, so neither id 3 nor id 4 in the following
    // LIBRARY is loaded, and the load returns false.
    EXPECT_FALSE(library.ZloadLibraryConfigFile("Links.xml"));
    auto ids = library.ZgetDefinitionIDList();
    ids.sort();
    EXPECT_EQ(ids, juce::Array<int>({1, 2}));
    EXPECT_TRUE(log.zmessages().contains(
        "ZLinkDefinitionLibrary->zloadComponentDefinition: Invalid definition detected!! Skipping definition!"));

    // A missing file is no error.
    EXPECT_TRUE(library.ZloadLibraryConfigFile("Missing.xml"));
    EXPECT_EQ(log.zmessages()[log.zmessages().size() - 1],
              "ZObjectDefinitionLibrary->ZloadLibraryConfigFile: Config file not found. "
              "Skipping config file : Missing.xml");
    EXPECT_EQ(log.zlevels()[log.zlevels().size() - 1], "WARNING");
    EXPECT_TRUE(library.ZloadLibraryConfigFile("ConfigXML")); // names a folder, not a file

    // A name beginning with "/" is a path as it stands.
    const auto elsewhere =
        folder.zwriteFile("elsewhere/Mine.xml", catalogue("<LIBRARY><DEFINITION ID=\"7\" NAME=\"G\"/></LIBRARY>"));
    EXPECT_TRUE(library.ZloadLibraryConfigFile(elsewhere.getFullPathName()));
    EXPECT_NE(library.ZfindDefinition(7), nullptr);

    // Files that are not catalogues are refused without a line of the library's own.
    const int linesBefore = log.zmessages().size();
    // The three texts are a header with XML_TYPE 3, a root other than KORVEL, and text cut off
    // before its closing tags; each in turn is written to the same Bad.xml before loading.
    const juce::String refused[] = {
        catalogue("<LIBRARY><DEFINITION ID=\"8\" NAME=\"H\"/></LIBRARY>",
                  "<?xml version=\"1.0\"?><KORVEL><KORVEL_HEADER XML_TYPE=\"3\"/>"),
        "<?xml version=\"1.0\"?><OTHER><KORVEL_HEADER XML_TYPE=\"4\"/><LIBRARY><DEFINITION "
        "ID=\"8\"/></LIBRARY></OTHER>",
        "<?xml version=\"1.0\"?><KORVEL><KORVEL_HEADER XML_TYPE=\"4\"/><LIBRARY>",
    };
    for (const auto& text : refused)
    {
        folder.zwriteFile("ConfigXML/Bad.xml", text);
        EXPECT_FALSE(library.ZloadLibraryConfigFile("Bad.xml")) << text;
        EXPECT_EQ(library.ZfindDefinition(8), nullptr);
    }
    // No log line was added by any of the three refusals.
    EXPECT_EQ(log.zmessages().size(), linesBefore);

    // Only EXPECT checks come before this line, so the saved data folder is restored even when one
    // of them fails.
    settings.dataFolder = savedFolder;
}

// Lookups from another thread while the library is changed must always see a consistent index.
TEST(ZObjectDefinitionLibrary, LookupsRaceWithChanges)
{
    ZDSPDefinitionLibrary library;
    library.zaddDefinition(makeIO(1, "STEADY"));
    std::atomic<bool> done{false};
    std::atomic<int> misses{0};

    // The reader looks up only id 1 and STEADY, which no change touches, and counts each time
    // either seems absent. The other calls exercise the index while it changes.
    std::thread reader(
        [&]
        {
            while (!done.load())
            {
                if (library.ZfindDefinition(1) == nullptr || library.ZfindDefinitionByName("STEADY") == nullptr)
                    ++misses;
                library.ZfindDefinition(2);
                library.ZhasDefinitionName("CHANGING");
                library.ZgetDefinitionIDList();
            }
        });

    // Each round re-adds id 2, which the previous round removed, then removes it on even rounds or
    // replaces it on odd ones. It then adds ten fresh ids, 100+round*10 to 109+round*10: round 0
    // adds 100 to 109 and round 1 adds 110 to 119, so no ids clash. After an even round, the final
    // remove of id 2 finds nothing.
    for (int round = 0; round < 2000; ++round)
    {
        auto* changing = makeIO(2, "CHANGING");
        library.zaddDefinition(changing);
        if (round % 2 == 0)
            library.ZremoveDefinitionByID(2);
        else
            library.ZreplaceDefinition(2, makeIO(2, "CHANGING"));
        for (int id = 100; id < 110; ++id)
            library.zaddDefinition(makeIO(id + round * 10, "X" + juce::String(id + round * 10)));
        library.ZremoveDefinitionByID(2);
    }
    done = true;
    reader.join();
    // Any lookup that missed the steady definition would show up here as a nonzero count.
    EXPECT_EQ(misses.load(), 0);
}
