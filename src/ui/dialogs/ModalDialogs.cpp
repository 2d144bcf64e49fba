/*
 * Shows dialog components in asynchronous JUCE dialog windows and routes each window's end result
 * to a process-wide listener list, held in a function-local static and changed only through the
 * add and remove functions here.
 */
#include "ui/dialogs/ModalDialogs.h"

#include "foundation/logs/ZSystemLog.h"
#include "ui/widgets/ListenerLists.h"

namespace
{
juce::Array<ZModalDialogResultListener*>& resultListeners()
{
    static juce::Array<ZModalDialogResultListener*> listeners;
    return listeners;
}
} // namespace

void zlaunchModalDialog(juce::Component* content, const juce::String& title, bool resizable, bool escapeKeyCloses,
                        ZDialogCallerId callerId)
{
    if (content == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "zlaunchModalDialog: No dialog to show. Operation aborted!");
        return;
    }

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colour(0xffd3d3d3);
    // The window shows content without deleting it, so the caller keeps ownership.
    options.content.setNonOwned(content);
    options.componentToCentreAround = nullptr;
    options.escapeKeyTriggersCloseButton = escapeKeyCloses;
    options.useNativeTitleBar = true;
    options.resizable = resizable;
    options.useBottomRightCornerResizer = false;

    // The window deletes itself when its modal state ends; the callback runs once, after that.
    juce::DialogWindow* window = options.launchAsync();
    // With a caller id of zero or below no callback is attached and the result goes nowhere.
    if (static_cast<int>(callerId) > 0)
        juce::ModalComponentManager::getInstance()->attachCallback(
            window,
            juce::ModalCallbackFunction::create(
                [callerId](int result) { znotifyModalDialogResultListeners(resultListeners(), callerId, result); }));

    content->grabKeyboardFocus();
}

void zaddModalDialogResultListener(ZModalDialogResultListener* listener)
{
    zaddListenerOnce(resultListeners(), listener);
}

void zremoveModalDialogResultListener(ZModalDialogResultListener* listener)
{
    // Listeners are added at most once, so removing the first match removes it.
    resultListeners().removeFirstMatchingValue(listener);
}

void znotifyModalDialogResultListeners(const juce::Array<ZModalDialogResultListener*>& listeners,
                                       ZDialogCallerId callerId, int result)
{
    // Each listener gets the caller id, so it can tell its own dialog's result from others.
    zcallListenersLastToFirst(listeners, [&](ZModalDialogResultListener& listener)
                              { listener.ZmodalDialogResultCallback(callerId, result); });
}
