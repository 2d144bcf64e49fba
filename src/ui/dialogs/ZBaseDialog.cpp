#include "ui/dialogs/ZBaseDialog.h"

#include "ui/dialogs/ModalDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

ZBaseDialog::ZBaseDialog() = default;

ZBaseDialog::~ZBaseDialog() = default;

void ZBaseDialog::ZscreenEventHandler(int) {}

void ZBaseDialog::ZnotifyDialogResult(int result)
{
    znotifyModalDialogResultListeners(resultListeners, callerId, result);
}

void ZBaseDialog::ZfinishDialog(int result)
{
    // The dialog window does not own the dialog, so closing it leaves the dialog ready for reuse.
    if (auto* self = dynamic_cast<juce::Component*>(this))
        if (auto* window = self->findParentComponentOfClass<juce::DialogWindow>())
        {
            window->exitModalState(result);
            return;
        }
    ZnotifyDialogResult(result);
}
