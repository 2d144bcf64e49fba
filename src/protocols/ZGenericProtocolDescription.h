#pragma once

#include "addressing/equipment/ZGenericParameterDefinition.h"
#include "net/framing/ZProtocolFraming.h"
#include "protocols/ZGenericStringToValueTable.h"
#include "protocols/ZGenericValueTable.h"

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

// The description of one user-defined byte protocol, held by value by its protocol definition: how
// the device is reached (TCP or UDP, ports), how received bytes are cut into frames, and the
// protocol's parameters, messages, start and periodic messages and lookup tables, read from the
// definition's element and written back in the program's element form. The transports read the
// framing from it and compare descriptions by identity; it outlives every connection that uses it.
//
// Messages are kept as the elements read (the protocol editor works on them); parameters and the
// value and string tables are records, which the parameter conversions look values up in.
class ZGenericProtocolDescription : public ZProtocolFraming
{
public:
    enum Transport
    {
        Z_TRANSPORT_TCP = 0,
        Z_TRANSPORT_UDP = 1
    };

    enum FrameType
    {
        Z_FRAME_TYPE_NONE = 0,
        Z_START_STOP_BYTE = 1,
        Z_STOP_BYTE_ONLY = 2,
        Z_FIXED_LENGTH = 3,
        Z_USE_IP_FRAME = 4,
        Z_LENGTH_IN_MESSAGE = 5,
        Z_LENGTH_IN_MESSAGE_WITH_START_STOP = 6
    };

    // One entry of the start and periodic message lists (OUT_MESSAGE); -1 means not set.
    struct OutMessage
    {
        int messageId = -1;
        int periodicTime = -1;
        int startOffset = -1;
        int sendGap = -1;
    };

    ZGenericProtocolDescription();
    ~ZGenericProtocolDescription() override;

    // Reads the description from the protocol's DEFINITION element (its attributes and children).
    // A start or stop byte above 255 ends the reading there; faults are logged, never reported.
    void ZloadXML(const juce::XmlElement* element);
    // Writes the description's attributes, the ">" that closes the definition's start tag, and its
    // child elements; false at the first refused write.
    bool ZsaveXML(juce::OutputStream& stream) const;
    // Makes the other description an independent copy of this one; nothing for null.
    void ZcopyTo(ZGenericProtocolDescription* other) const;
    void Zclear();

    // The framing the transports read.
    int ZgetTransport() const override { return transport; }
    bool ZgetKeepConnection() const override { return tcpKeep; }
    int ZgetFrameType() const override { return frameType; }
    const juce::MemoryBlock& ZgetStartBytes() const override { return startBytes; }
    const juce::MemoryBlock& ZgetStopBytes() const override { return stopBytes; }
    int ZgetUDPServerPort() const override { return udpServerPort; }

    int ZgetRemotePort() const { return remotePort; }
    int ZgetLocalUDPPort() const { return localUdpPort; }
    bool ZisNeedUDPServer() const { return needUdpServer; }
    int ZgetFixedLength() const { return fixedLength; }
    int ZgetLengthSize() const { return lengthSize; }
    int ZgetLengthStart() const { return lengthStart; }
    bool ZisQVSpecialHandle() const { return qvSpecialHandle; }

    int ZgetNumKeyParameters() const { return keyParameters.size(); }
    int ZgetNumDeviceParameters() const { return deviceParameters.size(); }
    // The parameter at a position, or null.
    const ZGenericParameterDefinition* ZgetKeyParameter(int index) const { return keyParameters[index]; }
    const ZGenericParameterDefinition* ZgetDeviceParameter(int index) const { return deviceParameters[index]; }
    int ZgetNumMessages() const { return static_cast<int>(messages.size()); }
    // The MSG element of a message id, or null.
    const juce::XmlElement* ZgetMessage(int messageId) const { return zfind(messages, messageId); }
    // The ids of the messages a receiving connection tries, in order.
    const juce::Array<int>& ZgetProcessMessageIds() const { return processMessageIds; }
    const juce::Array<OutMessage>& ZgetTCPStartMessages() const { return tcpStartMessages; }
    const juce::Array<OutMessage>& ZgetTCPPeriodicMessages() const { return tcpPeriodicMessages; }
    const juce::Array<OutMessage>& ZgetUDPPeriodicMessages() const { return udpPeriodicMessages; }

    int ZgetNumValueTables() const { return static_cast<int>(valueTables.size()); }
    int ZgetNumStringTables() const { return static_cast<int>(stringTables.size()); }
    // The table of a TABLE_ID, or null.
    const ZGenericValueTable* ZgetValueTable(int tableId) const { return zfind(valueTables, tableId); }
    const ZGenericStringToValueTable* ZgetStringTable(int tableId) const { return zfind(stringTables, tableId); }

private:
    // Maps keyed by id are written in ascending id order, so a copy writes what its source does.
    template <typename Value> using IdMap = std::map<int, std::unique_ptr<Value>>;
    template <typename Value> static const Value* zfind(const IdMap<Value>& map, int id)
    {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second.get();
    }

    bool zreadSettings(const juce::XmlElement& element);
    void zreadChildren(const juce::XmlElement& element);
    void zreadOutMessages(const juce::XmlElement& element, const char* tag, juce::Array<OutMessage>& list);
    bool zwriteAttributes(juce::OutputStream& stream) const;
    bool zwriteChildren(juce::OutputStream& stream) const;

    int transport = Z_TRANSPORT_TCP;
    int remotePort = 0;
    int localUdpPort = 0;
    bool tcpKeep = true;
    bool needUdpServer = false;
    int udpServerPort = 0;
    int frameType = Z_USE_IP_FRAME;
    juce::MemoryBlock startBytes;
    juce::MemoryBlock stopBytes;
    int fixedLength = 0;
    int lengthSize = 0;
    int lengthStart = -1;
    bool qvSpecialHandle = false;

    juce::OwnedArray<ZGenericParameterDefinition> keyParameters;
    juce::OwnedArray<ZGenericParameterDefinition> deviceParameters;
    IdMap<juce::XmlElement> messages;
    juce::Array<int> processMessageIds;
    juce::Array<OutMessage> tcpStartMessages;
    juce::Array<OutMessage> tcpPeriodicMessages;
    juce::Array<OutMessage> udpPeriodicMessages;
    IdMap<ZGenericValueTable> valueTables;
    IdMap<ZGenericStringToValueTable> stringTables;

    JUCE_DECLARE_NON_COPYABLE(ZGenericProtocolDescription)
};
