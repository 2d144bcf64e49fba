#pragma once

#include <juce_core/juce_core.h>

// What every drag inside the program carries: a kind number saying what is dragged and a pointer
// to the dragged thing, which the drag never owns. Handed to the framework as the drag
// description and released with its last reference.
class ZDragAndDropData : public juce::ReferenceCountedObject
{
public:
    // Kinds that are not a tree leaf's own kind.
    static constexpr int kindSchematicObjects = 7;
    static constexpr int kindConnectionPoints = 8;
    static constexpr int kindDanteDevice = 9;
    // The one kind that tree branches accept as a drop.
    static constexpr int kindTreeDrop = 10;

    explicit ZDragAndDropData(int dragKind) : kind(dragKind) {}

    void ZsetPayload(void* newPayload) { payload = newPayload; }

    // The drag data carried by a framework drag description, or null.
    static ZDragAndDropData* zfromDescription(const juce::var& description)
    {
        return dynamic_cast<ZDragAndDropData*>(description.getObject());
    }

    int kind;
    void* payload = nullptr;

    using Ptr = juce::ReferenceCountedObjectPtr<ZDragAndDropData>;
};
