#pragma once

// Told of everything that happens on a title bar; in practice the panel that owns the bar, which
// decides what to do. Called synchronously on the message thread.
class ZTitleBarListener
{
public:
    virtual ~ZTitleBarListener() {}

    // The left button was pressed on the bar (after the bar made itself active).
    virtual void ZtitleBarDragStartHandler() = 0;
    // The left button was released on the bar.
    virtual void ZtitleBarDragEndHandler() = 0;
    // A left-button drag; the offset from the press position, rounded.
    virtual void ZtitleBarDragHandler(int dx, int dy) = 0;
    // No bar calls it; panels implement it as doing nothing.
    virtual void ZtitleBarUnusedHandler() = 0;
    // The left button was pressed on the bar (first call of a press).
    virtual void ZtitleBarActivateHandler() = 0;
    // A button was clicked: its kind, or the id a specialised bar gives it.
    virtual void ZtitleButtonActionHandler(int buttonId) = 0;
    // The project bar's preset chooser changed to the item with this id.
    virtual void ZtitleComboBoxActionHandler(int presetItemId) = 0;
    // The zoom slider moved to this scale (0.3 to 1.0).
    virtual void ZtitleSliderActionHandler(double value) = 0;
};
