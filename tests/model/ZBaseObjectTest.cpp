/*
 * Pins down what the bare base object does by itself. Saving writes only the DEF_ID attribute and
 * the closing bracket, and stops at the first refused write. An element without DEF_ID yields
 * zNoObjectID, and no object is created for it. Initialising resets display order, view id and the
 * undo flag. Cloning copies component id, display order and view id, but keeps the target's object
 * id, parent and undo flag. Properties, drawing and loading are close to no-ops.
 */
#include "ModelTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"

TEST(ZBaseObject, SaveWritesOnlyTheObjectIdAndCloses)
{
    ZBaseObject object;
    object.ZsetObjectID(70010);
    object.ZsetCompID(5); // the base writes no component id
    juce::MemoryOutputStream out;
    EXPECT_TRUE(object.ZsaveXML(out, true, nullptr, nullptr));
    EXPECT_EQ(out.toString(), " DEF_ID=\"70010\">");

    // The stream refuses writing, so the save reports failure instead of writing on.
    RefusingStream refusing(0);
    EXPECT_FALSE(object.ZsaveXML(refusing, false, nullptr, nullptr));
    EXPECT_EQ(refusing.attempts, 1); // no ">" after the refused attribute
    // The shared helper drives the same save through streams that refuse writes, and expects it to
    // stop at the first refused one.
    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s) { return object.ZsaveXML(s, false, nullptr, nullptr); });
}

TEST(ZBaseObject, ElementWithoutDefIdNamesNoClass)
{
    EXPECT_EQ(ZgetXMLObjectID(*juce::parseXML("<COMPONENT COMP_ID=\"3\"/>")), zNoObjectID);
    EXPECT_EQ(ZgetXMLObjectID(*juce::parseXML("<COMPONENT DEF_ID=\"231000\"/>")), 231000);
    // The missing DEF_ID maps to zNoObjectID, and ZcreateObject returns null for that id.
    EXPECT_EQ(ZBaseObject::ZcreateObject(ZgetXMLObjectID(*juce::parseXML("<COMPONENT/>")), nullptr), nullptr);
}

TEST(ZBaseObject, InitialiseSetsTheDefaults)
{
    ZBaseObject object;
    object.ZsetDisplayOrder(4);
    object.ZsetViewObjectID(500000);
    object.ZsetUndoCopy(true);
    object.ZobjectInitialize();
    EXPECT_EQ(object.ZgetDisplayOrder(), -1);
    EXPECT_EQ(object.ZgetViewObjectID(), zNoObjectID);
    EXPECT_FALSE(object.ZisUndoCopy());
}

TEST(ZBaseObject, CloneCopiesIdentityInTheContainerOnly)
{
    ZBaseObject parentA, parentB;
    ZBaseObject source;
    source.ZsetObjectID(1);
    source.ZsetParent(&parentA);
    source.ZsetCompID(17);
    source.ZsetDisplayOrder(3);
    source.ZsetViewObjectID(500100);
    source.ZsetUndoCopy(true);

    ZBaseObject target;
    target.ZsetObjectID(2);
    target.ZsetParent(&parentB);
    target.ZsetUndoCopy(false);
    source.ZobjectClone(&target, 0);
    EXPECT_EQ(target.ZgetCompID(), 17);
    EXPECT_EQ(target.ZgetDisplayOrder(), 3);
    EXPECT_EQ(target.ZgetViewObjectID(), 500100);
    EXPECT_EQ(target.ZgetObjectID(), 2);
    EXPECT_EQ(target.ZgetParent(), &parentB);
    EXPECT_FALSE(target.ZisUndoCopy());
    // A null target must not crash; the test only needs the call to return.
    source.ZobjectClone(nullptr, 0);
}

TEST(ZBaseObject, PropertiesAndDrawing)
{
    ZBaseObject object;
    object.ZsetCompID(9);
    ZObjectPropertyTable table;
    // Property 0 carries the component id as its value, with its flag set.
    EXPECT_TRUE(object.ZgetObjectProperties(table, true, true));
    EXPECT_TRUE(table.ZhasValue(0));
    EXPECT_EQ(static_cast<int>(table.ZgetProperty(0).ZgetValue()), 9);
    EXPECT_TRUE(table.ZgetProperty(0).ZgetFlag());
    // The base refuses every property number it is given, including 0, so derived classes must
    // handle their own.
    for (int number : {0, 1, 3, 42})
        EXPECT_FALSE(object.ZsetObjectProperty(number, table));

    juce::MemoryOutputStream out;
    juce::Point<int> origin(50, 650);
    int handles = 1000;
    // The base draws nothing: no bytes reach the stream and the handle counter is not advanced.
    EXPECT_TRUE(object.ZwriteDXF(out, origin, {400, 600}, handles));
    EXPECT_EQ(out.getDataSize(), 0u);
    EXPECT_EQ(handles, 1000);
    EXPECT_TRUE(object.ZloadXML(*juce::parseXML("<COMPONENT DEF_ID=\"5\" COMP_ID=\"4\"/>")));
    EXPECT_EQ(object.ZgetCompID(), 9); // the base reads nothing
}
