#pragma once

#include "model/ZNamedComponent.h"
#include "project/ZBaseContainer.h"
#include "project/ZContainerListener.h"
#include "project/ZDocumentContainer.h"
#include "project/ZProjectSheetDetails.h"
#include "project/ZUndoableContainer.h"

#include <vector>

// Shared helpers of the container tests: test-only object ids in the factory, a plain container
// and a listener that records what it is told.

namespace ProjectTestIDs
{
// Ids the factory's table leaves unknown; the tests give them rows of their own.
constexpr int child = 7200001;
constexpr int container = 7200002;
constexpr int namedContainer = 7200003;
constexpr int undoableContainer = 7200004;
constexpr int documentContainer = 7200005;
constexpr int projectContainer = 7200006;
} // namespace ProjectTestIDs

void zregisterProjectTestRows();

// A named design object written as a COMPONENT element, as the real children are.
class TestChild : public ZNamedComponent
{
public:
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override
    {
        stream << "\n<COMPONENT";
        return ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
               stream.writeText("\n</COMPONENT>", false, false, nullptr);
    }
};

// A named design object that is also a base container, as the concrete containers are.
class TestBaseContainer : public ZNamedComponent, public ZBaseContainer
{
public:
    TestBaseContainer() { acceptedChildTags.add("COMPONENT"); }
    void zsetDrawingPage(bool isPage) { drawingPage = isPage; }
};

// An undoable container that reads COMPONENT elements and writes itself as a CONTAINER element.
class TestUndoableContainer : public ZUndoableContainer
{
public:
    TestUndoableContainer() { acceptedChildTags.add("COMPONENT"); }
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override
    {
        stream << "\n<CONTAINER";
        return ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
               stream.writeText("\n</CONTAINER>", false, false, nullptr);
    }
};

// A document page, and a project that is one (the title block shows the project's details).
class TestDocumentContainer : public ZDocumentContainer
{
public:
    TestDocumentContainer()
    {
        acceptedChildTags.add("COMPONENT");
        drawingPage = true;
    }
};

class TestProjectContainer : public TestDocumentContainer, public ZProjectSheetDetails
{
public:
    bool ZisContainerTypeInMask(juce::uint32 mask) const override { return (mask & 1u) != 0; }
    juce::String ZgetSheetCompanyName() const override { return company; }
    juce::String ZgetSheetCompanyAddress() const override { return "1 Quay Street"; }
    juce::String ZgetSheetAuthor() const override { return "R. Vale"; }
    juce::String company;
};

struct RecordingContainerListener : ZContainerListener
{
    void ZcontainerChildAdded(ZBaseObject* child) override { events.add("added " + juce::String(child->ZgetCompID())); }
    void ZcontainerChildRemoved(ZBaseObject* child) override
    {
        events.add("removed " + juce::String(child->ZgetCompID()));
    }
    void ZcontainerResized(int width, int height) override
    {
        events.add("resized " + juce::String(width) + "x" + juce::String(height));
    }
    void ZcontainerNotify() override {}
    void ZcontainerUndoStarted() override { events.add("undo started"); }
    void ZcontainerUndoFinished() override { events.add("undo finished"); }
    juce::StringArray events;
};

// A new named child of the test id with the given component id and name.
TestChild* zmakeTestChild(juce::uint16 compID = 0, const juce::String& name = {});
