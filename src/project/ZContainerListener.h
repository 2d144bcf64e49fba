#pragma once

class ZBaseObject;

// Told by a container of its children coming and going, its size and the start and end of an
// undo; the editors implement it. Called on the message thread, last registered first.
class ZContainerListener
{
public:
    virtual ~ZContainerListener() = default;
    virtual void ZcontainerChildAdded(ZBaseObject* child) = 0;
    virtual void ZcontainerChildRemoved(ZBaseObject* child) = 0;
    virtual void ZcontainerResized(int width, int height) = 0;
    virtual void ZcontainerNotify() = 0;
    virtual void ZcontainerUndoStarted() = 0;
    virtual void ZcontainerUndoFinished() = 0;
};
