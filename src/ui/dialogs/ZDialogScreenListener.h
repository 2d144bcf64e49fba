#pragma once

// How a screen talks to the dialog that hosts it. A screen keeps a list of these and tells each
// one when something happens that its dialog must handle. Message thread only.
class ZDialogScreenListener
{
public:
    // The screen's own confirmation: the dialog behaves as if its OK button were pressed.
    static constexpr int confirmEvent = 0;
    // The screen's own cancellation.
    static constexpr int cancelEvent = 3;

    virtual ~ZDialogScreenListener() = default;

    // Other codes belong to one dialog and its screens; a dialog ignores codes it does not know.
    virtual void ZscreenEventHandler(int eventCode) = 0;
};
