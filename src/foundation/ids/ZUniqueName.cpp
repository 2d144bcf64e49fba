/*
 * Records names regardless of letter case as 64-bit keys of their upper-case form, kept in a set,
 * and suggests a numbered variant for a taken name. ZgetUniqueName raises a trailing number that
 * follows "_", "-" or " ", and otherwise appends "-1".
 */
#include "foundation/ids/ZUniqueName.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/Hashes.h"

juce::int64 ZUniqueName::zgetNameKey(const juce::String& name)
{
    return zhashText64(name.toUpperCase());
}

bool ZUniqueName::ZhasName(const juce::String& name) const
{
    return keys.count(zgetNameKey(name)) != 0;
}

void ZUniqueName::ZaddName(const juce::String& name)
{
    // insert reports false when the key is already present, so a repeated name, in any letter
    // case, only logs and changes nothing.
    if (!keys.insert(zgetNameKey(name)).second)
        zwriteSystemLog(ZLOG_ERROR, "ZUniqueName::ZaddName: Duplicate name already exists Name=\"" + name + "\"");
}

void ZUniqueName::ZremoveName(const juce::String& name)
{
    keys.erase(zgetNameKey(name));
}

juce::String ZUniqueName::ZgetUniqueName(const juce::String& name) const
{
    if (!ZhasName(name))
        return name;

    // The trailing number; a "-" before the digits counts as its sign, but the variant carries
    // on from the number's magnitude ("Gain-1" -> "Gain-2").
    int digitsStart = name.length();
    // Walks back over trailing digits: "Gain_12" gives digitsStart 5, digits "12" and magnitude
    // 12.
    while (digitsStart > 0 && juce::CharacterFunctions::isDigit(name[digitsStart - 1]))
        --digitsStart;
    const auto digits = name.substring(digitsStart);
    const juce::int64 magnitude = digits.getLargeIntValue();
    // No trailing digits give magnitude 0 ("Gain" -> "Gain-1"); a trailing "0" passes on, so
    // "Gain_0" -> "Gain_1".
    if (magnitude == 0 && !name.endsWithChar('0'))
        return name + "-1";

    // Drops only as many characters as the magnitude has digits, so leading zeros stay in the
    // prefix: "Gain_007" leaves "Gain_00", which fails the next test and gives "Gain_007-1".
    const auto prefix = name.dropLastCharacters(juce::String(magnitude).length());
    if (!prefix.endsWithChar('_') && !prefix.endsWithChar('-') && !prefix.endsWithChar(' '))
        return name + "-1";
    return prefix + juce::String(magnitude + 1);
}
