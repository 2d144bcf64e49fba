/*
 * Defines one constant description per system-view point kind, each holding a class name, numeric
 * ids, the in, out, in-out and link tags, a marker shape, connected and free colours, and an
 * optional picture name. componentKinds exposes eleven of these in a fixed order that indexes the
 * per-kind tag tables. zfindKindByLinkObjectID searches all twelve, including the Dante
 * connection-detail kind. The tag tables are built once from componentKinds' order and shared by
 * every caller.
 */
#include "devices/system_view/SystemPointKinds.h"

namespace
{
// System kinds share one connected/free colour pair and network kinds another; picture-marked
// kinds carry 0 colours and a picture name instead.
constexpr juce::uint32 systemConnected = 0x2020A0;
constexpr juce::uint32 systemFree = 0x8F8FD1;
constexpr juce::uint32 networkConnected = 0x202020;
constexpr juce::uint32 networkFree = 0x787878;
} // namespace

namespace ZSystemPointKinds
{
using M = ZSystemPointMarker;

const ZSystemPointKind audio{"ZSystemAudioIO", 4,      280004,       "SA_IN",         "SA_OUT",   "SA_INOUT",
                             "SA_LNK",         290004, M::rectangle, systemConnected, systemFree, nullptr};
const ZSystemPointKind logic{"ZSystemLogicIO", 5,      280005,      "SL_IN",         "SL_OUT",   "SL_INOUT",
                             "SL_LNK",         290005, M::triangle, systemConnected, systemFree, nullptr};
const ZSystemPointKind control{"ZSystemControlIO", 8,      280008,     "SC_IN",         "SC_OUT",   "SC_INOUT",
                               "SC_LNK",           290008, M::control, systemConnected, systemFree, nullptr};
const ZSystemPointKind networkAudio{
    "ZSystemNetworkAudioIO", 2,           280002, "NA_IN", "NA_OUT", "NA_INOUT", "NA_LNK", 290002, M::rectangle,
    networkConnected,        networkFree, nullptr};
const ZSystemPointKind networkLogic{
    "ZSystemNetworkLogicIO", 3,           280003, "NL_IN", "NL_OUT", "NL_INOUT", "NL_LNK", 290003, M::triangle,
    networkConnected,        networkFree, nullptr};
const ZSystemPointKind networkControl{
    "ZSystemNetworkControlIO", 7,           280007, "NC_IN", "NC_OUT", "NC_INOUT", "NC_LNK", 290007, M::triangle,
    networkConnected,          networkFree, nullptr};
const ZSystemPointKind rs232{"ZSystemRS232IO", 10,     280010,     "S232_IN", "S232_OUT", "S232_INOUT",
                             "S232_LNK",       290010, M::picture, 0,         0,          "RS232_png"};
const ZSystemPointKind rs485{"ZSystemRS485IO", 11,     280011,     "S485_IN", "S485_OUT", "S485_INOUT",
                             "S485_LNK",       290011, M::picture, 0,         0,          "RS485_png"};
const ZSystemPointKind pot{"ZSystemPotIO", 12,     280012,     "SPOT_IN", "SPOT_OUT", "SPOT_INOUT",
                           "SPOT_LNK",     290012, M::picture, 0,         0,          "Pot_png"};
const ZSystemPointKind ethernet{
    "ZSystemEthernetIO",   9, 280009, "SE_IN", "SE_OUT", "SE_INOUT", "SE_LNK", 290009, M::picture, 0, 0,
    "NetworkInterface_png"};
// This kind is not in componentKinds, so it has no tag-table slot, but zfindKindByLinkObjectID
// still finds it.
const ZSystemPointKind danteConnectionDetail{"ZSystemDanteConnectionDetailIO",
                                             13,
                                             280013,
                                             "DD_IN",
                                             "DD_OUT",
                                             "DD_INOUT",
                                             "DD_LNK",
                                             290013,
                                             M::none,
                                             0,
                                             0,
                                             nullptr};
const ZSystemPointKind usb{"ZSystemUSBIO", 20,     280020,     "SUSB_IN", "SUSB_OUT", "SUSB_INOUT",
                           "SUSB_LNK",     290017, M::picture, 0,         0,          "Usb_png"};

const ZSystemPointKind* const* componentKinds()
{
    // The order of this list, not the declaration order, fixes each kind's index in the tag
    // tables; ethernet sits before rs232 here but after pot in the search list below.
    static const ZSystemPointKind* const kinds[componentKindCount] = {
        &audio, &logic, &control, &networkAudio, &networkLogic, &networkControl, &ethernet, &rs232, &rs485, &pot, &usb};
    return kinds;
}

const ZSystemPointKind* zfindKindByLinkObjectID(int linkObjectID)
{
    static const ZSystemPointKind* const all[] = {
        &audio, &logic, &control, &networkAudio, &networkLogic,          &networkControl,
        &rs232, &rs485, &pot,     &ethernet,     &danteConnectionDetail, &usb};
    // Linear search that returns the first kind with a matching linkObjectID, or null for an
    // unknown id.
    for (const auto* kind : all)
        if (kind->linkObjectID == linkObjectID)
            return kind;
    return nullptr;
}
} // namespace ZSystemPointKinds

const ZSystemPointTagTables& zgetSystemPointTagTables()
{
    // The function-local static builds the tables once on the first call, so later calls return
    // the same tables.
    static const ZSystemPointTagTables tables = []
    {
        ZSystemPointTagTables made;
        for (int i = 0; i < ZSystemPointKinds::componentKindCount; ++i)
        {
            // Slot i of each table gets the tags of the i-th component kind, which keeps the three
            // tables aligned by index.
            const auto* kind = ZSystemPointKinds::componentKinds()[i];
            made.inputs[i] = kind->inputTag;
            made.outputs[i] = kind->outputTag;
            made.inOuts[i] = kind->inOutTag;
        }
        return made;
    }();
    return tables;
}
