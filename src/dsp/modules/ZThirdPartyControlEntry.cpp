/*
 * Builds an entry, unpacking the packed key into its parameter address.
 */
#include "dsp/modules/ZThirdPartyControlEntry.h"

ZThirdPartyControlEntry::ZThirdPartyControlEntry(juce::uint32 key, const juce::String& controlName) : name(controlName)
{
    address.ZsetPackedAddress(key);
}
