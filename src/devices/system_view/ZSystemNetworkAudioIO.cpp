/*
 * Adds a Dante channel index to a system-view point: initialization sets it to 0, loading reads
 * DANTE_IDX with 0 when the attribute is absent, and saving writes it only when it is not 0.
 */
#include "devices/system_view/ZSystemNetworkAudioIO.h"

#include "devices/system_view/SystemViewXmlNames.h"
#include "model/ModelXmlWriting.h"

ZSystemNetworkAudioIO::ZSystemNetworkAudioIO() : ZSystemIO(ZSystemPointKinds::networkAudio) {}

void ZSystemNetworkAudioIO::ZobjectInitialize()
{
    ZSystemIO::ZobjectInitialize();
    danteIndex = 0;
}

bool ZSystemNetworkAudioIO::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZSystemIO::ZloadXMLAttribute(element))
        return false;
    danteIndex = element.getIntAttribute(ZSystemViewXml::DANTE_IDX.name, 0);
    return true;
}

bool ZSystemNetworkAudioIO::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZSystemIO::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // An index of 0 is skipped because loading reads an absent attribute back as 0, so skipping it
    // loses nothing.
    return danteIndex == 0 || zwriteXMLIntAttribute(stream, ZSystemViewXml::DANTE_IDX, danteIndex);
}
