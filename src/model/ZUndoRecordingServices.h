#pragma once

class ZBaseObject;

// What an undo entry records about its object.
enum class ZUndoKind
{
    added = 1,
    modified = 2,
    deleted = 3,
    groupStart = 4
};

// The undo record of a container that keeps one: suspended while the container is read from a
// file, so that loading records nothing, and fed by the design objects when they change.
//
// Ownership: an entry of kind deleted owns its object (the push marks it an undo copy, so nobody
// else deletes it); an entry of kind added only refers to its object and must let go of it when
// the object is destroyed (every component tells its ZComponentDestroyedListener list).
class ZUndoRecordingServices
{
public:
    virtual ~ZUndoRecordingServices() = default;

    virtual void ZsuspendUndoRecording() = 0;
    virtual void ZresumeUndoRecording() = 0;

    // Opens a group of entries that one user action makes; nothing while loading or suspended, or
    // when the last entry already opens a group.
    virtual void ZpushUndoStart() = 0;
    // Records one entry; nothing while loading or suspended. A null object is logged and ignored.
    virtual void ZpushUndoBuffer(ZUndoKind kind, ZBaseObject* object) = 0;
};

// Suspends the recording of an undoable container (when there is one) for its own lifetime, so
// that no early return can leave the recording off.
class ZUndoRecordingSuspender
{
public:
    explicit ZUndoRecordingSuspender(ZUndoRecordingServices* services) : undoable(services)
    {
        if (undoable != nullptr)
            undoable->ZsuspendUndoRecording();
    }
    ~ZUndoRecordingSuspender()
    {
        if (undoable != nullptr)
            undoable->ZresumeUndoRecording();
    }
    ZUndoRecordingSuspender(const ZUndoRecordingSuspender&) = delete;
    ZUndoRecordingSuspender& operator=(const ZUndoRecordingSuspender&) = delete;

private:
    ZUndoRecordingServices* undoable;
};
