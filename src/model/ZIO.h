#pragma once

#include "model/ZComponent.h"
#include "model/ZIOListener.h"

class ZConnectivityComponent;
class ZLink;
class ZUndoRecordingServices;

// One connection point of a connectivity component: an input, output or in-out terminal with its
// point kind, its index in the component's input or output set, its labels and its links. It is
// the only place where links are attached to and detached from terminals. An output point owns the
// links that leave it, an in-out point its in-out source links; the destination side only refers
// to a link. Each source-side change is recorded in the undo record of the point's document.
// Concrete point classes set the kind, name the link class and write the element around ZsaveXML.
// Message thread.
class ZIO : public ZComponent
{
public:
    enum Direction
    {
        inputDirection = 0,
        outputDirection = 1,
        inOutDirection = 2
    };

    // A set holds at most this many points.
    static constexpr int maximumPoints = 256;
    static constexpr int plainLinkObjectID = 90000;

    ZIO() = default;
    // Detaches every link of the point at both ends and deletes the links it owns (and those that
    // arrive, which nothing could reach any more), recording nothing.
    ~ZIO() override;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                   int& handles) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override;
    bool ZmarkChangedDown(bool changedState) override;
    bool ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                               juce::String& message) override;
    bool ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value, const juce::String& text) override;
    bool ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value) override;
    // What the point's component answers, so a point's document is its component's container.
    ZComponent* ZgetDefaultDelegate() override;
    // Detaches and deletes every link of the point (links the undo record keeps stay alive there).
    void ZreleaseLinks() override;
    void ZsetDelegate(ZComponent* newDelegate) override;

    // The object id of the link class this point creates.
    virtual int ZgetLinkObjectID() { return plainLinkObjectID; }

    // Attaching and detaching. Only the source side (output and in-out source lists) records undo
    // entries, so one link change makes one entry.
    virtual bool ZaddOutputLink(ZLink* link);
    virtual bool ZaddInputLink(ZLink* link);
    virtual bool ZaddInOutSourceLink(ZLink* link);
    virtual bool ZaddInOutDestLink(ZLink* link);
    virtual bool ZremoveOutputLink(ZLink* link);
    virtual bool ZremoveInputLink(ZLink* link);
    virtual bool ZremoveInOutSourceLink(ZLink* link);
    virtual bool ZremoveInOutDestLink(ZLink* link);

    // Creating, deleting and putting back links on the source point, telling the listeners.
    ZLink* ZcreateNewOutputLink(juce::uint16 sourceCompID, int sourceIndex, juce::uint16 destinationCompID,
                                int destinationIndex);
    ZLink* ZcreateNewInputAndOutputSourceLink(juce::uint16 sourceCompID, int sourceIndex,
                                              juce::uint16 destinationCompID, int destinationIndex);
    ZLink* ZcreateNewOutputLinkWithExistingPosition(juce::uint16 sourceCompID, int sourceIndex,
                                                    juce::uint16 destinationCompID, int destinationIndex,
                                                    ZBaseObject* existingLink, int dx, int dy);
    ZLink* ZcreateNewInputAndOutputSourceLinkWithExistingPosition(juce::uint16 sourceCompID, int sourceIndex,
                                                                  juce::uint16 destinationCompID, int destinationIndex,
                                                                  ZBaseObject* existingLink, int dx, int dy);
    void ZdeleteOutputLink(ZBaseObject* link);
    void ZdeleteInOutSourceLink(ZBaseObject* link);
    ZLink* ZreConnectRemovedOutputLink(ZBaseObject* link);
    ZLink* ZreConnectRemovedInputAndOutputLink(ZBaseObject* link);

    // Attaches every link of the point at its destination after a document was read.
    bool ZreConnectIOLinks();
    // Recreates the links of copiedPoint among pasted components: a link whose destination is in
    // oldIDs goes to the new id at the same position, its drawing moved by (dx, dy); the others
    // are dropped.
    bool ZreConnectIOLinksFromPastedObjects(ZIO* copiedPoint, const juce::Array<juce::uint16>& oldIDs,
                                            const juce::Array<juce::uint16>& newIDs, int dx, int dy);
    // Deletes all but the first of equal output links; false when there was any.
    bool ZremoveDuplicateOutputLinks();
    bool ZcheckLinkAlreadyExists(juce::uint16 sourceCompID, int sourceIndex, juce::uint16 destinationCompID,
                                 int destinationIndex);

    // Link tags (output points only).
    bool ZhasLinkTag(juce::String& name);
    bool ZapplyLinkTagName(const juce::String& name);
    bool ZcheckLinkTagName(const juce::String& name);

    void ZaddIOListener(ZIOListener* listener);
    void ZremoveIOListener(ZIOListener* listener);
    // Tell the listeners to forget the subscription text they show, or to add one to it.
    void ZclearConnectionNames();
    void ZaddConnectionName(const juce::String& name);

    // Stores the index and renumbers the attached links.
    void ZsetIndex(int newIndex);
    // The label typed by the user; a text of blanks clears it.
    void ZsetUserLabel(const juce::String& text);
    void ZsetBaseLabel(const juce::String& text) { baseLabel = text; }
    // The label, or the base label when the label is empty.
    const juce::String& ZgetDisplayLabel() const { return label.isNotEmpty() ? label : baseLabel; }
    // A label edit from the property sheet: check (a refusal is shown to the user), apply, notify,
    // broadcast; kind 0 labels the point alone, kind 1 on an output also the inputs it feeds.
    // markChanged marks the point changed at the end.
    bool ZeditLabel(int kind, const juce::String& text, bool markChanged);

    int ZgetPointKind() const { return pointKind; }
    void ZsetPointKind(int kind) { pointKind = kind; }
    int ZgetDirection() const { return direction; }
    void ZsetDirection(int newDirection) { direction = newDirection; }
    int ZgetIndex() const { return index; }
    const juce::String& ZgetLabel() const { return label; }
    const juce::String& ZgetBaseLabel() const { return baseLabel; }
    int ZgetKindIndex() const { return kindIndex; }
    void ZsetKindIndex(int newKindIndex) { kindIndex = newKindIndex; }
    int ZgetPointGroup() const { return pointGroup; }
    void ZsetPointGroup(int group) { pointGroup = group; }
    int ZgetGroupInstance() const { return groupInstance; }
    void ZsetGroupInstance(int instance) { groupInstance = instance; }
    int ZgetCardSlot() const { return cardSlot; }
    void ZsetCardSlot(int slot) { cardSlot = slot; }
    // Which card of a card-based device made the point, in that device's own numbering; -1 when
    // not known (a point read from a file). Not stored.
    int ZgetCardSource() const { return cardSource; }
    void ZsetCardSource(int source) { cardSource = source; }
    bool ZisConnected() const { return connected; }
    juce::uint32 ZgetDrawingTextColour() const { return drawingTextColour; }
    void ZsetHighlightedDrawingTextColour() { drawingTextColour = 0xFF00EE33; }

    const juce::Array<ZLink*>& ZgetOutputLinks() const { return outputLinks; }
    const juce::Array<ZLink*>& ZgetInOutSourceLinks() const { return inOutSourceLinks; }
    const juce::Array<ZLink*>& ZgetInOutDestLinks() const { return inOutDestLinks; }
    ZLink* ZgetInputLink() const { return inputLink; }

    // The output link (output points) or in-out source link (in-out points) to that end; null
    // when none or for a point of another direction.
    ZLink* ZfindOutputLink(juce::uint16 destinationCompID, int destinationIndex) const;
    ZLink* ZfindInOutSourceLink(juce::uint16 destinationCompID, int destinationIndex) const;
    // The output link whose destination point is that point; null for an input point.
    ZLink* ZgetOutputLinkToIO(ZIO* point) const;

    // The component the point belongs to (its parent), or null.
    ZConnectivityComponent* ZgetComponent() const;

    // Takes a link out of all four places without undo entries or messages; used when one end of a
    // link goes away for good.
    void zforgetLink(ZLink* link);
    // Whether the point owns the link (it is in the output or in-out source list).
    bool zownsLink(const ZLink* link) const;
    // Whether the link arrives here (input link or in-out destination list).
    bool zholdsArrivingLink(const ZLink* link) const;

protected:
    // The undo record of the point's document, or null.
    ZUndoRecordingServices* zgetUndoRecording();
    void zrecomputeConnected();
    // Clears the link's attached end when it no longer arrives here, and the connected mark.
    void zletGoOfArrivingLink(ZLink* link);

    int pointKind = 0;
    int direction = inputDirection;
    int index = 0;
    juce::Array<ZLink*> outputLinks;
    ZLink* inputLink = nullptr;
    juce::Array<ZLink*> inOutSourceLinks;
    juce::Array<ZLink*> inOutDestLinks;
    juce::ListenerList<ZIOListener> listeners;
    juce::String label;
    juce::String baseLabel;
    int kindIndex = 0;
    int pointGroup = 0;
    int groupInstance = 0;
    int cardSlot = -1;
    int cardSource = -1;
    bool connected = false;
    juce::uint32 drawingTextColour = 0xFFFFFFFF;

private:
    ZLink* zcreateLink(const char* caller, bool inOut, juce::uint16 sourceCompID, int sourceIndex,
                       juce::uint16 destinationCompID, int destinationIndex, ZLink* existingLink, int dx, int dy);
    void zdeleteSourceLink(ZBaseObject* object, bool inOut);
    ZLink* zputBackRemovedLink(ZBaseObject* object, bool inOut, const char* caller);
    // Detaches an owned link at both ends (recording the removal) and deletes it unless the undo
    // record keeps it.
    void zreleaseOwnedLink(ZLink* link, bool inOut);
    // Adds to or removes from one of the link lists. Links this point owns (leaving) are recorded for
    // undo and parented here; arriving ones only learn or lose this point as their destination.
    // Whether a link from the given source component may start here: the point's own component,
    // which must be there, and whatever else the caller needs (callerReady). Logs the caller's refusal
    // otherwise.
    bool zmayStartLink(const char* caller, juce::uint16 sourceCompID, bool callerReady = true) const;
    bool zaddListedLink(ZLink* link, juce::Array<ZLink*>& list, int expectedDirection, bool owned,
                        const char* wrongPointText, const char* alreadyAddedText);
    bool zremoveListedLink(ZLink* link, juce::Array<ZLink*>& list, int expectedDirection, bool owned,
                           const char* wrongPointText, const char* cannotRemoveText);

    // Set while a label request runs through this point, so a ring of wires cannot send it round
    // for ever.
    bool labelRequestActive = false;
};
