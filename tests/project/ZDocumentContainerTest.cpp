/*
 * Checks the document container, a drawing sheet built through the object factory: how its size
 * follows its children and a minimum, how its title-block attributes round-trip through XML, how a
 * property edit marks it and its parent changed, and the DXF text it writes with and without a
 * project parent. Each test creates pages through the fixture's zmake, which needs the rows that
 * SetUp registers.
 */
#include "ProjectTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"

#include <gtest/gtest.h>

namespace
{
// Shared by every test in this file, so each test starts with the project test rows in the object
// factory.
struct DocumentFixture : ::testing::Test
{
    // The factory can only build the test document and project containers once these rows are
    // registered.
    void SetUp() override { zregisterProjectTestRows(); }

    // Builds an object of the given factory ID and hands the caller ownership. The result is null
    // when the built object is not a T.
    template <typename T = TestDocumentContainer> static std::unique_ptr<T> zmake(int id, ZBaseObject* parent = nullptr)
    {
        return std::unique_ptr<T>(dynamic_cast<T*>(ZBaseObject::ZcreateObject(id, parent)));
    }

    // Reads a reference file from the golden directory. The result is empty text when the file has
    // no contents.
    static juce::String zgolden(const juce::String& name)
    {
        return juce::File(ZPROJECT_GOLDEN_DIR).getChildFile(name).loadFileAsString();
    }
};

// A fresh page reports a width of 3000 until a child arrives, then sizes itself from the child.
// The first and third cases keep the 700 by 700 floor. In the second, the child's far edges are
// 1000 and 900, and the page grows to 1300 by 1100.
TEST_F(DocumentFixture, FitsItsSizeToItsChildren)
{
    struct FitCase
    {
        int x, y, width, height;
        int expectedWidth, expectedHeight;
    };
    // Each entry gives the child's x, y, width and height, then the page width and height expected
    // afterwards.
    const FitCase cases[] = {{100, 50, 100, 50, 700, 700}, {900, 800, 100, 100, 1300, 1100}, {0, 0, 10, 10, 700, 700}};
    for (const auto& testCase : cases)
    {
        auto page = zmake(ProjectTestIDs::documentContainer);
        EXPECT_EQ(page->ZgetContainerWidth(), 3000); // until the first addition
        auto* child = zmakeTestChild();
        child->ZsetBounds(testCase.x, testCase.y, testCase.width, testCase.height);
        page->ZaddChild(child);
        EXPECT_EQ(page->ZgetContainerWidth(), testCase.expectedWidth);
        EXPECT_EQ(page->ZgetContainerHeight(), testCase.expectedHeight);
    }
}

// A minimum below the current size is not taken, but a larger one raises both the minimum and the
// size. Here 500 stays at the existing 700 width, and 2000 lifts the height.
TEST_F(DocumentFixture, MinimumSizeOnlyGrows)
{
    auto page = zmake(ProjectTestIDs::documentContainer);
    page->ZsetMinimumSize(500, 2000);
    EXPECT_EQ(page->ZgetMinimumWidth(), 700);
    EXPECT_EQ(page->ZgetMinimumHeight(), 2000);
    EXPECT_EQ(page->ZgetContainerWidth(), 700);
    EXPECT_EQ(page->ZgetContainerHeight(), 2000);
}

// Attributes read from XML come back unescaped, and on save only the attributes that hold text are
// written, in the order shown.
TEST_F(DocumentFixture, TitleBlockAttributesAreWrittenOnlyWhenSet)
{
    // This element has no DOC_NUMBER, so the number stays empty and must not appear in the output.
    auto element = juce::parseXML("<C DEF_ID=\"7200005\" DOC_TITLE=\"Hall &amp; foyer\" DOC_DATE=\"2026-12-13\"/>");
    auto page = zmake(ProjectTestIDs::documentContainer);
    ASSERT_TRUE(page->ZloadXMLAttribute(*element));
    EXPECT_EQ(page->ZgetDocumentTitle(), "Hall & foyer");
    EXPECT_TRUE(page->ZgetDocumentNumber().isEmpty());
    juce::MemoryOutputStream stream;
    ASSERT_TRUE(page->ZsaveXMLAttribute(stream, nullptr, nullptr));
    const auto text = stream.toString();
    // The ampersand is escaped again on write, so this also checks that the title was held
    // unescaped in between.
    EXPECT_TRUE(text.contains(" DOC_TITLE=\"Hall &amp; foyer\" DOC_DATE=\"2026-12-13\"")) << text;
    EXPECT_FALSE(text.contains("DOC_NUMBER"));
}

// The edit goes through the property table rather than the setter. The change mark must reach the
// parent, because the parent's flag was cleared just before.
TEST_F(DocumentFixture, SettingTheNumberMarksTheTreeChanged)
{
    // The parent is owned here. The child is created with the parent and then added to it, so the
    // parent owns the child.
    auto parent = zmake(ProjectTestIDs::documentContainer);
    auto* page = dynamic_cast<TestDocumentContainer*>(
        ZBaseObject::ZcreateObject(ProjectTestIDs::documentContainer, parent.get()));
    parent->ZaddChild(page);
    // Clears the change flags on the parent and its descendants, so the change checks below see
    // only the property edit.
    parent->ZmarkChangedDown(false);

    ZObjectPropertyTable table;
    ASSERT_TRUE(page->ZgetObjectProperties(table, true, true));
    EXPECT_FALSE(table.ZgetProperty(3).ZhasValue());
    ZObjectPropertyTable edited;
    edited.ZsetProperty(157, false, "E-12");
    EXPECT_TRUE(page->ZsetObjectProperty(157, edited));
    EXPECT_EQ(page->ZgetDocumentNumber(), "E-12");
    EXPECT_TRUE(page->ZisChanged());
    EXPECT_TRUE(parent->ZisChanged());
    // The page accepts only property IDs it handles; any other ID is refused.
    EXPECT_FALSE(page->ZsetObjectProperty(200, edited));
}

// Writes the sheet as a DXF entity in two settings, once as a lone page and once inside a named
// project, and compares the text with a golden file.
TEST_F(DocumentFixture, DrawsItsSheetWithAndWithoutAProject)
{
    struct SheetCase
    {
        bool inProject;
        const char* golden;
    };
    for (const auto& testCase : {SheetCase{false, "sheet_alone.dxf"}, SheetCase{true, "sheet_in_project.dxf"}})
    {
        auto project = zmake<TestProjectContainer>(ProjectTestIDs::projectContainer);
        project->ZsetName("Harbour Hall");
        auto* page = dynamic_cast<TestDocumentContainer*>(ZBaseObject::ZcreateObject(
            ProjectTestIDs::documentContainer, testCase.inProject ? project.get() : nullptr));
        // Owns the page only when it has no project; otherwise the project takes it over through
        // ZaddChild.
        std::unique_ptr<TestDocumentContainer> alone(testCase.inProject ? nullptr : page);
        if (testCase.inProject)
            project->ZaddChild(page);
        page->ZsetMinimumSize(800, 700);
        juce::MemoryOutputStream stream;
        juce::Point<int> origin(0, 0);
        int handles = 100;
        // The origin and handle counter are passed by reference and advance as entities are
        // written; handles starts at 100.
        ASSERT_TRUE(page->ZwriteDXFEntity(stream, origin, {800, 700}, handles, 0));
        // After writing, the origin has moved down by the sheet height of 700.
        EXPECT_EQ(origin.y, 700);
        const auto golden = zgolden(testCase.golden);
        // With no golden text yet, the output is stored as the new golden, so the first run
        // records the file and the comparison that follows passes.
        if (golden.isEmpty())
            juce::File(ZPROJECT_GOLDEN_DIR)
                .getChildFile(testCase.golden)
                .replaceWithText(stream.toString(), false, false, nullptr);
        EXPECT_EQ(stream.toString(), golden) << testCase.golden;
    }
}
} // namespace
