// The designed devices' and system view's readers: a system-view point, cable or component element,
// or a main-family device element, read through the object factory (with the cables and points it
// holds), written back, drawn and listed in the bill of materials as a project export would. The
// main-family device classes come with later issues; a class of this target's own, built on the
// main-family base, stands for them under the catalogue's first main-family entries.
#include "definitions/ZDefinitionLibraryManager.h"
#include "devices/DevicesObjectFactoryRows.h"
#include "devices/ZQuentaBaseDevice.h"
#include "devices/system_view/ZSystemComponent.h"
#include "devices/system_view/ZSystemIO.h"
#include "devices/system_view/ZSystemLink.h"
#include "foundation/files/XmlParsing.h"
#include "model/ZBOMItem.h"
#include "model/ZObjectFactory.h"
#include "support/ZFuzzInput.h"

#include <memory>

namespace
{
enum Reader
{
    pointElement,
    cableElement,
    componentElement,
    deviceElement,
    readerCount
};

class FuzzQuentaDevice : public ZQuentaBaseDevice
{
};

void setUp()
{
    static const bool done = []
    {
        zregisterDevicesObjectFactoryRows();
        ZDefinitionLibraryManager::zgetInstance().zloadBuiltInCatalogues();
        zaddObjectFactoryRow({{700800, 700802}},
                             {"FuzzQuentaDevice", zcreateObjectWithoutSource<FuzzQuentaDevice>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(done);
}

// What a project export does with a read object: save, draw, list.
void useReadObject(ZComponent& object)
{
    juce::MemoryOutputStream stream;
    object.ZsaveXML(stream, true, nullptr, nullptr);
    juce::Point<int> origin(10, 500);
    int handles = 1;
    object.ZwriteDXF(stream, origin, {40, 6}, handles);
    juce::Array<ZBOMItem*> list;
    bool added = false;
    int first = 0, second = 0;
    ZBOMItem item;
    object.ZfillBOMList(&item, false, added, list, true, first, second);
    for (auto* listed : list)
        if (listed != &item)
            delete listed;
}

// Builds the element's object only when it is of the reader's kind, so the input cannot reach
// classes of other subsystems through the factory.
template <typename T> void readElement(const ZFuzzInput& input)
{
    const auto block = input.zasBlock();
    const auto element = zparseXmlBytes(block.getData(), block.getSize(), "the fuzz input");
    if (element == nullptr)
        return;
    ZObjectFactoryRow row;
    if (!zfindObjectFactoryRow(ZgetXMLObjectID(*element), row) ||
        !(row.className.startsWith("ZSystem") || row.className == "FuzzQuentaDevice"))
        return;
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(ZgetXMLObjectID(*element), nullptr));
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed == nullptr || !typed->ZloadXML(*element))
        return;
    useReadObject(*typed);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    setUp();
    switch (input.reader)
    {
    case pointElement:
        readElement<ZSystemIO>(input);
        break;
    case cableElement:
        readElement<ZSystemLink>(input);
        break;
    case componentElement:
        readElement<ZSystemComponent>(input);
        break;
    case deviceElement:
        readElement<ZQuentaBaseDevice>(input);
        break;
    default:
        break;
    }
    return 0;
}
