/*
 * Registers one object factory row for each device proxy class. Each row ties a number from 300000
 * to 300016 to the class name and to zcreateObjectFromSource of that class, which builds the proxy
 * from an object source. The rows are added inside a static initializer, so the whole set goes in
 * once per process however often the function is called.
 */
#include "proxies/ProxyObjectFactoryRows.h"

#include "model/ZObjectFactory.h"
#include "proxies/ZDeviceProxy.h"
#include "proxies/ip232/ZIP232DeviceProxy.h"
#include "proxies/ostrel/ZOstrelDSPDeviceProxy.h"
#include "proxies/ostrel/ZOstrelDeviceProxy.h"
#include "proxies/ostrel/ZOstrelMiniDeviceProxy.h"
#include "proxies/ostrel/ZOstrelPCDeviceProxy.h"
#include "proxies/ostrel/ZOstrelSMDeviceProxy.h"
#include "proxies/ostrel/ZOstrelTouchDeviceProxy.h"
#include "proxies/ostrel/ZQuentaControlDeviceProxy.h"
#include "proxies/quenta/ZFacetaDeviceProxy.h"
#include "proxies/quenta/ZKintoRanvelDeviceProxy.h"
#include "proxies/quenta/ZMurelDeviceProxy.h"
#include "proxies/quenta/ZQuentaDSPDeviceProxy.h"
#include "proxies/quenta/ZQuentaKintoIODeviceProxy.h"
#include "proxies/quenta/ZQuentaWanDeviceProxy.h"
#include "proxies/vendral/ZVendralDSPDeviceProxy.h"

// Only the first call adds rows; later calls find the static flag already built and return without
// touching the factory.
void zregisterProxyObjectFactoryRows()
{
    // C++ runs this lambda once, on the first call, and makes concurrent first calls wait for it
    // to finish, so no row is added twice even when several threads register at the same time.
    static const bool registered = []
    {
        // Each row's first braces give its number twice; the base device proxy takes 300000 and
        // each family proxy follows with its own number.
        zaddObjectFactoryRow({{300000, 300000}}, {"ZDeviceProxy", zcreateObjectFromSource<ZDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300001, 300001}},
                             {"ZOstrelDeviceProxy", zcreateObjectFromSource<ZOstrelDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300002, 300002}},
                             {"ZOstrelDSPDeviceProxy", zcreateObjectFromSource<ZOstrelDSPDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300003, 300003}},
                             {"ZOstrelMiniDeviceProxy", zcreateObjectFromSource<ZOstrelMiniDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300004, 300004}}, {"ZOstrelTouchDeviceProxy",
                                                  zcreateObjectFromSource<ZOstrelTouchDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300005, 300005}},
                             {"ZOstrelPCDeviceProxy", zcreateObjectFromSource<ZOstrelPCDeviceProxy>, zNoObjectID});
        // The numbers skip 300006, which gets no row here.
        zaddObjectFactoryRow({{300007, 300007}},
                             {"ZQuentaDSPDeviceProxy", zcreateObjectFromSource<ZQuentaDSPDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300008, 300008}},
                             {"ZOstrelSMDeviceProxy", zcreateObjectFromSource<ZOstrelSMDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300009, 300009}}, {"ZQuentaControlDeviceProxy",
                                                  zcreateObjectFromSource<ZQuentaControlDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300010, 300010}},
                             {"ZIP232DeviceProxy", zcreateObjectFromSource<ZIP232DeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300011, 300011}},
                             {"ZFacetaDeviceProxy", zcreateObjectFromSource<ZFacetaDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300012, 300012}},
                             {"ZMurelDeviceProxy", zcreateObjectFromSource<ZMurelDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300013, 300013}}, {"ZQuentaKintoIODeviceProxy",
                                                  zcreateObjectFromSource<ZQuentaKintoIODeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300014, 300014}},
                             {"ZQuentaWanDeviceProxy", zcreateObjectFromSource<ZQuentaWanDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300015, 300015}}, {"ZKintoRanvelDeviceProxy",
                                                  zcreateObjectFromSource<ZKintoRanvelDeviceProxy>, zNoObjectID});
        zaddObjectFactoryRow({{300016, 300016}},
                             {"ZVendralDSPDeviceProxy", zcreateObjectFromSource<ZVendralDSPDeviceProxy>, zNoObjectID});
        return true;
    }();
    // The flag only makes the static initializer run; ignoreUnused keeps the compiler from warning
    // that it is never read.
    juce::ignoreUnused(registered);
}
