// The device services' readers of outside bytes: reader 0 the adapter answer record, reader 1 the
// adapter service's datagram handler with a listener that reads what it is given.
#include "addressing/devices/ZIP232DeviceID.h"
#include "services/ip232/IP232Records.h"
#include "services/ip232/ZIP232DeviceServiceListener.h"
#include "services/ip232/ZIP232Service.h"
#include "support/ZFuzzInput.h"

namespace
{
class ReadingListener : public ZIP232DeviceServiceListener
{
public:
    void ZDeviceInfoReceived(juce::uint64 key, ZIP232DeviceID* id, bool) override
    {
        if (id == nullptr || static_cast<juce::uint64>(id->ZgetID()) != key || key > 0xffffffffffffull)
            __builtin_trap();
        juce::uint8 message[IP232Records::configSize];
        zwriteIP232ConfigRecord(*id, message);
        text += id->ZgetVersionText() + id->ZgetTargetIpText() + id->ZgetBroadcastAddressText();
    }
    juce::String text;
};

void readAnswer(const ZFuzzInput& input)
{
    ZIP232DeviceID id;
    if (zreadIP232AnswerRecord(input.bytes, input.length, id) != (input.length >= 35))
        __builtin_trap();
}

void handleDatagram(const ZFuzzInput& input)
{
    static ZIP232Service service;
    ReadingListener listener;
    service.ZaddListener(&listener);
    auto block = input.zasBlock();
    service.ZudpMessageHandler(block, static_cast<juce::uint32>(input.length), nullptr);
    // A claimed length beyond the bytes must not be read either.
    service.ZudpMessageHandler(block, static_cast<juce::uint32>(input.length + 64), nullptr);
    service.ZremoveListener(&listener);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, 2);
    if (!input.zisValid())
        return 0;
    if (input.reader == 0)
        readAnswer(input);
    else
        handleDatagram(input);
    return 0;
}
