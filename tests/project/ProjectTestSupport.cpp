/*
 * Registers the container tests' factory rows once per process, after the project's own rows, and
 * builds named TestChild objects through the factory. zregisterProjectTestRows must run before
 * zmakeTestChild, because the child is created from its test id.
 */
#include "ProjectTestSupport.h"

#include "model/ZObjectFactory.h"
#include "project/ProjectObjectFactoryRows.h"

void zregisterProjectTestRows()
{
    // The static initialiser runs the lambda only once; later calls just read the flag.
    static const bool registered = []
    {
        zregisterProjectObjectFactoryRows();
        zaddObjectFactoryRow({{ProjectTestIDs::child, ProjectTestIDs::child}},
                             {"TestChild", zcreateObjectWithoutSource<TestChild>, zNoObjectID});
        zaddObjectFactoryRow({{ProjectTestIDs::container, ProjectTestIDs::container}},
                             {"TestBaseContainer", zcreateObjectWithoutSource<TestBaseContainer>, zNoObjectID});
        // namedContainer builds the same TestBaseContainer class as container; its row differs
        // only in the two trailing true values.
        zaddObjectFactoryRow(
            {{ProjectTestIDs::namedContainer, ProjectTestIDs::namedContainer}},
            {"TestBaseContainer", zcreateObjectWithoutSource<TestBaseContainer>, zNoObjectID, true, true});
        zaddObjectFactoryRow({{ProjectTestIDs::undoableContainer, ProjectTestIDs::undoableContainer}},
                             {"TestUndoableContainer", zcreateObjectWithoutSource<TestUndoableContainer>, zNoObjectID});
        zaddObjectFactoryRow({{ProjectTestIDs::documentContainer, ProjectTestIDs::documentContainer}},
                             {"TestDocumentContainer", zcreateObjectWithoutSource<TestDocumentContainer>, zNoObjectID});
        zaddObjectFactoryRow({{ProjectTestIDs::projectContainer, ProjectTestIDs::projectContainer}},
                             {"TestProjectContainer", zcreateObjectWithoutSource<TestProjectContainer>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}

TestChild* zmakeTestChild(juce::uint16 compID, const juce::String& name)
{
    // Requires the test rows to be registered, since the cast result is used below without a null
    // check.
    auto* child = dynamic_cast<TestChild*>(ZBaseObject::ZcreateObject(ProjectTestIDs::child, nullptr));
    child->ZsetCompID(compID);
    child->ZsetName(name);
    return child;
}
