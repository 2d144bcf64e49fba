#pragma once

// The ids under which dialog results reach the result listeners. Every listener hears every
// result and keeps only the ids it used itself, so two callers sharing an id would act on each
// other's dialogs. Each caller of zlaunchModalDialog therefore adds its own entry here; the values
// are left to the compiler, so no two entries can be equal.
enum class ZDialogCallerId : int
{
    unassigned = -1, // a dialog's own caller id before anyone sets one
    none = 0,        // launch without telling anybody the result

    // Callers, one entry each. Never give an entry a value of its own.
};
