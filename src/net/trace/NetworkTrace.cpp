#include "net/trace/NetworkTrace.h"

#include "foundation/logs/ZSystemLog.h"

#include <cstring>

namespace
{
constexpr char cr = 0x0D;

// A path component that names a password or a PIN ("Password", "AdminPwd", "UserPin", "PIN").
bool namesSecret(const juce::String& component)
{
    const juce::String lower = component.toLowerCase();
    if (lower.contains("passw") || lower.contains("passcode") || lower.contains("pwd") || lower == "pin")
        return true;
    return component.endsWith("Pin") || component.endsWith("PIN");
}

bool pathNamesSecret(const char* path, int length)
{
    juce::StringArray components;
    components.addTokens(juce::String::fromUTF8(path, length), "/", "");
    for (const auto& component : components)
        if (namesSecret(component))
            return true;
    return false;
}
} // namespace

juce::MemoryBlock zmaskQuentaSecrets(const void* bytes, juce::uint32 length)
{
    juce::MemoryBlock block(bytes, bytes != nullptr ? length : 0);
    auto* data = static_cast<char*>(block.getData());
    const int size = static_cast<int>(block.getSize());
    // Segments start with "/" after a blank or a ";" and run "path:value"; string values of the
    // control and design-buffer paths end with NUL, all others with ";" or CR.
    for (int i = 0; i < size; ++i)
    {
        if (data[i] != '/' || (i > 0 && data[i - 1] != ' ' && data[i - 1] != ';'))
            continue;
        int colon = i;
        while (colon < size && data[colon] != ':' && data[colon] != cr && data[colon] != ';')
            ++colon;
        if (colon >= size || data[colon] != ':')
        {
            i = colon;
            continue;
        }
        const bool stringValue =
            colon - i >= 4 && (std::memcmp(data + i, "/CTL", 4) == 0 || std::memcmp(data + i, "/D_B", 4) == 0);
        int end = colon + 1;
        while (end < size && data[end] != '\0' && data[end] != cr && (stringValue || data[end] != ';'))
            ++end;
        if (pathNamesSecret(data + i, colon - i))
            for (int k = colon + 1; k < end; ++k)
                data[k] = '*';
        i = end;
    }
    return block;
}

void zwriteNetworkTrace(const juce::String& address, int port, int kind, const void* bytes, juce::uint32 length,
                        ZTracePayload payload)
{
    if (!zisMessageTraceEnabled())
        return;
    if (payload == ZTracePayload::quenta)
    {
        const auto masked = zmaskQuentaSecrets(bytes, length);
        zwriteMessageTrace(address, port, kind, masked.getData(), length);
        return;
    }
    zwriteMessageTrace(address, port, kind, bytes, length);
}
