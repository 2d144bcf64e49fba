#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"
#include "foundation/ids/ZUniqueName.h"

// All generic protocols: the built-in catalogue and the user's custom protocol file
// (CustomGenericProtocolConf.xml in the ConfigXML folder), with the registry of protocol names from
// which the protocol builder draws unique names, the export of protocol records into a stream and
// the rewrite of the custom file.
class ZGenericProtocolDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    static constexpr const char* customFileName = "CustomGenericProtocolConf.xml";

    void ZclearLibrary() override;
    // The base add; the name joins the registry only when the library took the protocol.
    void zaddDefinition(ZObjectDefinition* definition) override;
    void zremoveDefinition(ZObjectDefinition* definition) override;
    bool zloadComponentDefinition(const juce::XmlElement* element) override;

    // Reads the custom protocol file: an entry that cannot be read is logged and skipped and the
    // rest still loads. A missing file is no error.
    bool zloadCustomProtocolFile();

    juce::String ZgetUniqueProtocolName(const juce::String& name) const;
    bool ZisProtocolNameUsed(const juce::String& name) const;

    // The export into a caller's stream, called in this order; the stream stays the caller's.
    bool ZexportGenericProtocolXMLHeader(juce::OutputStream* stream) const;
    bool ZexportGenericProtocolXML(juce::OutputStream* stream, int protocolId) const;
    bool ZexportGenericProtocolXMLFooter(juce::OutputStream* stream) const;

    // Rewrites the custom protocol file with the custom protocols held, through a temporary file.
    bool ZupdateCustomGenericProtocolXML();

    static juce::File zgetCustomFile();

private:
    bool zwriteCustomProtocols(juce::OutputStream& stream) const;

    ZUniqueName protocolNames;
    bool readingCustomFile = false;
    // The custom file held entries that could not be read: its next rewrite keeps it aside first.
    bool customFileHadBadEntries = false;
};
