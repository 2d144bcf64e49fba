#pragma once

#include "ui/dialogs/ModalDialogs.h"
#include "ui/dialogs/ZBaseDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

// What the dialog tests share: caller ids for launches, a listener that records what it hears,
// a bare dialog, and lookups of a dialog's widgets.

inline ZDialogCallerId testCallerId(int id)
{
    return static_cast<ZDialogCallerId>(id);
}

struct HeardResult
{
    std::string listener;
    int callerId;
    int result;
    bool operator==(const HeardResult&) const = default;
};

// Registers itself for its lifetime and records every result it hears in a shared log; may
// remove itself while it is told.
class RecordingListener : public ZModalDialogResultListener
{
public:
    RecordingListener(std::string listenerName, std::vector<HeardResult>& sharedLog, bool registerNow = true)
        : name(std::move(listenerName)), log(sharedLog)
    {
        if (registerNow)
            zaddModalDialogResultListener(this);
    }
    ~RecordingListener() override { zremoveModalDialogResultListener(this); }

    void ZmodalDialogResultCallback(ZDialogCallerId callerId, int result) override
    {
        log.push_back({name, static_cast<int>(callerId), result});
        if (removeSelfWhenTold)
            zremoveModalDialogResultListener(this);
    }

    bool removeSelfWhenTold = false;

private:
    std::string name;
    std::vector<HeardResult>& log;
};

// A dialog with nothing on it, finished from outside.
class BareDialog : public ZBaseDialog, public juce::Component
{
public:
    BareDialog() { setSize(300, 200); }
    using ZBaseDialog::callerId;
    using ZBaseDialog::resultListeners;
    using ZBaseDialog::ZfinishDialog;
};

// The children of a component of one type, in child order.
template <typename Widget> std::vector<Widget*> childrenOfType(juce::Component& parent)
{
    std::vector<Widget*> found;
    for (auto* child : parent.getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child))
            found.push_back(widget);
    return found;
}

inline juce::Button* buttonWithText(juce::Component& parent, const juce::String& text)
{
    for (auto* button : childrenOfType<juce::Button>(parent))
        if (button->getButtonText() == text)
            return button;
    return nullptr;
}

inline juce::DialogWindow* windowOf(juce::Component& dialog)
{
    return dialog.findParentComponentOfClass<juce::DialogWindow>();
}

// Shows a dialog in its window under a caller id, as the program's callers do, and collects the
// result the listeners hear. A window still open at the end is closed.
class DialogRun
{
public:
    static constexpr int noResult = -1000;

    explicit DialogRun(juce::Component& dialogToShow, int callerId = 42);
    ~DialogRun();

    juce::DialogWindow* window() const { return windowOf(dialog); }
    // Waits (bounded) until the window has closed and the result has been heard; the result, or
    // noResult when none came.
    int result();

private:
    juce::Component& dialog;
    int expectedCallerId;
    std::vector<HeardResult> log;
    RecordingListener listener;
};

// Handles every message posted so far (and those they post in turn, rounds deep): a marker
// posted behind them arrives only after them.
void flushMessages(int rounds = 2);
// Presses a button and lets the click arrive.
void clickAndWait(juce::Button& button);
// Sends a key press to a component as the keyboard would, then lets what it posts arrive.
void pressKey(juce::Component& target, const juce::KeyPress& key);
