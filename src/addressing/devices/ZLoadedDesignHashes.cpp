/*
 * Reads and writes the four loaded-design attributes on the element of the identity that holds
 * them, adding no element of its own, so ZOstrelDeviceID calls these in the middle of its own
 * attributes.
 */
#include "addressing/devices/ZLoadedDesignHashes.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"

namespace names = zdevicexml;

void ZLoadedDesignHashes::zreadXML(const juce::XmlElement& e)
{
    netlistSize = zreadUInt32Attribute(e, names::netlistSize);
    netlistHash = e.getStringAttribute(names::netlistHash);
    schematicSize = zreadUInt32Attribute(e, names::schematicSize);
    schematicHash = e.getStringAttribute(names::schematicHash);
}

bool ZLoadedDesignHashes::zwriteXML(juce::OutputStream& out) const
{
    // All four are always written, even when a size is zero or a hash is empty.
    return zwriteXmlAttribute(out, names::netlistSize, juce::String(netlistSize)) &&
           zwriteXmlAttribute(out, names::netlistHash, netlistHash) &&
           zwriteXmlAttribute(out, names::schematicSize, juce::String(schematicSize)) &&
           zwriteXmlAttribute(out, names::schematicHash, schematicHash);
}
