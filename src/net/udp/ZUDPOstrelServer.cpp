/*
 * Reads datagrams of up to 2048 bytes and keeps one only if zcheckDatagram finds a complete
 * earlier-family frame at its start. While the message filter is on, every filter listener sees
 * the frame, and any of them can mark it ignored. An ignored frame is traced as ignored and
 * dropped. Otherwise the frame, without any bytes past its end, is traced as received and
 * processed.
 */
#include "net/udp/ZUDPOstrelServer.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/trace/NetworkTrace.h"
#include "net/udp/UDPConstants.h"

ZUDPOstrelServer::ZUDPOstrelServer(int port, bool& ok) : ZUDPServer(port, ok) {}

ZUDPOstrelServer::~ZUDPOstrelServer()
{
    zfinishLoop();
}

int ZUDPOstrelServer::zcheckDatagram(const juce::uint8* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return 0;
    if (bytes[0] != 0x04)
    {
        zwriteSystemLog(ZLOG_DEBUG, "ZUDPOstrelServer->run: Invalid Start Byte Read \"" +
                                        juce::String(static_cast<juce::int8>(bytes[0])) + "\". Ignore message.");
        return 0;
    }
    // A datagram too short for its length bytes cannot hold a frame either.
    const int length = count >= 3 ? (bytes[1] << 8 | bytes[2]) : 0;
    const int frameSize = length + 2;
    // A wrong stop byte is logged with the same "shorter than expected" line as a short datagram.
    if (count < 3 || count < frameSize || bytes[frameSize - 1] != 0x05)
    {
        zwriteSystemLog(ZLOG_DEBUG, "ZUDPOstrelServer->run: Message buffer \"" + juce::String(count) +
                                        "\" shorter than expected message size \"" + juce::String(frameSize) +
                                        "\". Ignore message.");
        return 0;
    }
    return frameSize;
}

void ZUDPOstrelServer::run()
{
    zreadDatagrams("ZUDPOstrelServer", readSize, false,
                   [this](const juce::uint8* bytes, int count)
                   {
                       const int frameSize = zcheckDatagram(bytes, count);
                       if (frameSize <= 0)
                           return;
                       if (messageFilterOn)
                       {
                           bool ignore = false;
                           // Every filter listener is asked even after one has set ignore; a
                           // single true is enough to drop the frame.
                           for (int i = messageFilterListeners.size() - 1; i >= 0; --i)
                           {
                               i = juce::jmin(i, messageFilterListeners.size() - 1);
                               if (i >= 0)
                                   messageFilterListeners.getUnchecked(i)->ZfilterMessageHandler(0, bytes, frameSize,
                                                                                                 &ignore);
                           }
                           if (ignore)
                           {
                               zwriteNetworkTrace(ZUDPConstants::ostrelServerName, ZgetPort(), traceIgnore, bytes,
                                                  static_cast<juce::uint32>(frameSize));
                               return;
                           }
                       }
                       zwriteNetworkTrace(ZUDPConstants::ostrelServerName, ZgetPort(), traceReceive, bytes,
                                          static_cast<juce::uint32>(frameSize));
                       ZprocessMessage(bytes, frameSize);
                   });
}
