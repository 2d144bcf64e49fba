/*
 * Renames an entry in a site list after checks made in a fixed order. The checks are: a missing
 * entry or an empty list, an empty name, an unchanged name, and a name already in use. Each
 * refusal fills message from the message table and returns false.
 */
#include "project/SiteListOperations.h"

#include "localisation/TextTables.h"
#include "model/ZNamedComponent.h"
#include "project/ZBaseContainer.h"

namespace
{
constexpr int notFoundMessage = 273;
constexpr int emptyNameMessage = 274;
} // namespace

bool zrenameListEntry(ZBaseContainer& container, ZNamedComponent* entry, const juce::String& newName,
                      juce::String& message, int nameUsedMessage)
{
    if (container.ZgetNumChildren() == 0 || entry == nullptr)
    {
        message = zgetMessageText(notFoundMessage);
        return false;
    }
    if (newName.isEmpty())
    {
        message = zgetMessageText(emptyNameMessage);
        return false;
    }
    // An unchanged name succeeds without marking the entry changed, so a no-op edit does not make
    // the project dirty.
    if (newName == entry->ZgetName())
        return true;
    // The unique-name lookup returns newName itself only when no registered name clashes, or when
    // the container keeps no registry.
    if (container.ZgetUniqueChildName(newName) != newName)
    {
        message = zgetMessageText(nameUsedMessage);
        return false;
    }
    if (!entry->ZreplaceName(newName))
        return false;
    // A rename is an edit the project must save.
    entry->ZmarkChanged(true);
    return true;
}
