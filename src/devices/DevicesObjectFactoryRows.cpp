/*
 * Fills the object factory with the rows for the system view's points, cables and components, each
 * row pairing one or more id ranges with a class name, a creator built by
 * zcreateObjectWithoutSource for that class, and a view object id. The point and cable rows each
 * cover a single id through addRow, while the component row gathers many ranges under one class.
 * Registration runs inside a function-local static initialiser, so repeated calls add nothing
 * twice.
 */
#include "devices/DevicesObjectFactoryRows.h"

#include "devices/system_view/ZSystemAudioIO.h"
#include "devices/system_view/ZSystemAudioLink.h"
#include "devices/system_view/ZSystemComponent.h"
#include "devices/system_view/ZSystemControlIO.h"
#include "devices/system_view/ZSystemControlLink.h"
#include "devices/system_view/ZSystemDanteConnectionDetailIO.h"
#include "devices/system_view/ZSystemDanteConnectionDetailLink.h"
#include "devices/system_view/ZSystemEthernetIO.h"
#include "devices/system_view/ZSystemEthernetLink.h"
#include "devices/system_view/ZSystemLogicIO.h"
#include "devices/system_view/ZSystemLogicLink.h"
#include "devices/system_view/ZSystemNetworkAudioIO.h"
#include "devices/system_view/ZSystemNetworkAudioLink.h"
#include "devices/system_view/ZSystemNetworkControlIO.h"
#include "devices/system_view/ZSystemNetworkControlLink.h"
#include "devices/system_view/ZSystemNetworkLogicIO.h"
#include "devices/system_view/ZSystemNetworkLogicLink.h"
#include "devices/system_view/ZSystemPotIO.h"
#include "devices/system_view/ZSystemPotLink.h"
#include "devices/system_view/ZSystemRS232IO.h"
#include "devices/system_view/ZSystemRS232Link.h"
#include "devices/system_view/ZSystemRS485IO.h"
#include "devices/system_view/ZSystemRS485Link.h"
#include "devices/system_view/ZSystemUSBIO.h"
#include "devices/system_view/ZSystemUSBLink.h"
#include "model/ZObjectFactory.h"

namespace
{
// Builds a row whose only range starts and ends at the same id: addRow<ZSystemAudioIO>(280004,
// "ZSystemAudioIO", 501102) registers the range {280004, 280004}. The row creates ZSystemAudioIO
// and carries view id 501102.
template <typename ObjectClass> void addRow(int objectID, const char* className, int viewObjectID)
{
    zaddObjectFactoryRow({{objectID, objectID}}, {className, zcreateObjectWithoutSource<ObjectClass>, viewObjectID});
}

// Each point id has a cable counterpart in addCableRows with the same last digits and a different
// leading digit. For example, 280004 pairs with 290004, and the view id 501102 pairs with 501202.
void addPointRows()
{
    addRow<ZSystemIO>(80002, "ZSystemIO", 501101);
    addRow<ZSystemNetworkAudioIO>(280002, "ZSystemNetworkAudioIO", 501105);
    addRow<ZSystemNetworkLogicIO>(280003, "ZSystemNetworkLogicIO", 501106);
    addRow<ZSystemAudioIO>(280004, "ZSystemAudioIO", 501102);
    addRow<ZSystemLogicIO>(280005, "ZSystemLogicIO", 501103);
    addRow<ZSystemNetworkControlIO>(280007, "ZSystemNetworkControlIO", 501107);
    addRow<ZSystemControlIO>(280008, "ZSystemControlIO", 501104);
    addRow<ZSystemEthernetIO>(280009, "ZSystemEthernetIO", 501111);
    addRow<ZSystemRS232IO>(280010, "ZSystemRS232IO", 501108);
    addRow<ZSystemRS485IO>(280011, "ZSystemRS485IO", 501109);
    addRow<ZSystemPotIO>(280012, "ZSystemPotIO", 501110);
    addRow<ZSystemDanteConnectionDetailIO>(280013, "ZSystemDanteConnectionDetailIO", 501112);
    addRow<ZSystemUSBIO>(280020, "ZSystemUSBIO", 501116);
}

void addCableRows()
{
    addRow<ZSystemLink>(90002, "ZSystemLink", 501201);
    addRow<ZSystemNetworkAudioLink>(290002, "ZSystemNetworkAudioLink", 501205);
    addRow<ZSystemNetworkLogicLink>(290003, "ZSystemNetworkLogicLink", 501206);
    addRow<ZSystemAudioLink>(290004, "ZSystemAudioLink", 501202);
    addRow<ZSystemLogicLink>(290005, "ZSystemLogicLink", 501203);
    addRow<ZSystemNetworkControlLink>(290007, "ZSystemNetworkControlLink", 501207);
    addRow<ZSystemControlLink>(290008, "ZSystemControlLink", 501204);
    addRow<ZSystemEthernetLink>(290009, "ZSystemEthernetLink", 501211);
    addRow<ZSystemRS232Link>(290010, "ZSystemRS232Link", 501208);
    addRow<ZSystemRS485Link>(290011, "ZSystemRS485Link", 501209);
    addRow<ZSystemPotLink>(290012, "ZSystemPotLink", 501210);
    addRow<ZSystemDanteConnectionDetailLink>(290013, "ZSystemDanteConnectionDetailLink", 501212);
    addRow<ZSystemUSBLink>(290017, "ZSystemUSBLink", 501213);
}
} // namespace

void zregisterDevicesObjectFactoryRows()
{
    // A function-local static is initialised once, even under concurrent first calls, so the
    // lambda and its rows run only on the first call; later calls find the flag set and skip it.
    static const bool registered = []
    {
        addPointRows();
        addCableRows();
        // One row covers every listed range with ZSystemComponent and view id 501000. Each pair
        // takes the same {first, last} form that addRow uses as {id, id} for a single id.
        zaddObjectFactoryRow({{65532, 65534},
                              {66000, 66000},
                              {70000, 70009},
                              {70012, 70014},
                              {70018, 70020},
                              {75000, 75014},
                              {76000, 76029},
                              {77000, 77004},
                              {78000, 78000}},
                             {"ZSystemComponent", zcreateObjectWithoutSource<ZSystemComponent>, 501000});
        return true;
    }();
    // The flag is only there to carry the one-time initialisation; this silences the
    // unused-variable warning.
    juce::ignoreUnused(registered);
}
