#pragma once

#include <juce_core/juce_core.h>

#include <unordered_set>

// Names recorded without regard to letter case (only a 64-bit key of each is kept), and a
// numbered variant for a name that is taken. Callers loop: while ZhasName, take ZgetUniqueName;
// then ZaddName. No lock: the owner's thread uses it.
class ZUniqueName
{
public:
    bool ZhasName(const juce::String& name) const;
    // Refused with a log line when the name is already recorded.
    void ZaddName(const juce::String& name);
    void ZremoveName(const juce::String& name);
    void Zclear() { keys.clear(); }
    // The name itself when free, else one numbered candidate ("Gain" -> "Gain-1", "Gain_7" ->
    // "Gain_8"); records nothing.
    juce::String ZgetUniqueName(const juce::String& name) const;

    // The key of a name: the 64-bit text hash of its upper-case form.
    static juce::int64 zgetNameKey(const juce::String& name);

private:
    std::unordered_set<juce::int64> keys;
};
