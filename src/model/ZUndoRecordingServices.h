#pragma once

// The undo recording of a container that keeps an undo record: suspended while the container is
// read from a file, so that loading records nothing.
class ZUndoRecordingServices
{
public:
    virtual ~ZUndoRecordingServices() = default;

    virtual void ZsuspendUndoRecording() = 0;
    virtual void ZresumeUndoRecording() = 0;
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
