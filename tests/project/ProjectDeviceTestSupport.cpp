/*
 * Registers, once per process, the object factory rows the project device tests need on top of the
 * container tests' rows, so ZBaseObject::ZcreateObject can build the test device, DSP device,
 * control, system component, control element, panel page and editor classes from their ids. Call
 * zregisterProjectDeviceTestRows before creating any of these objects; later calls add nothing.
 */
#include "ProjectDeviceTestSupport.h"

#include "ProjectTestSupport.h"
#include "model/ZObjectFactory.h"

void zregisterProjectDeviceTestRows()
{
    // The function-local static runs the lambda only on the first call, so the rows are added once
    // even though every test calls this; later calls only read the flag.
    static const bool registered = []
    {
        // The container test rows go in first, and through them the project factory rows that
        // these tests also build from.
        zregisterProjectTestRows();
        using namespace ProjectDeviceTestIDs;
        zaddObjectFactoryRow({{device, device}}, {"ZTestDevice", zcreateObjectWithoutSource<ZTestDevice>, zNoObjectID});
        zaddObjectFactoryRow({{dspDevice, dspDevice}},
                             {"ZTestDSPDevice", zcreateObjectWithoutSource<ZTestDSPDevice>, zNoObjectID});
        zaddObjectFactoryRow({{quentaDSPDevice, quentaDSPDevice}},
                             {"ZTestQuentaDSPDevice", zcreateObjectWithoutSource<ZTestQuentaDSPDevice>, zNoObjectID});
        zaddObjectFactoryRow({{controlDevice, controlDevice}},
                             {"ZTestControlDevice", zcreateObjectWithoutSource<ZTestControlDevice>, zNoObjectID});
        zaddObjectFactoryRow({{systemComponent, systemComponent}},
                             {"ZTestSystemComponent", zcreateObjectWithoutSource<ZTestSystemComponent>, zNoObjectID});
        zaddObjectFactoryRow({{controlElement, controlElement}},
                             {"ZTestControlElement", zcreateObjectWithoutSource<ZTestControlElement>, zNoObjectID});
        zaddObjectFactoryRow({{webPage, webPage}},
                             {"ZTestPanelPage", zcreateObjectWithoutSource<ZTestPanelPage>, zNoObjectID});
        zaddObjectFactoryRow({{canPage, canPage}},
                             {"ZTestCANPanelPage", zcreateObjectWithoutSource<ZTestCANPanelPage>, zNoObjectID});
        // One editor row covers several id ranges, each an inclusive first/last pair as the
        // single-id rows show. It builds through zcreateObjectFromSource, so the ZTestEditor
        // constructor receives the ZObjectSource and keeps its object.
        zaddObjectFactoryRow({{220000, 220000}, {220013, 220015}, {220017, 220017}, {220019, 220019}},
                             {"ZTestEditor", zcreateObjectFromSource<ZTestEditor>, zNoObjectID});
        return true;
    }();
    // Only silences the unused-variable warning; the flag is never read.
    juce::ignoreUnused(registered);
}
