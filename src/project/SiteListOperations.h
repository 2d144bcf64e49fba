#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class ZBaseContainer;
class ZNamedComponent;

// What the site manager's tables ask of the schedule and the third-party control list alike.

// Inserts entry after every entry of list that compares equal or less (compare answers <0, 0 or
// >0), so entries that compare equal keep the order in which they were inserted.
template <typename Entry, typename Compare>
void zinsertSortedEntry(juce::Array<Entry*>& list, Entry* entry, Compare compare)
{
    int first = 0;
    int last = list.size();
    while (first < last)
    {
        const int half = first + (last - first) / 2;
        if (compare(*entry, *list.getUnchecked(half)) >= 0)
            first = half + 1;
        else
            last = half;
    }
    list.insert(first, entry);
}

// Renames entry (a child of container, or null when none matched) with the tables' checks; the
// message row of a name already in use differs between the tables. False with message set when
// refused.
bool zrenameListEntry(ZBaseContainer& container, ZNamedComponent* entry, const juce::String& newName,
                      juce::String& message, int nameUsedMessage);
