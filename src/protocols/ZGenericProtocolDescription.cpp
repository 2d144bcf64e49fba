/*
 * Reads, writes and copies a generic protocol description: transport and framing settings, key and
 * device parameter definitions, value and string lookup tables, message elements kept as read, and
 * lists of messages to send. ZloadXML clears the containers and reads the settings, then reads the
 * children only when the byte lists are valid. ZsaveXML writes the attributes, closes the start
 * tag and writes the children, while the caller supplies the element's own tags. Tables and
 * messages sit in maps keyed by id, so they are written back in ascending id order. ZcopyTo
 * rebuilds every container of the other description as a deep copy.
 */
#include "protocols/ZGenericProtocolDescription.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/TextUtilities.h"
#include "protocols/ProtocolXml.h"

using namespace zprotocolxml;

namespace
{
// Only the exact text TRUE is true; an absent attribute or any other text is false.
bool readFlag(const juce::XmlElement& element, const char* name)
{
    return element.getStringAttribute(name) == "TRUE";
}

bool writeOutMessages(juce::OutputStream& stream, const char* tag,
                      const juce::Array<ZGenericProtocolDescription::OutMessage>& list)
{
    // An empty list writes no group element at all, and reading that back gives an empty list
    // again.
    if (list.isEmpty())
        return true;
    if (!zwriteStartTag(stream, tag) || !zwriteStringToStream(">", stream))
        return false;
    for (const auto& entry : list)
    {
        if (!zwriteStartTag(stream, "OUT_MESSAGE"))
            return false;
        const std::pair<const char*, int> values[] = {{"MESSAGE_ID", entry.messageId},
                                                      {"PERIODIC_TIME", entry.periodicTime},
                                                      {"MSG_SEND_GAP", entry.sendGap},
                                                      {"MSG_START_OFFSET", entry.startOffset}};
        // -1 is the reading default for an absent attribute, so those values are left out and read
        // back as -1. Each OUT_MESSAGE is a leaf whose end tag follows its start tag on the same
        // line.
        for (const auto& [name, value] : values)
            if (value != -1 && !zwriteAttribute(stream, name, value))
                return false;
        if (!zwriteStringToStream(">", stream) || !zwriteEndTag(stream, "OUT_MESSAGE", false))
            return false;
    }
    return zwriteEndTag(stream, tag, true);
}
// Reads every table element of the tag into the map under its TABLE_ID; a negative or repeated id
// drops the table with the description's duplicate line.
template <typename Table>
void readTables(const juce::XmlElement& element, const char* tag, std::map<int, std::unique_ptr<Table>>& tables,
                const char* kind)
{
    for (auto* child : element.getChildIterator())
    {
        if (!zhasTag(*child, tag))
            continue;
        // Each table is built and loaded before its id is known. A table rejected for a negative
        // or repeated id is freed by the unique_ptr, and the first table with a given id wins.
        auto table = std::make_unique<Table>();
        table->ZloadXML(*child);
        const int tableId = table->ZgetTableID();
        if (tableId < 0 || tables.count(tableId) != 0)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZGenericProtocolDescription->ZloadXML: Duplicate " + juce::String(kind) +
                                            " lookup table ID :" + juce::String(tableId));
            continue;
        }
        tables[tableId] = std::move(table);
    }
}
} // namespace

ZGenericProtocolDescription::ZGenericProtocolDescription() = default;

ZGenericProtocolDescription::~ZGenericProtocolDescription()
{
    Zclear();
}

// Only the containers are emptied; ports, flags, framing values and byte lists keep what they
// held.
void ZGenericProtocolDescription::Zclear()
{
    keyParameters.clear();
    deviceParameters.clear();
    messages.clear();
    processMessageIds.clear();
    tcpStartMessages.clear();
    tcpPeriodicMessages.clear();
    udpPeriodicMessages.clear();
    valueTables.clear();
    stringTables.clear();
}

void ZGenericProtocolDescription::ZloadXML(const juce::XmlElement* element)
{
    // A null element leaves the description unchanged.
    if (element == nullptr)
        return;
    // The description is read afresh: nothing of an earlier reading stays.
    Zclear();
    // When a byte list fails, the children are not read, so parameters, tables and messages stay
    // empty.
    if (zreadSettings(*element))
        zreadChildren(*element);
}

bool ZGenericProtocolDescription::zreadSettings(const juce::XmlElement& element)
{
    // Absent number attributes read as 0.
    remotePort = element.getIntAttribute("REMOTE_PORT", 0);
    localUdpPort = element.getIntAttribute("LOCAL_UDP_PORT", 0);
    udpServerPort = element.getIntAttribute("UDP_SERVER_PORT", 0);
    transport = element.getIntAttribute("TRANSPORT", 0);
    needUdpServer = readFlag(element, "NEED_UDP_SERVER");
    tcpKeep = readFlag(element, "TCP_KEEP");
    frameType = element.getIntAttribute("FRAME_TYPE", 0);
    qvSpecialHandle = readFlag(element, "QV_SPECIAL_HANDLE");
    // A byte above 255 ends the reading: what follows keeps what it held.
    if (!zreadByteList(element.getStringAttribute("START_BYTES"), startBytes))
        return false;
    if (!zreadByteList(element.getStringAttribute("STOP_BYTES"), stopBytes))
        return false;
    fixedLength = element.getIntAttribute("FIXED_LENGTH", 0);
    lengthSize = element.getIntAttribute("LENGTH_SIZE", 0);
    lengthStart = element.getIntAttribute("LENGTH_START", 0);
    return true;
}

void ZGenericProtocolDescription::zreadChildren(const juce::XmlElement& element)
{
    for (auto* child : element.getChildIterator())
    {
        const bool isKey = zhasTag(*child, "KEY_PARAM_ID");
        if (!isKey && !zhasTag(*child, "DEVICE_PARAM_ID"))
            continue;
        auto parameter = std::make_unique<ZGenericParameterDefinition>();
        // A parameter is kept only when its own loader returns zero or more; otherwise the
        // unique_ptr frees it. Each kind keeps document order.
        if (parameter->ZloadXML(*child) >= 0)
            (isKey ? keyParameters : deviceParameters).add(parameter.release());
    }

    // Tables are read in a separate pass over the children.
    readTables(element, "VALUE_TABLE", valueTables, "value");
    readTables(element, "STRING_TO_INT_TABLE", stringTables, "string");
    for (auto* child : element.getChildIterator())
    {
        if (!zhasTag(*child, "MSG"))
            continue;
        // An absent ID reads as 0 and, like any id below 1 or any repeat, is rejected. The first
        // message with an id is kept as a deep copy of its element.
        const int messageId = child->getIntAttribute("ID", 0);
        if (messageId < 1 || messages.count(messageId) != 0)
        {
            zwriteSystemLog(ZLOG_ERROR,
                            "ZGenericProtocolDescription->ZloadXML: Duplicate message ID :" + juce::String(messageId));
            continue;
        }
        messages[messageId] = std::make_unique<juce::XmlElement>(*child);
    }

    // Must follow the message pass, because a listed id is kept only when a message with it was
    // read. Example: the list "3 7" with messages 3 and 5 keeps only 3.
    for (const auto& token :
         juce::StringArray::fromTokens(element.getStringAttribute("PROCESS_MESSAGE_ID_LIST"), " \n\r\t", ""))
        if (token.isNotEmpty() && messages.count(token.getIntValue()) != 0)
            processMessageIds.add(token.getIntValue());

    zreadOutMessages(element, "TCP_START_MESSAGE", tcpStartMessages);
    zreadOutMessages(element, "TCP_PERIODIC_MESSAGE", tcpPeriodicMessages);
    zreadOutMessages(element, "UDP_PERIODIC_MESSAGE", udpPeriodicMessages);
}

void ZGenericProtocolDescription::zreadOutMessages(const juce::XmlElement& element, const char* tag,
                                                   juce::Array<OutMessage>& list)
{
    // Every group element with the tag adds to the same list, so two TCP_START_MESSAGE groups give
    // one list in document order. Text children are skipped, and any other child counts as an out
    // message whatever its tag.
    for (auto* group : element.getChildIterator())
    {
        if (!zhasTag(*group, tag))
            continue;
        for (auto* entry : group->getChildIterator())
        {
            if (entry->isTextElement())
                continue;
            OutMessage out;
            out.messageId = entry->getIntAttribute("MESSAGE_ID", -1);
            out.periodicTime = entry->getIntAttribute("PERIODIC_TIME", -1);
            out.startOffset = entry->getIntAttribute("MSG_START_OFFSET", -1);
            out.sendGap = entry->getIntAttribute("MSG_SEND_GAP", -1);
            list.add(out);
        }
    }
}

bool ZGenericProtocolDescription::ZsaveXML(juce::OutputStream& stream) const
{
    // Writes neither the start nor the end tag of the description itself; the caller opens the
    // start tag before this and closes the element after it.
    return zwriteAttributes(stream) && zwriteStringToStream(">", stream) && zwriteChildren(stream);
}

bool ZGenericProtocolDescription::zwriteAttributes(juce::OutputStream& stream) const
{
    if (!zwriteAttribute(stream, "REMOTE_PORT", remotePort) || !zwriteAttribute(stream, "TRANSPORT", transport))
        return false;
    // TCP writes only TCP_KEEP, and only when set. Any other transport writes both UDP ports, and
    // NEED_UDP_SERVER when set.
    if (transport == Z_TRANSPORT_TCP)
    {
        if (tcpKeep && !zwriteAttribute(stream, "TCP_KEEP", "TRUE"))
            return false;
    }
    else if (!zwriteAttribute(stream, "LOCAL_UDP_PORT", localUdpPort) ||
             !zwriteAttribute(stream, "UDP_SERVER_PORT", udpServerPort) ||
             (needUdpServer && !zwriteAttribute(stream, "NEED_UDP_SERVER", "TRUE")))
        return false;

    if (!zwriteAttribute(stream, "FRAME_TYPE", frameType))
        return false;
    // START_BYTES is written for start-stop framing only, and STOP_BYTES for start-stop or
    // stop-only framing; other frame types write neither.
    if (frameType == Z_START_STOP_BYTE && !zwriteAttribute(stream, "START_BYTES", zformatByteList(startBytes)))
        return false;
    if ((frameType == Z_START_STOP_BYTE || frameType == Z_STOP_BYTE_ONLY) &&
        !zwriteAttribute(stream, "STOP_BYTES", zformatByteList(stopBytes)))
        return false;

    // Made afresh from the incoming messages, whatever the held list says.
    juce::StringArray incoming;
    // Example: messages 3 (IN_OUT 1), 5 (IN_OUT 0) and 9 (IN_OUT 1) write "3 9", since the map
    // keeps ids ascending. With no incoming message the attribute is left out.
    for (const auto& [messageId, message] : messages)
        if (message->getIntAttribute("IN_OUT", 0) == 1)
            incoming.add(juce::String(messageId));
    if (!incoming.isEmpty() && !zwriteAttribute(stream, "PROCESS_MESSAGE_ID_LIST", incoming.joinIntoString(" ")))
        return false;
    return !qvSpecialHandle || zwriteAttribute(stream, "QV_SPECIAL_HANDLE", "TRUE");
}

bool ZGenericProtocolDescription::zwriteChildren(juce::OutputStream& stream) const
{
    // Children are written in a fixed order: send lists, key then device parameters, value tables,
    // string tables, then messages.
    if (!writeOutMessages(stream, "TCP_START_MESSAGE", tcpStartMessages) ||
        !writeOutMessages(stream, "TCP_PERIODIC_MESSAGE", tcpPeriodicMessages) ||
        !writeOutMessages(stream, "UDP_PERIODIC_MESSAGE", udpPeriodicMessages))
        return false;
    for (auto* parameter : keyParameters)
        if (!parameter->ZsaveXML(stream, "KEY_PARAM_ID"))
            return false;
    for (auto* parameter : deviceParameters)
        if (!parameter->ZsaveXML(stream, "DEVICE_PARAM_ID"))
            return false;
    for (const auto& entry : valueTables)
        if (!entry.second->ZsaveXML(stream))
            return false;
    for (const auto& entry : stringTables)
        if (!entry.second->ZsaveXML(stream))
            return false;
    for (const auto& entry : messages)
        if (!zwriteKeptElement(stream, *entry.second))
            return false;
    return true;
}

void ZGenericProtocolDescription::ZcopyTo(ZGenericProtocolDescription* other) const
{
    // A null target, or copying onto itself, does nothing; on itself, Zclear below would empty the
    // source.
    if (other == nullptr || other == this)
        return;

    other->transport = transport;
    other->remotePort = remotePort;
    other->localUdpPort = localUdpPort;
    other->tcpKeep = tcpKeep;
    other->needUdpServer = needUdpServer;
    other->udpServerPort = udpServerPort;
    other->frameType = frameType;
    other->fixedLength = fixedLength;
    other->lengthSize = lengthSize;
    other->lengthStart = lengthStart;
    zcopyBytes(startBytes, other->startBytes);
    zcopyBytes(stopBytes, other->stopBytes);
    // Copied with the other settings, so a copied protocol keeps its special handling.
    other->qvSpecialHandle = qvSpecialHandle;

    // Zclear runs after the scalar copies but touches none of them; it empties whatever the
    // other's containers held before.
    other->Zclear();
    for (auto* parameter : keyParameters)
        parameter->ZcopyTo(other->keyParameters.add(new ZGenericParameterDefinition()));
    for (auto* parameter : deviceParameters)
        parameter->ZcopyTo(other->deviceParameters.add(new ZGenericParameterDefinition()));
    for (const auto& [messageId, message] : messages)
        other->messages[messageId] = std::make_unique<juce::XmlElement>(*message);
    // An id is copied only if its message was copied.
    for (int messageId : processMessageIds)
        if (other->messages.count(messageId) != 0)
            other->processMessageIds.add(messageId);
    // Out messages are plain values, copied by assignment.
    other->tcpStartMessages = tcpStartMessages;
    other->tcpPeriodicMessages = tcpPeriodicMessages;
    other->udpPeriodicMessages = udpPeriodicMessages;
    // Full copies, entries included: a copied protocol keeps its enumerated values.
    for (const auto& [tableId, table] : valueTables)
    {
        auto copy = std::make_unique<ZGenericValueTable>();
        table->ZcopyTo(*copy);
        other->valueTables[tableId] = std::move(copy);
    }
    for (const auto& [tableId, table] : stringTables)
    {
        auto copy = std::make_unique<ZGenericStringToValueTable>();
        table->ZcopyTo(*copy);
        other->stringTables[tableId] = std::move(copy);
    }
}
