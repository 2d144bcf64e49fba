#pragma once

#include <juce_core/juce_core.h>

// What tells the system-view point and cable kinds apart: their element names, the cable a new
// connection makes, and how the point is marked in the DXF drawing. One table, read by the point
// and cable classes, the system component's tag tables and the device's point readers.

enum class ZSystemPointMarker
{
    rectangle, // solid 13 x 6 box
    triangle,  // solid 13 x 6 triangle pointing by direction
    control,   // 9 x 6 box with a 4 x 6 triangle
    picture,   // a built-in picture 13 wide
    none       // the label only
};

struct ZSystemPointKind
{
    const char* className;
    int pointType;
    int objectID;
    const char* inputTag;
    const char* outputTag;
    const char* inOutTag;
    const char* linkTag;
    int linkObjectID;
    ZSystemPointMarker marker;
    juce::uint32 connectedColour; // 0x00RRGGBB
    juce::uint32 freeColour;      // not connected
    const char* picture;          // resource name for picture markers, else null
};

namespace ZSystemPointKinds
{
extern const ZSystemPointKind audio;
extern const ZSystemPointKind logic;
extern const ZSystemPointKind control;
extern const ZSystemPointKind networkAudio;
extern const ZSystemPointKind networkLogic;
extern const ZSystemPointKind networkControl;
extern const ZSystemPointKind rs232;
extern const ZSystemPointKind rs485;
extern const ZSystemPointKind pot;
extern const ZSystemPointKind ethernet;
extern const ZSystemPointKind danteConnectionDetail;
extern const ZSystemPointKind usb;

// The kinds a system component or designed device reads as its points, in tag-table order.
constexpr int componentKindCount = 11;
const ZSystemPointKind* const* componentKinds();

// The kind whose cable has that object id, or null.
const ZSystemPointKind* zfindKindByLinkObjectID(int linkObjectID);
} // namespace ZSystemPointKinds

// The three tag tables of the component kinds, made once (entry n of each belongs together).
struct ZSystemPointTagTables
{
    juce::String inputs[ZSystemPointKinds::componentKindCount];
    juce::String outputs[ZSystemPointKinds::componentKindCount];
    juce::String inOuts[ZSystemPointKinds::componentKindCount];
};
const ZSystemPointTagTables& zgetSystemPointTagTables();
