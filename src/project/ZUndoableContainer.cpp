/*
 * Keeps an undo record for the container as a deque of entries, each holding a kind, an object and
 * whether the record owns it. Group-start entries split the record into undo steps. Adding or
 * removing a child, and the ZpushUndoBuffer calls made before an object changes, append entries.
 * ZperformUndoAction pops the newest step and reverses it, components first and links after.
 * Removed objects and modified-state copies are owned and flagged as undo copies until they are
 * handed back or destroyed. Added objects are only referred to, and the container listens for
 * their destruction so it can null those entries; recording stops while undoing or suspended.
 */
#include "project/ZUndoableContainer.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ZIO.h"
#include "model/ZLink.h"
#include "project/ZContainerListener.h"

#include <vector>

namespace
{
void logNullPush()
{
    zwriteSystemLog(ZLOG_ERROR, "ZUndoableContainer::ZpushUndoBuffer: Trying to push in empty object. Ignored!");
}

// A held link may still be known to the point it arrived at; it leaves both ends before it goes.
void zdestroyHeld(ZBaseObject* object)
{
    // Objects other than links go straight to deletion. A link's parent is treated as its source
    // only when that parent is an IO that still owns the link.
    if (auto* link = dynamic_cast<ZLink*>(object))
    {
        if (auto* destination = link->zgetAttachedDestination())
            destination->zforgetLink(link);
        if (auto* source = dynamic_cast<ZIO*>(link->ZgetParent()); source != nullptr && source->zownsLink(link))
            source->zforgetLink(link);
    }
    delete object;
}

void logInvalidAction(ZUndoKind kind)
{
    zwriteSystemLog(ZLOG_ERROR,
                    "ZUndoableContainer::ZperformUndoAction: Invalid Action:" + juce::String(static_cast<int>(kind)));
}
} // namespace

// Clearing deletes the copies the record still owns and unregisters from every component it was
// watching, so no destruction callback registered by the record can reach this object after it is
// gone.
ZUndoableContainer::~ZUndoableContainer()
{
    ZclearUndoBuffer();
    undoing = false;
}

// Every entry goes to the back of the deque. Owned entries get no listener, because the record
// deletes them itself in ZclearUndoBuffer or hands them back on undo.
void ZUndoableContainer::zpush(ZUndoKind kind, ZBaseObject* object, bool owned)
{
    // An entry that only refers to its object lets go of it when the object is destroyed.
    if (!owned)
        if (auto* component = dynamic_cast<ZComponent*>(object))
            component->ZaddComponentDestroyedListener(this);
    undoRecord.push_back({kind, object, owned});
}

// Undoes the registration zpush made, using the same owned and type test, so it must run whenever
// an entry leaves the record; otherwise the component would keep calling a listener for an entry
// that is gone.
void ZUndoableContainer::zforget(const ZUndoEntry& entry)
{
    if (!entry.owned)
        if (auto* component = dynamic_cast<ZComponent*>(entry.object))
            component->ZremoveComponentDestroyedListener(this);
}

// Nulls every non-owned entry for the component, not just the first, since one object can be
// recorded as added more than once. ZpopUndoBuffer later skips those null entries.
void ZUndoableContainer::ZcomponentDestroyedCallback(ZComponent* component)
{
    for (auto& entry : undoRecord)
        if (!entry.owned && entry.object == component)
            entry.object = nullptr;
}

// The child is added first, then a group start is pushed, so an add outside an open group becomes
// an undo step of its own. While undoing, both ZpushUndoStart and the recording test stop, which
// lets ZperformUndoAction re-add deleted children through this method without recording them.
void ZUndoableContainer::ZaddChild(ZBaseObject* child)
{
    ZNamedContainer::ZaddChild(child);
    ZpushUndoStart();
    if (!zisRecording())
        return;
    if (child == nullptr)
        logNullPush();
    else
        zpush(ZUndoKind::added, child, false);
}

// Recording is read once, before the removal, so the flag and the push agree. The flag is set
// before the base removal runs, so it is already in place while the base class handles the child.
// During an undo the child is removed without the flag.
void ZUndoableContainer::ZremoveChild(ZBaseObject* child)
{
    const bool recording = zisRecording();
    if (recording && child != nullptr)
        child->ZsetUndoCopy(true); // the record keeps it alive
    ZNamedContainer::ZremoveChild(child);
    ZpushUndoStart();
    if (!recording)
        return;
    if (child == nullptr)
        logNullPush();
    else
        zpush(ZUndoKind::deleted, child, true);
}

// The record's entries name children that are now gone, so the whole record is cleared and its
// owned copies destroyed.
void ZUndoableContainer::ZremoveAllChildren()
{
    ZBaseContainer::ZremoveAllChildren();
    ZclearUndoBuffer();
}

// A group start opens a new undo step. None is pushed while suspended, while undoing, or inside an
// open group, where all entries fall into the step the group began with. A start directly after
// another start is not pushed, so an empty step leaves one marker rather than a pile.
void ZUndoableContainer::ZpushUndoStart()
{
    if (recordingSuspended || undoing || groupOpen)
        return;
    if (!undoRecord.empty() && undoRecord.back().kind == ZUndoKind::groupStart)
        return;
    undoRecord.push_back({ZUndoKind::groupStart, nullptr, false});
}

// The start must be pushed before groupOpen is set; in the other order ZpushUndoStart would return
// at once and the group's entries would join the previous step. ZendUndoGroup only clears the
// flag, so the next add or removal opens a fresh step.
void ZUndoableContainer::ZbeginUndoGroup()
{
    ZpushUndoStart();
    groupOpen = true;
}

// Tells whether an existing copy already records the object's earlier state. Sizable components
// match by component id, and links match on source component and index plus destination component
// and index. For any other type handled turns false, which the caller treats as an error. A link
// compared with a recorded component gives false with handled still true.
bool ZUndoableContainer::zcovers(const ZBaseObject& recorded, ZBaseObject& object, bool& handled) const
{
    handled = true;
    if (dynamic_cast<ZSizableComponent*>(&object) != nullptr)
        return recorded.ZgetCompID() == object.ZgetCompID();
    if (auto* link = dynamic_cast<ZLink*>(&object))
    {
        auto* recordedLink = dynamic_cast<const ZLink*>(&recorded);
        return recordedLink != nullptr && recordedLink->ZgetSourceCompID() == link->ZgetSourceCompID() &&
               recordedLink->ZgetSourceIndex() == link->ZgetSourceIndex() &&
               recordedLink->ZgetDestinationCompID() == link->ZgetDestinationCompID() &&
               recordedLink->ZgetDestinationIndex() == link->ZgetDestinationIndex();
    }
    handled = false;
    return false;
}

// Called before an object changes, or to record adds and deletes made elsewhere. A modified object
// is recorded as a clone made now, so the clone holds the state to restore. Added objects are only
// referred to; deleted ones are owned and flagged.
void ZUndoableContainer::ZpushUndoBuffer(ZUndoKind kind, ZBaseObject* object)
{
    if (!zisRecording())
        return;
    if (object == nullptr)
    {
        logNullPush();
        return;
    }
    switch (kind)
    {
    case ZUndoKind::modified:
    {
        // Only the newest entry is checked, so coalescing happens only for unbroken runs. Example:
        // two changes to component 7 push one copy, taken before the first change. If a change to
        // component 9 comes in between, the second change to 7 pushes a fresh copy.
        if (!undoRecord.empty() && undoRecord.back().kind == ZUndoKind::modified && undoRecord.back().object != nullptr)
        {
            bool handled = false;
            // The record already holds the value from before the first of consecutive changes.
            if (zcovers(*undoRecord.back().object, *object, handled))
                return;
            // handled is false when the new object is neither a sizable component nor a link. The
            // push is dropped rather than recording a copy that ZperformUndoAction would only log
            // as an unknown type.
            if (!handled)
            {
                zwriteSystemLog(ZLOG_ERROR, "ZUndoableContainer::ZpushUndoBuffer: Unhandled object type! Abort push!");
                return;
            }
        }
        // The copy is a fresh object with the same object id and parent, filled by ZobjectClone.
        // It is never placed in the container, and it is flagged so that ZclearUndoBuffer will
        // delete it.
        auto* copy = ZBaseObject::ZcreateObject(object->ZgetObjectID(), object->ZgetParent());
        if (copy == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR,
                            "ZUndoableContainer::ZpushUndoBuffer: Error creating a copy of the object! Abort push!");
            return;
        }
        object->ZobjectClone(copy, 0);
        copy->ZsetUndoCopy(true);
        zpush(ZUndoKind::modified, copy, true);
        return;
    }
    case ZUndoKind::added:
        zpush(ZUndoKind::added, object, false);
        return;
    case ZUndoKind::deleted:
        object->ZsetUndoCopy(true);
        zpush(ZUndoKind::deleted, object, true);
        return;
    // A group start is not an object entry, so it falls through to the error below, as any
    // unlisted kind would.
    case ZUndoKind::groupStart:
        break;
    }
    zwriteSystemLog(ZLOG_ERROR,
                    "ZUndoableContainer::ZpushUndoBuffer: Invalid Type :" + juce::String(static_cast<int>(kind)));
}

// Drops every trailing group start, so the next pop reaches the newest step's entries even when
// empty markers sit on top.
void ZUndoableContainer::zpopUndoStart()
{
    while (!undoRecord.empty() && undoRecord.back().kind == ZUndoKind::groupStart)
        undoRecord.pop_back();
}

// Pops the newest entry of the current step. A group start ends the step and is left in place;
// zpopUndoStart removes it at the next undo. The entry is copied before pop_back, because a
// reference to it would dangle. The popped object leaves the record's care: its listener is
// removed and its undo-copy flag cleared.
bool ZUndoableContainer::ZpopUndoBuffer(ZUndoKind& kind, ZBaseObject*& object)
{
    while (!undoRecord.empty())
    {
        const auto entry = undoRecord.back();
        if (entry.kind == ZUndoKind::groupStart)
            return false;
        undoRecord.pop_back();
        if (entry.object == nullptr)
        {
            // An added object destroyed since: nothing left to undo for it.
            zwriteSystemLog(ZLOG_ERROR, "ZUndoableContainer::ZpopUndoBuffer: Null undo entry detected");
            continue;
        }
        zforget(entry);
        entry.object->ZsetUndoCopy(false);
        kind = entry.kind;
        object = entry.object;
        return true;
    }
    return false;
}

// Entries are taken newest first. Only owned objects still flagged as undo copies are deleted; an
// owned object whose flag was cleared is left alone.
void ZUndoableContainer::ZclearUndoBuffer()
{
    while (!undoRecord.empty())
    {
        const auto entry = undoRecord.back();
        undoRecord.pop_back();
        zforget(entry);
        if (entry.owned && entry.object != nullptr && entry.object->ZisUndoCopy())
            zdestroyHeld(entry.object);
    }
}

// A record holding only a group start has nothing to undo, so it is emptied.
bool ZUndoableContainer::ZisUndoBufferEmpty()
{
    if (undoRecord.size() == 1 && undoRecord.back().kind == ZUndoKind::groupStart)
        undoRecord.clear();
    return undoRecord.empty();
}

// The link's IO point decides how the step is reversed. Outputs and in-out points each have their
// own calls, and any other direction, or no point at all (type -1), is logged. Example: a link
// recorded as added whose point is an output is deleted through ZdeleteOutputLink.
void ZUndoableContainer::zundoLink(ZUndoKind kind, ZLink* link)
{
    auto* point = link->ZreObtainSourceDestintaionIOObject();
    const int type = point != nullptr ? point->ZgetDirection() : -1;
    const bool output = type == ZIO::outputDirection;
    const bool inOut = type == ZIO::inOutDirection;
    switch (kind)
    {
    case ZUndoKind::added:
        if (output)
            point->ZdeleteOutputLink(link);
        else if (inOut)
            point->ZdeleteInOutSourceLink(link);
        else
        {
            zwriteSystemLog(ZLOG_ERROR, point != nullptr
                                            ? "ZUndoableContainer::ZperformUndoAction: Error deleting link object. "
                                              "Inavlid IO type. Abort undo"
                                            : "ZUndoableContainer::ZperformUndoAction: Error delete link object. "
                                              "Abort undo");
            // When no point can delete it, the link is detached from both ends and deleted here.
            zdestroyHeld(link);
        }
        return;
    case ZUndoKind::modified:
        if (output || inOut)
        {
            // The recorded link is a copy. The live link is found at the same point by destination
            // component and index, and the copy's state is cloned back into it.
            auto* live = output
                             ? point->ZfindOutputLink(link->ZgetDestinationCompID(), link->ZgetDestinationIndex())
                             : point->ZfindInOutSourceLink(link->ZgetDestinationCompID(), link->ZgetDestinationIndex());
            if (live != nullptr)
            {
                link->ZobjectClone(live, 0);
                live->ztriggerChangeUpdate();
            }
        }
        else
            zwriteSystemLog(ZLOG_ERROR, point != nullptr
                                            ? "ZUndoableContainer::ZperformUndoAction: Error modify link object. "
                                              "Inavlid IO type. Abort undo"
                                            : "ZUndoableContainer::ZperformUndoAction: Error modify link object. "
                                              "Abort undo");
        // The copy is deleted on every path, whether or not the live link was found.
        delete link;
        return;
    case ZUndoKind::deleted:
    {
        ZLink* restored = nullptr;
        if (output)
            restored = point->ZreConnectRemovedOutputLink(link);
        else if (inOut)
            restored = point->ZreConnectRemovedInputAndOutputLink(link);
        else
            zwriteSystemLog(ZLOG_ERROR, point != nullptr
                                            ? "ZUndoableContainer::ZperformUndoAction: Error add link object. Inavlid "
                                              "IO type. Abort undo"
                                            : "ZUndoableContainer::ZperformUndoAction: Error add link object. Abort "
                                              "undo");
        // A reconnected link is held by its point again; only a refused link is destroyed here.
        if (restored == nullptr)
            zdestroyHeld(link); // refused: nobody holds it any more
        return;
    }
    case ZUndoKind::groupStart:
        break;
    }
    logInvalidAction(kind);
}

void ZUndoableContainer::ZperformUndoAction()
{
    // Runs with undoing set, so nothing done here is recorded. Listeners hear the start and the
    // finish, walked from last to first.
    undoing = true;
    const auto listeners = zgetContainerListeners();
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked(i)->ZcontainerUndoStarted();

    struct Popped
    {
        ZUndoKind kind;
        ZBaseObject* object;
    };
    // Only the newest step's entries are popped, newest first, and split into sizable components
    // and links. Other types are logged and dropped.
    std::vector<Popped> components, links;
    zpopUndoStart();
    ZUndoKind kind{};
    ZBaseObject* object = nullptr;
    while (ZpopUndoBuffer(kind, object))
    {
        if (dynamic_cast<ZSizableComponent*>(object) != nullptr)
            components.push_back({kind, object});
        else if (dynamic_cast<ZLink*>(object) != nullptr)
            links.push_back({kind, object});
        else
            zwriteSystemLog(ZLOG_ERROR,
                            "ZUndoableContainer::ZperformUndoAction: Undo Pop operation. Unknown object type :" +
                                juce::String(object->ZgetObjectID()));
    }

    // Entries come newest first, so when one component has several copies in a step the oldest is
    // cloned last and its state stays. Deleted components are re-added here, before any link is
    // handled.
    for (const auto& entry : components)
    {
        if (entry.kind == ZUndoKind::modified)
        {
            if (auto* live = dynamic_cast<ZComponent*>(ZgetChild(entry.object->ZgetCompID())))
            {
                entry.object->ZobjectClone(live, 0);
                live->ztriggerChangeUpdate();
            }
            else
                zwriteSystemLog(ZLOG_ERROR,
                                "ZUndoableContainer::ZperformUndoAction: Cannot obtain object to undo. Object ID:" +
                                    juce::String(entry.object->ZgetCompID()));
            delete entry.object; // the copy is done with either way
        }
        else if (entry.kind == ZUndoKind::deleted)
            ZaddChild(entry.object);
        else if (entry.kind != ZUndoKind::added)
            logInvalidAction(entry.kind);
    }
    // Links are undone after deleted components are back and before added ones leave, so every
    // link step runs while the components at its ends are in the container.
    for (const auto& entry : links)
        zundoLink(entry.kind, static_cast<ZLink*>(entry.object));
    // Added components go last. ZremoveChild sees recording off and removes them without flagging
    // them.
    for (const auto& entry : components)
        if (entry.kind == ZUndoKind::added)
            ZremoveChild(entry.object);

    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked(i)->ZcontainerUndoFinished();
    // Cleared before zreorderDisplayOrder, so recording is on again when that call runs.
    undoing = false;
    zreorderDisplayOrder();
}
