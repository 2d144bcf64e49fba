#pragma once

#include "ui/dialogs/ZDialogScreenListener.h"
#include "ui/dialogs/ZModalDialogResultListener.h"

#include <juce_core/juce_core.h>

// The base of every dialog: a dialog hosts one or more screens, listens to them, is made once and
// reused for the whole run, and ends each use with one integer result (0 confirms, 1 cancels,
// unless the dialog says otherwise). The concrete dialog adds the framework component.
class ZBaseDialog : public ZDialogScreenListener
{
public:
    ZBaseDialog();
    ~ZBaseDialog() override;

    // Screens send events here; the base ignores them all.
    void ZscreenEventHandler(int eventCode) override;

    // Tells every listener of resultListeners, the last added first; a listener may remove itself
    // while it is being told.
    void ZnotifyDialogResult(int result);

protected:
    // Ends this use of the dialog with result: ends the modal state of the dialog window that
    // shows it (whose completion tells the result listeners), or, when no window shows it,
    // notifies the dialog's own listeners. The dialog itself stays for the next use.
    void ZfinishDialog(int result);

    // Listeners told by ZnotifyDialogResult when the dialog is not shown in a dialog window;
    // not owned.
    juce::Array<ZModalDialogResultListener*> resultListeners;
    ZDialogCallerId callerId = ZDialogCallerId::unassigned;

private:
    JUCE_DECLARE_NON_COPYABLE(ZBaseDialog)
};
