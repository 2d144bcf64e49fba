#include "foundation/text/MessageTextLookup.h"

#include <atomic>

namespace
{
// Called from any thread; registered once at start-up.
std::atomic<ZMessageTextLookup> registeredLookup{nullptr};
} // namespace

void zsetMessageTextLookup(ZMessageTextLookup lookup)
{
    registeredLookup.store(lookup);
}

juce::String zlookupMessageText(int messageId)
{
    if (auto lookup = registeredLookup.load())
        return lookup(messageId);
    return {};
}
