/*
 * Keeps process-wide registries of Lua driver names and descriptions, and hands out variants of a
 * name or description that is not yet registered in them. One lock guards both registries, so a
 * name and its description are added, removed or cleared as a single step with respect to every
 * other call here.
 */
#include "definitions/lua/LuaDriverRegistries.h"

#include "foundation/ids/ZUniqueName.h"

namespace
{
struct Registries
{
    juce::CriticalSection lock;
    ZUniqueName names;
    ZUniqueName descriptions;
};

Registries& registries()
{
    // This function-local static is created on first use, and C++ makes that creation thread-safe.
    static Registries instance;
    return instance;
}

juce::String uniqueIn(ZUniqueName& registry, const juce::String& text)
{
    // Returns the text itself when it is free; otherwise asks the registry for another name, again
    // and again, until the candidate is not registered.
    auto unique = text;
    while (registry.ZhasName(unique))
        unique = registry.ZgetUniqueName(unique);
    return unique;
}
} // namespace

void zluadrivers::zaddNameAndDescription(const juce::String& name, const juce::String& description)
{
    auto& r = registries();
    const juce::ScopedLock locked(r.lock);
    r.names.ZaddName(name);
    r.descriptions.ZaddName(description);
}

void zluadrivers::zremoveNameAndDescription(const juce::String& name, const juce::String& description)
{
    auto& r = registries();
    const juce::ScopedLock locked(r.lock);
    r.names.ZremoveName(name);
    r.descriptions.ZremoveName(description);
}

void zluadrivers::zclearRegistries()
{
    auto& r = registries();
    const juce::ScopedLock locked(r.lock);
    r.names.Zclear();
    r.descriptions.Zclear();
}

juce::String ZgetUniqueDriverName(const juce::String& name)
{
    auto& r = registries();
    const juce::ScopedLock locked(r.lock);
    // The whole search runs under the lock, so no other call here can change the registry while
    // candidates are being checked.
    return uniqueIn(r.names, name);
}

juce::String ZgetUniqueDriverDescription(const juce::String& description)
{
    auto& r = registries();
    const juce::ScopedLock locked(r.lock);
    return uniqueIn(r.descriptions, description);
}

bool ZisDriverNameUsed(const juce::String& name)
{
    auto& r = registries();
    const juce::ScopedLock locked(r.lock);
    return r.names.ZhasName(name);
}

bool ZisDriverDescriptionUsed(const juce::String& description)
{
    auto& r = registries();
    const juce::ScopedLock locked(r.lock);
    return r.descriptions.ZhasName(description);
}
