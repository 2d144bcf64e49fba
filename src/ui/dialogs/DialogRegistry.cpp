/*
 * Keeps one destroy operation per dialog slot in a table, filled by zregisterDialog as each dialog
 * is first made, and runs the filled entries in slot order when zdestroyAllDialogs is called.
 */
#include "ui/dialogs/DialogRegistry.h"

#include <juce_core/juce_core.h>

#include <array>

namespace
{
using DestroyOperation = void (*)();

std::array<DestroyOperation, static_cast<size_t>(ZDialogSlot::count)>& destroyOperations()
{
    static std::array<DestroyOperation, static_cast<size_t>(ZDialogSlot::count)> operations{};
    return operations;
}
} // namespace

void zregisterDialog(ZDialogSlot slot, void (*destroyOperation)())
{
    const auto index = static_cast<size_t>(slot);
    // Slots outside the table, count included, are ignored.
    if (index >= destroyOperations().size())
        return;
    auto& registered = destroyOperations()[index];
    // One place per dialog class: a second class claiming it would leave the first undestroyed.
    jassert(registered == nullptr || registered == destroyOperation);
    registered = destroyOperation;
}

void zdestroyAllDialogs()
{
    for (const DestroyOperation destroy : destroyOperations())
        if (destroy != nullptr)
            destroy();
}
