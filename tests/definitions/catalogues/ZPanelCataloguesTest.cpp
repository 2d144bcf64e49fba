/*
 * Checks how the definition manager's mini-panel, system-component and control libraries read
 * catalogue entries. It covers a mini panel's WIDTH and HEIGHT, the point where an entry lacking
 * an ID halts a catalogue file, and the sizes, drag types, templates and QUENTA_ONLY marks found
 * in the built-in catalogues. Every test here works on the one manager returned by zgetInstance.
 * Each test therefore clears all libraries before it reads and again when it finishes, so
 * definitions do not leak from one test into the next.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/catalogues/ZControlDefinition.h"
#include "definitions/catalogues/ZMiniPanelDefinition.h"
#include "definitions/catalogues/ZSystemComponentDefinition.h"

#include <gtest/gtest.h>

namespace
{
using Manager = ZDefinitionLibraryManager;

// Together with catalogueEnd, wraps definition text in the shape a library file must have: a
// KORVEL root, a KORVEL_HEADER with XML_TYPE 4, and one LIBRARY element holding the entries.
const char* const catalogueStart =
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?><KORVEL><KORVEL_HEADER XML_TYPE=\"4\"/><LIBRARY>";
const char* const catalogueEnd = "</LIBRARY></KORVEL>";
} // namespace

TEST(ZMiniPanelDefinitionTest, SizeAndRefusal)
{
    // Both sizes are read as integers from their attributes; the entry below shows that each
    // defaults to 0 when absent.
    ZReadDefinition<ZMiniPanelDefinition> sized(R"(<DEFINITION ID="210003" NAME="p" WIDTH="400" HEIGHT="300"/>)");
    EXPECT_EQ(sized.definition.ZgetWidth(), 400);
    EXPECT_EQ(sized.definition.ZgetHeight(), 300);
    ZReadDefinition<ZMiniPanelDefinition> bare(R"(<DEFINITION ID="210000" NAME="p"/>)");
    EXPECT_EQ(bare.definition.ZgetWidth(), 0);
    EXPECT_EQ(bare.definition.ZgetHeight(), 0);
}

// An entry without id stops its catalogue with the library's own line; the entries before it stay.
TEST(ZPanelCataloguesTest, EntryWithoutIdStopsTheCatalogue)
{
    auto& manager = Manager::zgetInstance();
    const struct
    {
        int kind;
        const char* line;
    } cases[] = {
        {Manager::miniPanelLibraryKind,
         "ZMiniPanelDefinitionLibrary->zloadComponentDefinition: Invalid definition detected!! Skipping definition!"},
        {Manager::systemComponentLibraryKind,
         "ZSystemComponentDefinitionLibrary->zloadComponentDefinition: Invalid definition detected!! Skipping "
         "definition!"},
    };
    for (const auto& testCase : cases)
    {
        manager.zclearAllLibraries();
        auto file = juce::File::createTempFile(".xml");
        // Three entries in file order: id 1 is kept and the entry with no ID stops the reading. Id
        // 3, which comes after it, is never loaded, and the load reports false.
        file.replaceWithText(juce::String(catalogueStart) + R"(<DEFINITION ID="1" NAME="a" WIDTH="5"/>)" +
                             R"(<DEFINITION NAME="b"/><DEFINITION ID="3" NAME="c"/>)" + catalogueEnd);
        ZLogCapture log;
        auto* library = manager.zgetLibrary(testCase.kind);
        EXPECT_FALSE(library->ZloadLibraryConfigFile(file.getFullPathName()));
        EXPECT_EQ(library->ZgetDefinitionIDList(), juce::Array<int>({1}));
        // The library's own line is expected as the second captured message; on a mismatch every
        // captured line is printed, joined by "|".
        EXPECT_EQ(log.zmessages()[1], testCase.line) << log.zmessages().joinIntoString("|");
        file.deleteFile();
    }
    // By now the loop's second pass has cleared all libraries and loaded id 1 only into the
    // system-component library. The manager finds id 1 there, so the cast to a mini panel yields
    // null.
    auto* panel = dynamic_cast<ZMiniPanelDefinition*>(manager.ZgetDefinition(1));
    EXPECT_EQ(panel, nullptr); // the last library read was the system components
    EXPECT_NE(dynamic_cast<ZSystemComponentDefinition*>(manager.ZgetDefinition(1)), nullptr);
    manager.zclearAllLibraries();
}

class BuiltInPanelCatalogues : public ::testing::Test
{
protected:
    // The built-in catalogues log while loading; the quiet capture swallows those lines for the
    // span of SetUp.
    void SetUp() override
    {
        manager.zclearAllLibraries();
        ZLogCapture quiet;
        manager.zloadBuiltInCatalogues();
    }
    void TearDown() override { manager.zclearAllLibraries(); }

    Manager& manager = Manager::zgetInstance();
};

TEST_F(BuiltInPanelCatalogues, MiniPanelSizes)
{
    const struct
    {
        int id, width, height;
    } cases[] = {{210000, 200, 400}, {210001, 200, 400}, {210002, 200, 400},
                 {210003, 400, 400}, {210004, 200, 400}, {210005, 200, 400}};
    // Ids 210000 to 210005 are all 200 by 400 except 210003, which is 400 wide; every one carries
    // the same drag type.
    for (const auto& testCase : cases)
    {
        auto* panel = dynamic_cast<ZMiniPanelDefinition*>(manager.ZgetDefinition(testCase.id));
        ASSERT_NE(panel, nullptr) << testCase.id;
        EXPECT_EQ(panel->ZgetWidth(), testCase.width);
        EXPECT_EQ(panel->ZgetHeight(), testCase.height);
        EXPECT_EQ(panel->ZgetDragType(), "KorvelPanelMiniTreeItem");
    }
    // Looked up by name through the manager, which searches across its libraries rather than
    // within one kind.
    auto* ethernet = manager.ZgetDefinitionByName("SYSTEM_ETHERNET_SWITCH");
    ASSERT_NE(ethernet, nullptr);
    EXPECT_EQ(ethernet->ZgetCategory2(), "NETWORK");
}

// The control elements' templates and main-family marks.
TEST_F(BuiltInPanelCatalogues, ControlTemplatesAndMarks)
{
    const struct
    {
        int kind, id;
        const char* templateName;
        bool quentaOnly;
    } cases[] = {
        {Manager::controlLibraryKind, 120000, "", false},
        {Manager::controlLibraryKind, 112000, "ControlDialTemplate", false},
        {Manager::controlLibraryKind, 112010, "ControlGraphTemplate", true},
        {Manager::controlLibraryKind, 112021, "ControlTextDialTemplate", true},
        {Manager::controlLibraryKind, 112102, "SystemRectangleTemplate", false},
        {Manager::controlLibraryKind, 112105, "SystemWebBrowserTemplate", true},
        {Manager::controlLibraryKind, 113006, "ControlMiniButtonTemplate", false},
        {Manager::controlLibraryKind, 114001, "ZScheduleDetailComponentTemplate", true},
        {Manager::genericControlLibraryKind, 116004, "ControlTextBoxTemplate", true},
        {Manager::genericControlLibraryKind, 116006, "ControlTextBoxTemplate", true},
        {Manager::thirdPartyControlLibraryKind, 115003, "ControlLedTemplate", true},
    };
    // Each case asks the named library directly, so an id held only by another library fails here.
    // ASSERT stops the test at the first missing id and prints it; the 116xxx ids live in the
    // generic-control library and 115003 in the third-party one.
    for (const auto& testCase : cases)
    {
        auto* control =
            dynamic_cast<ZControlDefinition*>(manager.zgetLibrary(testCase.kind)->ZfindDefinition(testCase.id));
        ASSERT_NE(control, nullptr) << testCase.id;
        EXPECT_EQ(control->ZgetTemplateName(), testCase.templateName) << testCase.id;
        EXPECT_EQ(control->ZisQuentaOnly(), testCase.quentaOnly) << testCase.id;
    }
}
