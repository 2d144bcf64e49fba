/*
 * Adds one object factory row per found-device class. Each row pairs a single-number range with
 * the class's name, its zcreateObjectFromSource instance and a second number. The rows are added
 * once per process however often the function is called.
 */
#include "network_view/NetworkViewObjectFactoryRows.h"

#include "model/ZObjectFactory.h"
#include "network_view/devices/ZDantePhysicalDevice.h"
#include "network_view/devices/ZFacetaPhysicalDevice.h"
#include "network_view/devices/ZIP232PhysicalDevice.h"
#include "network_view/devices/ZKintoRanvelPhysicalDevice.h"
#include "network_view/devices/ZMurelPhysicalDevice.h"
#include "network_view/devices/ZOstrelDSPPhysicalDevice.h"
#include "network_view/devices/ZOstrelMiniPhysicalDevice.h"
#include "network_view/devices/ZOstrelPCPhysicalDevice.h"
#include "network_view/devices/ZOstrelPhysicalDevice.h"
#include "network_view/devices/ZOstrelSMPhysicalDevice.h"
#include "network_view/devices/ZOstrelTouchPhysicalDevice.h"
#include "network_view/devices/ZPhysicalDevice.h"
#include "network_view/devices/ZQuentaControlPhysicalDevice.h"
#include "network_view/devices/ZQuentaDSPPhysicalDevice.h"
#include "network_view/devices/ZQuentaKintoIOPhysicalDevice.h"
#include "network_view/devices/ZVendralDSPPhysicalDevice.h"

void zregisterNetworkViewObjectFactoryRows()
{
    // A function-local static is initialized exactly once, and C++ makes concurrent first calls
    // wait for that initialization. Repeated or concurrent calls therefore add no second set of
    // rows.
    static const bool registered = []
    {
        // Each range has equal bounds, so a row covers exactly one number: {320000, 320000}
        // matches 320000 only and leads to ZPhysicalDevice.
        zaddObjectFactoryRow({{320000, 320000}}, {"ZPhysicalDevice", zcreateObjectFromSource<ZPhysicalDevice>, 400000});
        zaddObjectFactoryRow({{320001, 320001}},
                             {"ZOstrelPhysicalDevice", zcreateObjectFromSource<ZOstrelPhysicalDevice>, 400001});
        zaddObjectFactoryRow({{320002, 320002}},
                             {"ZOstrelDSPPhysicalDevice", zcreateObjectFromSource<ZOstrelDSPPhysicalDevice>, 400002});
        zaddObjectFactoryRow({{320003, 320003}},
                             {"ZOstrelMiniPhysicalDevice", zcreateObjectFromSource<ZOstrelMiniPhysicalDevice>, 400003});
        zaddObjectFactoryRow({{320004, 320004}}, {"ZOstrelTouchPhysicalDevice",
                                                  zcreateObjectFromSource<ZOstrelTouchPhysicalDevice>, 400004});
        zaddObjectFactoryRow({{320005, 320005}},
                             {"ZOstrelPCPhysicalDevice", zcreateObjectFromSource<ZOstrelPCPhysicalDevice>, 400005});
        zaddObjectFactoryRow({{320006, 320006}},
                             {"ZOstrelSMPhysicalDevice", zcreateObjectFromSource<ZOstrelSMPhysicalDevice>, 400005});
        zaddObjectFactoryRow({{320007, 320007}},
                             {"ZDantePhysicalDevice", zcreateObjectFromSource<ZDantePhysicalDevice>, 400007});
        zaddObjectFactoryRow({{320008, 320008}},
                             {"ZQuentaDSPPhysicalDevice", zcreateObjectFromSource<ZQuentaDSPPhysicalDevice>, 400008});
        zaddObjectFactoryRow({{320009, 320009}}, {"ZQuentaControlPhysicalDevice",
                                                  zcreateObjectFromSource<ZQuentaControlPhysicalDevice>, 400009});
        zaddObjectFactoryRow({{320010, 320010}},
                             {"ZIP232PhysicalDevice", zcreateObjectFromSource<ZIP232PhysicalDevice>, 400011});
        zaddObjectFactoryRow({{320011, 320011}},
                             {"ZFacetaPhysicalDevice", zcreateObjectFromSource<ZFacetaPhysicalDevice>, 400009});
        zaddObjectFactoryRow({{320012, 320012}},
                             {"ZMurelPhysicalDevice", zcreateObjectFromSource<ZMurelPhysicalDevice>, 400013});
        zaddObjectFactoryRow({{320013, 320013}}, {"ZQuentaKintoIOPhysicalDevice",
                                                  zcreateObjectFromSource<ZQuentaKintoIOPhysicalDevice>, 400014});
        zaddObjectFactoryRow({{320014, 320014}}, {"ZKintoRanvelPhysicalDevice",
                                                  zcreateObjectFromSource<ZKintoRanvelPhysicalDevice>, 400013});
        zaddObjectFactoryRow({{320015, 320015}},
                             {"ZVendralDSPPhysicalDevice", zcreateObjectFromSource<ZVendralDSPPhysicalDevice>, 400015});
        // The lambda's result only gives the static something to hold. ignoreUnused keeps the
        // unused variable from drawing a warning.
        return true;
    }();
    juce::ignoreUnused(registered);
}
