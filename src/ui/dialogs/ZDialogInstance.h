#pragma once

#include "ui/dialogs/DialogRegistry.h"

// The process-wide instance of one dialog class, owned through the instance pointer alone (the
// windows that show it do not own it). A dialog class's ZgetInstance and ZdestroyInstance use it.
template <typename Dialog> class ZDialogInstance
{
public:
    // The instance, made first when there is none; the first one made registers destroyOperation
    // (by default zdestroy) under slot. When construction fails nothing is recorded and the
    // failure reaches the caller.
    static Dialog* zget(ZDialogSlot slot, void (*destroyOperation)() = &zdestroy)
    {
        if (instance == nullptr)
        {
            instance = new Dialog();
            zregisterDialog(slot, destroyOperation);
        }
        return instance;
    }

    // The instance or null, without making one.
    static Dialog* zpeek() { return instance; }

    // Deletes the instance if there is one and clears the pointer.
    static void zdestroy()
    {
        Dialog* dialog = instance;
        instance = nullptr;
        delete dialog;
    }

private:
    static inline Dialog* instance = nullptr;
};
