/*
 * Recognises a main-family "device busy" reply. A parse of its own checks the ESC ... CR frame,
 * the command word "Error" and an optional id, then the first segment through the foundation's
 * segment reader. A replaceable check, held in an atomic function pointer, decides which parse
 * zisQuentaBusyAnswer uses.
 */
#include "net/framing/QuentaBusyAnswer.h"

#include "foundation/network/MessageSegments.h"

#include <atomic>
#include <cstring>

namespace
{
constexpr juce::uint8 esc = 0x1B;
constexpr juce::uint8 cr = 0x0D;
// Atomic so that installing a check and reading it may happen on different threads without a lock.
std::atomic<ZQuentaBusyAnswerCheck> installedCheck{nullptr};

// Null text never matches, and the lengths must be equal, so "Errors" or "100" do not count.
bool equals(const char* text, int length, const char* expected)
{
    const auto size = std::strlen(expected);
    return text != nullptr && length == static_cast<int>(size) && std::memcmp(text, expected, size) == 0;
}
} // namespace

bool zparseQuentaBusyAnswer(const juce::uint8* data, int length)
{
    // Three bytes is the least for ESC, one character and CR.
    if (data == nullptr || length < 3 || data[0] != esc || data[length - 1] != cr)
        return false;
    const auto* text = reinterpret_cast<const char*>(data);
    // The command word runs from after ESC to the first blank.
    int position = 1;
    while (position < length && text[position] != ' ' && text[position] != cr)
        ++position;
    // A CR right after "Error" means no segment follows, so the reply is not a busy answer.
    if (!equals(text + 1, position - 1, "Error") || text[position] != ' ')
        return false;
    ++position;
    // An optional id comes before the first segment.
    if (position < length && text[position] != '/')
    {
        while (position < length && text[position] != ' ' && text[position] != cr)
            ++position;
        if (position >= length || text[position] != ' ')
            return false;
        ++position;
    }
    const char* path = nullptr;
    const char* value = nullptr;
    int pathLength = 0, valueLength = 0;
    // The first segment after the command word (and id) must parse, or the reply is not a busy
    // answer.
    if (!zgetNextMessageSegment(text, length, position, path, pathLength, value, valueLength))
        return false;
    return equals(path, pathLength, "/Int/Error") && equals(value, valueLength, "10");
}

void zsetQuentaBusyAnswerCheck(ZQuentaBusyAnswerCheck check)
{
    installedCheck = check;
}

bool zisQuentaBusyAnswer(const juce::uint8* data, int length)
{
    // Loaded once, so one call uses one check even if another thread replaces it meanwhile.
    const auto check = installedCheck.load();
    return check != nullptr ? check(data, length) : zparseQuentaBusyAnswer(data, length);
}
