/*
 * Masks password and PIN values in main-family text messages and routes every transport trace
 * entry through one writer, which does nothing while tracing is off. zwriteNetworkTrace hands
 * quenta payloads to zmaskQuentaSecrets. That function scans a copy of the bytes for "/path:value"
 * segments and asks pathNamesSecret whether any slash-separated part of the path names a secret.
 * If one does, it overwrites that value with asterisks, keeping the length unchanged.
 */
#include "net/trace/NetworkTrace.h"

#include "foundation/logs/ZSystemLog.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
constexpr char cr = 0x0D;

// A path component that names a password or a PIN ("Password", "AdminPwd", "UserPin", "PIN"). Works
// on the raw bytes: a device's path need not be valid text.
bool namesSecret(const std::string& component)
{
    // Only ASCII A–Z is lowered, byte by byte, so every other byte passes through unchanged
    // whether or not the path is valid text.
    std::string lower(component);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (lower.find("passw") != std::string::npos || lower.find("passcode") != std::string::npos ||
        lower.find("pwd") != std::string::npos || lower == "pin")
        return true;
    const auto endsWith = [&](const char* suffix)
    {
        const size_t n = std::strlen(suffix);
        return component.size() >= n && component.compare(component.size() - n, n, suffix) == 0;
    };
    // This suffix test is case-sensitive, so "UserPin" and "AdminPIN" match but a part such as
    // "Spin" does not.
    return endsWith("Pin") || endsWith("PIN");
}

bool pathNamesSecret(const char* path, int length)
{
    const std::string text(path, static_cast<size_t>(length));
    size_t start = 0;
    // Example "/Door/AdminPwd": the empty part before the first '/' is skipped by end > start,
    // "Door" does not match, and "AdminPwd" returns true.
    while (start <= text.size())
    {
        const size_t end = std::min(text.find('/', start), text.size());
        if (end > start && namesSecret(text.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

juce::MemoryBlock zmaskQuentaSecrets(const void* bytes, juce::uint32 length)
{
    // A null pointer gives an empty block, so the scan below finds nothing.
    juce::MemoryBlock block(bytes, bytes != nullptr ? length : 0);
    auto* data = static_cast<char*>(block.getData());
    const int size = static_cast<int>(block.getSize());
    // Segments start with "/" after a blank or a ";" and run "path:value"; string values of the
    // control and design-buffer paths end with NUL, all others with ";" or CR.
    for (int i = 0; i < size; ++i)
    {
        // A '/' opens a segment only at the very start or after a blank or ';'; slashes inside a
        // path or value are passed over by jumping i to the segment's end.
        if (data[i] != '/' || (i > 0 && data[i - 1] != ' ' && data[i - 1] != ';'))
            continue;
        int colon = i;
        while (colon < size && data[colon] != ':' && data[colon] != cr && data[colon] != ';')
            ++colon;
        // No ':' before CR, ';' or the end means this is not a "path:value" segment, so scanning
        // resumes from where the path stopped.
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
        // Resuming after the value keeps slashes inside a value from being read as new segments.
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
        // The original length is passed, so the trace records the byte count as received or sent.
        zwriteMessageTrace(address, port, kind, masked.getData(), length);
        return;
    }
    zwriteMessageTrace(address, port, kind, bytes, length);
}
