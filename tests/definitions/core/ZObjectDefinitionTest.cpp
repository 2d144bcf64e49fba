/*
 * Tests how an object definition reads its common attributes, which values set its flags, when it
 * refuses an entry, how it writes its attributes back and how it copies into another definition.
 * It then covers the library's handling of duplicate ids and names, removal and catalogue-entry
 * loading, and the manager's lookup across libraries. Control and manufacturer definitions serve
 * where a derived kind is needed. The last test adds to the shared manager and clears all its
 * libraries before finishing.
 */
#include "definitions/catalogues/ZControlDefinition.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Parses the text with JUCE; the returned element is null when the text is not well-formed XML.
std::unique_ptr<juce::XmlElement> element(const juce::String& text)
{
    return juce::parseXML(text);
}
} // namespace

TEST(ZObjectDefinition, ReadsTheCommonAttributes)
{
    // IMAGE and DRAG_CUR are read but not checked here.
    auto xml = element("<DEFINITION ID=\"112000\" NAME=\"DIAL\" DESC=\"Dial\" HIDDEN=\"TRUE\" CAT1=\"Korvel\" "
                       "CAT2=\"Controls\" MANUFACTURER=\"Korvel\" OEM=\"OEM_ALL\" REGION=\"Europe\" IMAGE=\"dial_png\" "
                       "DRAG_CUR=\"cur\" DRAG_TYPE=\"CONTROL\" DISPLAY_ORDER=\"4\" LIMITED_OBJ=\"TRUE\" "
                       "TOTAL_LIMIT=\"16\" TEMPLATE=\"DialTemplate\" QUENTA_ONLY=\"TRUE\"/>");
    ZControlDefinition definition;
    // ZloadXML returns the id it read, which tells a kept entry from a refused one, whose result
    // is 0.
    EXPECT_EQ(definition.ZloadXML(xml.get()), 112000);
    EXPECT_EQ(definition.ZgetName(), "DIAL");
    EXPECT_EQ(definition.ZgetDescription(), "Dial");
    EXPECT_TRUE(definition.ZisHidden());
    // Outside the rebranded edition the maker's name stays as written.
    EXPECT_EQ(definition.ZgetCategory1(), "Korvel");
    EXPECT_EQ(definition.ZgetManufacturer(), "Korvel");
    EXPECT_EQ(definition.ZgetOEM(), "OEM_ALL");
    EXPECT_EQ(definition.ZgetRegion(), "Europe");
    EXPECT_EQ(definition.ZgetDragType(), "CONTROL");
    EXPECT_EQ(definition.ZgetDisplayOrder(), 4);
    EXPECT_TRUE(definition.ZisLimitedObject());
    EXPECT_EQ(definition.ZgetTotalLimit(), 16);
    EXPECT_EQ(definition.ZgetTemplateName(), "DialTemplate");
    EXPECT_TRUE(definition.ZisQuentaOnly());
}

TEST(ZObjectDefinition, FlagsAreSetOnlyByExactlyTRUE)
{
    // "true", "True" and "yes" all leave the flags off, while the previous test shows that "TRUE"
    // sets them.
    auto xml = element("<DEFINITION ID=\"5\" HIDDEN=\"true\" LIMITED_OBJ=\"True\" QUENTA_ONLY=\"yes\"/>");
    ZControlDefinition definition;
    EXPECT_EQ(definition.ZloadXML(xml.get()), 5);
    EXPECT_FALSE(definition.ZisHidden());
    EXPECT_FALSE(definition.ZisLimitedObject());
    EXPECT_FALSE(definition.ZisQuentaOnly());
}

TEST(ZObjectDefinition, AnEntryWithoutIdIsRefused)
{
    // A missing ID and an ID of 0 are treated alike: the result is 0, one line is logged, and
    // reading stops before the name.
    for (const char* text : {"<DEFINITION NAME=\"X\"/>", "<DEFINITION ID=\"0\" NAME=\"X\"/>"})
    {
        ZLogCapture log;
        ZControlDefinition definition;
        EXPECT_EQ(definition.ZloadXML(element(text).get()), 0);
        EXPECT_EQ(log.zmessages(),
                  juce::StringArray("ZObjectDeifnition->ZloadXML: Cannot find definition ID. Definition Skipped!"));
        EXPECT_TRUE(definition.ZgetName().isEmpty()); // nothing else is read
    }
    ZLogCapture log;
    ZObjectDefinition definition;
    // A null element also returns 0 and logs a different line.
    EXPECT_EQ(definition.ZloadXML(nullptr), 0);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZObjectDeifnition->ZloadXML: XML element is null. Definition Skipped!"));
}

TEST(ZObjectDefinition, WrittenTextsAreEscaped)
{
    ZManufacturerDefinition definition;
    definition.ZloadXML(element("<DEFINITION ID=\"7\" NAME=\"A&quot;B\" DESC=\"x &amp; y\" CAT1=\"c\" "
                                "MANUFACTURER=\"&lt;M&gt;\" OEM=\"o\" REGION=\"r&apos;\"/>")
                            .get());
    juce::MemoryOutputStream out;
    // Every attribute is written with a leading space in the fixed order ID, NAME, DESC, CAT1,
    // CAT2, MANUFACTURER, OEM, REGION. The absent CAT2 is written empty, and the unescaped texts
    // are escaped again, so each value appears as it did in the input.
    EXPECT_TRUE(definition.ZsaveXMLAttribute(out));
    EXPECT_EQ(out.toString(), " ID=\"7\" NAME=\"A&quot;B\" DESC=\"x &amp; y\" CAT1=\"c\" CAT2=\"\""
                              " MANUFACTURER=\"&lt;M&gt;\" OEM=\"o\" REGION=\"r&apos;\"");
}

TEST(ZObjectDefinition, CopyingIntoAPlainDefinitionCopiesTheBaseFields)
{
    ZManufacturerDefinition source;
    source.ZloadXML(element("<DEFINITION ID=\"9\" NAME=\"N\" MANUFACTURER=\"M\"/>").get());
    ZObjectDefinition plain;
    // Copying into the base type takes the base fields, while copying into another manufacturer
    // definition also takes the manufacturer. For a null target the test only requires the call to
    // return.
    source.ZcopyDefinition(&plain);
    EXPECT_EQ(plain.ZgetID(), 9);
    EXPECT_EQ(plain.ZgetName(), "N");
    ZManufacturerDefinition other;
    source.ZcopyDefinition(&other);
    EXPECT_EQ(other.ZgetManufacturer(), "M");
    source.ZcopyDefinition(nullptr);

    ZManufacturerDefinition custom;
    // ZsetCustomDefaults sets fixed texts for both categories and the manufacturer.
    custom.ZsetCustomDefaults();
    EXPECT_EQ(custom.ZgetCategory1(), "Custom Defined");
    EXPECT_EQ(custom.ZgetCategory2(), "Others");
    EXPECT_EQ(custom.ZgetManufacturer(), "User Defined");
}

namespace
{
// Builds a control definition from an id and name; ownership passes to a library only when it
// accepts the definition.
ZControlDefinition* makeDefinition(int id, const juce::String& name)
{
    auto* definition = new ZControlDefinition();
    definition->ZloadXML(element("<DEFINITION ID=\"" + juce::String(id) + "\" NAME=\"" + name + "\"/>").get());
    return definition;
}
} // namespace

TEST(ZObjectDefinitionLibrary, DuplicateIdsAndNames)
{
    ZControlDefinitionLibrary library;
    auto* first = makeDefinition(1, "ONE");
    library.zaddDefinition(first);

    ZLogCapture log;
    std::unique_ptr<ZControlDefinition> sameId(makeDefinition(1, "OTHER"));
    // A refused definition is not taken, so the unique_ptr deletes it at the end of the test.
    library.zaddDefinition(sameId.get()); // refused: the caller keeps it
    auto* sameName = makeDefinition(2, "ONE");
    // The duplicate name is refused for the name index only: id 2 still finds this definition,
    // while the name ONE keeps pointing at id 1.
    library.zaddDefinition(sameName);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZObjectDefinitionLibrary::zaddDefinition: try to add in duplicate definition id=1",
                                 "ZObjectDefinitionLibrary::zaddDefinition: try to add in duplicate definition "
                                 "name=ONE"}));
    EXPECT_EQ(library.ZfindDefinition(1), first);
    EXPECT_EQ(library.ZfindDefinition(2), sameName);
    EXPECT_EQ(library.ZfindDefinitionByName("ONE"), first);
    EXPECT_FALSE(library.ZhasDefinitionName("OTHER"));
}

TEST(ZObjectDefinitionLibrary, RemovedDefinitionsStayOwnedUntilCleared)
{
    ZControlDefinitionLibrary library;
    auto* definition = makeDefinition(3, "THREE");
    library.zaddDefinition(definition);
    // Removal drops the id and the name from both indexes, yet the object stays owned, so the
    // pointer remains valid.
    EXPECT_TRUE(library.ZremoveDefinitionByID(3));
    EXPECT_EQ(library.ZfindDefinition(3), nullptr);
    EXPECT_EQ(library.ZfindDefinitionByName("THREE"), nullptr);
    EXPECT_EQ(definition->ZgetName(), "THREE"); // still alive
    // A second removal of the same id finds nothing and returns false.
    EXPECT_FALSE(library.ZremoveDefinitionByID(3));
    library.ZclearLibrary(); // deletes it once (checked by the sanitizer build)
}

TEST(ZObjectDefinitionLibrary, LoadsControlDefinitionsAndRefusesUnusableOnes)
{
    ZControlDefinitionLibrary library;
    // The library builds a ZControlDefinition from the element and files it under the id it read.
    EXPECT_TRUE(library.zloadComponentDefinition(element("<DEFINITION ID=\"112005\" NAME=\"BUTTON\"/>").get()));
    EXPECT_NE(dynamic_cast<ZControlDefinition*>(library.ZfindDefinition(112005)), nullptr);

    ZLogCapture log;
    EXPECT_FALSE(library.zloadComponentDefinition(element("<DEFINITION NAME=\"NO_ID\"/>").get()));
    EXPECT_TRUE(log.zmessages().contains(
        "ZControlDefinitionLibrary->zloadComponentDefinition: Invalid definition detected!! Skipping definition!"));
    // A duplicate id read from a catalogue is freed by the reader (checked by the sanitizer build).
    EXPECT_TRUE(library.zloadComponentDefinition(element("<DEFINITION ID=\"112005\" NAME=\"AGAIN\"/>").get()));
    // The duplicate entry returned true, unlike the entry without an ID, yet the id still holds
    // BUTTON.
    EXPECT_EQ(library.ZfindDefinition(112005)->ZgetName(), "BUTTON");
}

TEST(ZDefinitionLibraryManager, LooksUpEveryLibraryAndWarnsOnAMiss)
{
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    auto* generic = makeDefinition(116099, "GENERIC_TEST");
    manager.zgetLibrary(ZDefinitionLibraryManager::genericControlLibraryKind)->zaddDefinition(generic);
    // The manager finds a definition added straight to one of its libraries, both by id and by
    // name.
    EXPECT_EQ(manager.ZgetDefinition(116099), generic);
    EXPECT_EQ(manager.ZgetDefinitionByName("GENERIC_TEST"), generic);
    // 19 is not a library kind, so no library is returned.
    EXPECT_EQ(manager.zgetLibrary(19), nullptr);

    ZLogCapture log(2);
    // Each miss returns null and logs one warning, the first for the id and the second for the
    // name.
    EXPECT_EQ(manager.ZgetDefinition(116098), nullptr);
    EXPECT_EQ(manager.ZgetDefinitionByName("NOWHERE"), nullptr);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDefinitionLibraryManager->ZgetDefinition: Definition ID not found: 116098",
                                 "ZDefinitionLibraryManager->ZgetDefinition: Definition Name not found: NOWHERE"}));
    EXPECT_EQ(log.zlevels(), juce::StringArray({"WARNING", "WARNING"}));

    // Clearing all libraries deletes the definition added above, leaving the shared manager empty
    // for later tests.
    manager.zclearAllLibraries();
    EXPECT_EQ(manager.zgetLibrary(ZDefinitionLibraryManager::genericControlLibraryKind)->ZfindDefinition(116099),
              nullptr);
}
