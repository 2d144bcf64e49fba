/*
 * Sets up the shared model-test helpers. It registers the test ids once, both in the object
 * factory and in the control catalogue. TestContainer keeps its children in an owning list, has an
 * optional name registry, and keeps an undo record that holds raw pointers. In that record,
 * objects pushed as deleted are owned by the container. Other objects are borrowed and watched
 * through the destroyed-listener, so their entries become null rather than dangling. The remaining
 * helpers save and reload one element, read golden files, and check that writers give up at the
 * first refused write.
 */
#include "ModelTestSupport.h"

#include "definitions/catalogues/ZControlDefinition.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZConnectivityComponent.h"
#include "model/ZDragableComponent.h"
#include "model/ZIO.h"
#include "model/ZLink.h"
#include "model/ZObjectFactory.h"

namespace
{
// A model object whose twin id names the test view object, and one whose twin id names a class
// that is no view object.
class ModelWithTwin : public ZComponent
{
};

// Creator for the plain container row. The source is ignored, and false means
// ZisContainerTypeInMask is false for every mask.
ZBaseObject* createContainer(const ZObjectSource&)
{
    return new TestContainer(false);
}

// Creator for the project row. The true flag makes ZisContainerTypeInMask test bit 0 of the mask,
// so mask 1 gives true and mask 2 gives false.
ZBaseObject* createProjectContainer(const ZObjectSource&)
{
    return new TestContainer(true);
}
} // namespace

void zregisterModelTestRows()
{
    // A static local runs the lambda exactly once, even if several threads call this function.
    // Later calls only read the flag, so rows are never added twice.
    static const bool registered = []
    {
        using namespace ModelTestIDs;
        zaddObjectFactoryRow({{component, component}}, {"ZComponent", zcreateObjectWithoutSource<ZComponent>});
        zaddObjectFactoryRow({{sizable, sizable}},
                             {"ZSizableComponent", zcreateObjectWithoutSource<ZSizableComponent>});
        zaddObjectFactoryRow({{expandable, expandable}},
                             {"ZExpandableComponent", zcreateObjectWithoutSource<ZExpandableComponent>});
        zaddObjectFactoryRow({{dragable, dragable}},
                             {"ZDragableComponent", zcreateObjectWithoutSource<ZDragableComponent>});
        zaddObjectFactoryRow({{named, named}}, {"ZNamedComponent", zcreateObjectWithoutSource<ZNamedComponent>});
        // The container rows name no twin. The extra true marks are the ones
        // NewContainersGetTheRegistriesOfTheirRow checks: the plain row turns on names only, while
        // the project row, with its second true, turns on the 32-bit ids as well.
        zaddObjectFactoryRow({{container, container}}, {"TestContainer", createContainer, zNoObjectID, true});
        zaddObjectFactoryRow({{projectContainer, projectContainer}},
                             {"TestContainer", createProjectContainer, zNoObjectID, true, true});
        // This row uses the source-taking creator, so each TestViewObject remembers the model
        // object it was made for.
        zaddObjectFactoryRow({{viewObject, viewObject}}, {"TestViewObject", zcreateObjectFromSource<TestViewObject>});
        // Both twin rows build the same class. The first names the view-object id as its twin. The
        // second names the plain component id, whose class is no ZViewObject.
        zaddObjectFactoryRow({{modelWithTwin, modelWithTwin}},
                             {"ModelWithTwin", zcreateObjectWithoutSource<ModelWithTwin>, viewObject});
        zaddObjectFactoryRow({{modelWithBadTwin, modelWithBadTwin}},
                             {"ModelWithTwin", zcreateObjectWithoutSource<ModelWithTwin>, component});
        // The chain classes and both containers get catalogue entries; the plain component gets
        // none. Only dragable is marked QUENTA_ONLY.
        zaddTestDefinition(sizable, "TEST_SIZABLE", "Test sizable");
        zaddTestDefinition(expandable, "TEST_EXPANDABLE", "Test expandable");
        zaddTestDefinition(dragable, "TEST_DRAGABLE", "Test dragable", true);
        zaddTestDefinition(named, "TEST_NAMED", "Test named");
        zaddTestDefinition(container, "TEST_CONTAINER", "Test container");
        zaddTestDefinition(projectContainer, "TEST_PROJECT", "Test project");
        return true;
    }();
    // The flag exists only to trigger the one-time initialisation; ignoreUnused keeps it from
    // raising an unused-variable warning.
    juce::ignoreUnused(registered);
}

void zaddTestDefinition(int id, const juce::String& name, const juce::String& description, bool quentaOnly)
{
    auto* library =
        ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::controlLibraryKind);
    // An entry that already exists wins, so calling again with a different name or description
    // changes nothing.
    if (library->ZfindDefinition(id) != nullptr)
        return;
    juce::XmlElement element("DEFINITION");
    element.setAttribute("ID", id);
    element.setAttribute("NAME", name);
    element.setAttribute("DESC", description);
    // When not asked for, the attribute is left out entirely rather than written as FALSE.
    if (quentaOnly)
        element.setAttribute("QUENTA_ONLY", "TRUE");
    auto* definition = new ZControlDefinition();
    definition->ZloadXML(&element);
    library->zaddDefinition(definition);
}

TestContainer::~TestContainer()
{
    // Owned entries, meaning objects recorded as deleted, are freed here. For borrowed entries the
    // container stops listening. Entries nulled by ZcomponentDestroyedCallback fail the
    // dynamic_cast and are skipped.
    for (auto& entry : undoEntries)
    {
        if (entry.owned)
            delete entry.object;
        else if (auto* component = dynamic_cast<ZComponent*>(entry.object))
            component->ZremoveComponentDestroyedListener(this);
    }
    undoEntries.clear();
    // Listeners are removed before the owning list deletes the children. Otherwise deleting a
    // child would call back into this half-destroyed container.
    children.clear(true);
}

ZBaseObject* TestContainer::ZgetChildByCompID(juce::uint16 compID)
{
    // Searches the list in order, so the first child with a matching id hides any later
    // duplicates. Returns nullptr when no child matches.
    for (auto* child : children)
        if (child->ZgetCompID() == compID)
            return child;
    return nullptr;
}

bool TestContainer::ZcheckLinkTagNameUnique(const juce::String& name, ZIO* skipPoint)
{
    // Children that are not connectivity components are ignored. One refusal is enough to make the
    // name not unique, and an empty list gives true.
    for (auto* child : children)
        if (auto* component = dynamic_cast<ZConnectivityComponent*>(child))
            if (!component->ZisLinkTagNameFree(name, skipPoint))
                return false;
    return true;
}

void TestContainer::ZpushUndoStart()
{
    if (recordingSuspended)
        return;
    // Two group starts in a row collapse into one, so an empty group never separates two real
    // groups.
    if (!undoEntries.empty() && undoEntries.back().kind == ZUndoKind::groupStart)
        return;
    undoEntries.push_back({ZUndoKind::groupStart, nullptr, false});
}

void TestContainer::ZpushUndoBuffer(ZUndoKind kind, ZBaseObject* object)
{
    if (recordingSuspended)
        return;
    // A null object is logged and dropped, so every pushed entry has an object. Entries can still
    // become null later, when their object is destroyed.
    if (object == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZUndoableContainer::ZpushUndoBuffer: Trying to push in empty object. Ignored!");
        return;
    }
    // A deleted object is marked as an undo copy and owned by the record. Either the destructor or
    // zundoLastGroup frees it, unless a point takes it back.
    if (kind == ZUndoKind::deleted)
    {
        object->ZsetUndoCopy(true);
        undoEntries.push_back({kind, object, true});
        return;
    }
    undoEntries.push_back({kind, object, false});
    if (auto* component = dynamic_cast<ZComponent*>(object))
        component->ZaddComponentDestroyedListener(this);
}

void TestContainer::ZcomponentDestroyedCallback(ZComponent* component)
{
    // Only borrowed entries are nulled. An owned copy is never watched, because the record itself
    // keeps it alive.
    for (auto& entry : undoEntries)
        if (!entry.owned && entry.object == component)
            entry.object = nullptr;
}

int TestContainer::znumUndoObjects() const
{
    int count = 0;
    // For the record start, added, deleted, start, added, the count is 3.
    for (const auto& entry : undoEntries)
        if (entry.kind != ZUndoKind::groupStart)
            ++count;
    return count;
}

bool TestContainer::zundoLastGroup()
{
    ZUndoRecordingSuspender suspender(this);
    bool result = true;
    // Pops entries from the back until a group start, which is consumed too; if no group start
    // exists, the whole record is undone. Each entry is copied before pop_back, so it stays valid
    // after the pop.
    while (!undoEntries.empty())
    {
        const auto entry = undoEntries.back();
        undoEntries.pop_back();
        if (entry.kind == ZUndoKind::groupStart)
            break;
        auto* link = dynamic_cast<ZLink*>(entry.object);
        // Entries that are not links, including ones nulled after their object was destroyed, make
        // the result false, but undoing continues.
        if (link == nullptr)
        {
            result = false;
            continue;
        }
        // The listener is dropped only for borrowed links, because owned links were never
        // registered as listened to.
        if (!entry.owned)
            link->ZremoveComponentDestroyedListener(this);
        // The direction of the source point picks the call: output points use the output-link
        // calls, and every other direction uses the in-out variant.
        auto* source = link->ZreObtainSourceDestintaionIOObject();
        if (entry.kind == ZUndoKind::added)
        {
            if (source == nullptr)
                result = false;
            else if (source->ZgetDirection() == ZIO::outputDirection)
                source->ZdeleteOutputLink(link);
            else
                source->ZdeleteInOutSourceLink(link);
            continue;
        }
        // A deleted link goes back; the entry gives it up only when its point took it.
        ZLink* back = nullptr;
        if (source != nullptr)
            back = source->ZgetDirection() == ZIO::outputDirection ? source->ZreConnectRemovedOutputLink(link)
                                                                   : source->ZreConnectRemovedInputAndOutputLink(link);
        // If no point took the link back, it now belongs to no one, because its entry is gone. So
        // it is deleted here.
        if (back == nullptr)
        {
            delete link;
            result = false;
        }
    }
    return result;
}

void TestContainer::zadoptChild(ZBaseObject* child)
{
    // The parent and, for components, the delegate are set before the child joins the owning list.
    // With a registry, the child's name is inserted; a duplicate name is not reported.
    child->ZsetParent(this);
    if (auto* component = dynamic_cast<ZComponent*>(child))
        component->ZsetDelegate(this);
    children.add(child);
    if (hasNameRegistry)
        if (auto* named = dynamic_cast<ZNamedComponent*>(child))
            registeredNames.insert(named->ZgetName());
}

void TestContainer::ZenableUniqueRegistries(bool withNames, bool withIds32)
{
    // Records the call count and flags for the tests. Only withNames creates a registry, and it
    // starts empty on each such call. withIds32 is only recorded.
    ++enableCalls;
    namesEnabled = withNames;
    ids32Enabled = withIds32;
    if (withNames)
    {
        hasNameRegistry = true;
        registeredNames.clear();
    }
}

bool TestContainer::ZreserveChildName(const juce::String& name)
{
    if (!hasNameRegistry)
        return true;
    // Without a registry every name is accepted. With one, insert gives false for a name that is
    // already taken.
    return registeredNames.insert(name).second;
}

bool TestContainer::ZreleaseChildName(const juce::String& name)
{
    if (!hasNameRegistry)
        return true;
    // Returns true only when the name was present, so releasing the same name twice gives true and
    // then false.
    return registeredNames.erase(name) == 1;
}

ZBaseObject* TestContainer::ZgetChildByDisplayOrder(int& order)
{
    // The order advances even when nothing matches, so a caller can walk 0, 1, 2 and onward until
    // nullptr comes back.
    const int wanted = order++;
    for (auto* child : children)
        if (child->ZgetDisplayOrder() == wanted)
            return child;
    return nullptr;
}

bool TestContainer::ZwriteContainerSizeXML(juce::OutputStream& stream)
{
    // The && stops at the first failed write, so if the width write is refused, the height is
    // never attempted.
    return zwriteXMLText(stream, " CONTAINER_WIDTH=\"" + juce::String(containerWidth) + "\"") &&
           zwriteXMLText(stream, " CONTAINER_HEIGHT=\"" + juce::String(containerHeight) + "\"");
}

void TestContainer::ZloadContainerSizeXML(const juce::XmlElement& element)
{
    // Missing attributes read as 0, not as the 3000 by 2000 defaults.
    containerWidth = element.getIntAttribute("CONTAINER_WIDTH", 0);
    containerHeight = element.getIntAttribute("CONTAINER_HEIGHT", 0);
}

bool TestContainer::ZloadContainerXML(const juce::XmlElement& element)
{
    // Remembers whether the caller had suspended recording before the children are read.
    // failChildrenLoad makes the load fail before any child is built.
    suspendedWhileChildrenRead = recordingSuspended;
    if (failChildrenLoad)
        return false;
    for (auto* childElement : element.getChildIterator())
    {
        auto* child = ZBaseObject::ZcreateObject(ZgetXMLObjectID(*childElement), this);
        // On a null or failed child, that child is deleted and loading stops; children adopted
        // earlier stay in the list.
        if (child == nullptr || !child->ZloadXML(*childElement))
        {
            delete child;
            return false;
        }
        zadoptChild(child);
    }
    return true;
}

bool TestContainer::ZwriteChildrenXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    for (auto* child : children)
        if (!zwriteXMLText(stream, "\n<COMPONENT") || !child->ZsaveXML(stream, withDependents, context1, context2) ||
            !zwriteXMLText(stream, "\n</COMPONENT>"))
            return false;
    return true;
}

juce::String zsaveElement(ZBaseObject& object, const juce::String& tag)
{
    juce::MemoryOutputStream stream;
    // A failed write is reported through EXPECT, but the text written so far is still returned.
    EXPECT_TRUE(zwriteXMLText(stream, "\n<" + tag));
    EXPECT_TRUE(object.ZsaveXML(stream, false, nullptr, nullptr));
    EXPECT_TRUE(zwriteXMLText(stream, "\n</" + tag + ">"));
    return stream.toUTF8();
}

std::unique_ptr<ZBaseObject> zloadElement(const juce::String& elementText, ZBaseObject* parent)
{
    // Unparsable text, an id the factory cannot build, or a failed load each record a test failure
    // and return null. On a failed load, the unique_ptr deletes the half-loaded object.
    zregisterModelTestRows();
    auto element = juce::parseXML(elementText);
    if (element == nullptr)
    {
        ADD_FAILURE() << "not XML: " << elementText;
        return nullptr;
    }
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(ZgetXMLObjectID(*element), parent));
    if (object == nullptr || !object->ZloadXML(*element))
    {
        ADD_FAILURE() << "cannot load: " << elementText;
        return nullptr;
    }
    return object;
}

juce::String zreadGoldenFile(const juce::String& name)
{
    const juce::File file = juce::File(ZMODEL_GOLDEN_DIR).getChildFile(name);
    // If the file is missing, the expectation fails and loadFileAsString gives empty text, so
    // callers get no rows.
    EXPECT_TRUE(file.existsAsFile()) << file.getFullPathName();
    return file.loadFileAsString();
}

std::vector<FactoryGoldenRow> zreadFactoryGoldenRows()
{
    std::vector<FactoryGoldenRow> rows;
    juce::StringArray lines;
    lines.addLines(zreadGoldenFile("factory_rows.tsv"));
    for (const auto& line : lines)
    {
        if (line.isEmpty() || line.startsWithChar('#'))
            continue;
        FactoryGoldenRow row{line, juce::StringArray::fromTokens(line, "\t", ""), {}};
        // The first cell is a comma list of single ids or first-last ranges. For example,
        // "10,20-25" gives {10,10} and {20,25}.
        for (const auto& item : juce::StringArray::fromTokens(row.cells[0], ",", ""))
        {
            const int first = item.upToFirstOccurrenceOf("-", false, false).getIntValue();
            const int last = item.contains("-") ? item.fromFirstOccurrenceOf("-", false, false).getIntValue() : first;
            row.ranges.add({first, last});
        }
        rows.push_back(row);
    }
    return rows;
}

void zexpectStopsAtFirstRefusedWrite(const std::function<bool(juce::OutputStream&)>& writer)
{
    // A stream accepting 2^30 writes counts the writes a full run takes and keeps the full text.
    // Then, for each k below that count, a stream accepting k writes must get false after exactly
    // k+1 attempts, holding a prefix of the full text. For a three-write output, k runs 0, 1, 2.
    RefusingStream counting(1 << 30);
    ASSERT_TRUE(writer(counting));
    const int totalWrites = counting.attempts;
    const juce::String full = counting.ztext();

    for (int refused = 0; refused < totalWrites; ++refused)
    {
        RefusingStream stream(refused);
        EXPECT_FALSE(writer(stream)) << "write " << refused << " refused";
        EXPECT_EQ(stream.attempts, refused + 1) << "writes went on after refused write " << refused;
        EXPECT_TRUE(full.startsWith(stream.ztext()));
    }
}
