#pragma once

#include <juce_core/juce_core.h>

// The one writer of the transports' message-trace entries. Kinds: 0 sent, 1 sent again,
// 2 received, 3 received and ignored.
enum class ZTracePayload
{
    raw,   // written as it stands
    quenta // main-family text message: values of password and PIN segments are written as asterisks
};

inline constexpr int traceSend = 0;
inline constexpr int traceResend = 1;
inline constexpr int traceReceive = 2;
inline constexpr int traceIgnore = 3;

// Does nothing while the trace is off.
void zwriteNetworkTrace(const juce::String& address, int port, int kind, const void* bytes, juce::uint32 length,
                        ZTracePayload payload = ZTracePayload::raw);

// The bytes of a main-family message with the values of segments whose path names a password or a
// PIN replaced by '*' (same length, so the trace's byte count stays true).
juce::MemoryBlock zmaskQuentaSecrets(const void* bytes, juce::uint32 length);
