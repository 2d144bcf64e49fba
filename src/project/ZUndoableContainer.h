#pragma once

#include "model/ZComponentDestroyedListener.h"
#include "model/ZUndoRecordingServices.h"
#include "project/ZNamedContainer.h"

#include <deque>

class ZLink;

// A named container that records its edits (children and links added and removed, objects about
// to change) in groups, and undoes the newest group on request. No redo. Message thread only.
class ZUndoableContainer : public ZNamedContainer, public ZUndoRecordingServices, public ZComponentDestroyedListener
{
public:
    struct ZUndoEntry
    {
        ZUndoKind kind;
        ZBaseObject* object; // null for a group start, or once an added object is gone
        bool owned;
    };

    ~ZUndoableContainer() override;

    void ZaddChild(ZBaseObject* child) override;
    void ZremoveChild(ZBaseObject* child) override;
    void ZremoveAllChildren() override;

    void ZsuspendUndoRecording() override { recordingSuspended = true; }
    void ZresumeUndoRecording() override { recordingSuspended = false; }
    void ZpushUndoStart() override;
    void ZpushUndoBuffer(ZUndoKind kind, ZBaseObject* object) override;
    void ZbeginUndoGroup();
    void ZendUndoGroup() { groupOpen = false; }
    void zpopUndoStart();
    bool ZpopUndoBuffer(ZUndoKind& kind, ZBaseObject*& object);
    void ZperformUndoAction();
    void ZclearUndoBuffer();
    bool ZisUndoBufferEmpty();

    const std::deque<ZUndoEntry>& zgetUndoEntries() const { return undoRecord; }
    bool ZisUndoing() const { return undoing; }

    void ZcomponentDestroyedCallback(ZComponent* component) override;

private:
    bool zisRecording() const { return !recordingSuspended && !undoing; }
    void zpush(ZUndoKind kind, ZBaseObject* object, bool owned);
    void zforget(const ZUndoEntry& entry);
    bool zcovers(const ZBaseObject& recorded, ZBaseObject& object, bool& handled) const;
    void zundoLink(ZUndoKind kind, ZLink* link);

    std::deque<ZUndoEntry> undoRecord;
    bool undoing = false;
    bool groupOpen = false;
    bool recordingSuspended = false;
};
