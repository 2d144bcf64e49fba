#pragma once

#include "devices/system_view/ZSystemIO.h"

// A channel point of the Dante connection-detail view. Its two values and highlight belong to that
// view and are never saved; the user cannot edit these points, and they cannot be copied.
class ZSystemDanteConnectionDetailIO : public ZSystemIO
{
public:
    ZSystemDanteConnectionDetailIO();

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;

    // Repaints the point's view when the flag changes.
    void ZsetHighlighted(bool highlighted);
    bool ZisHighlighted() const { return highlight; }
    int ZgetFirstDetailValue() const { return firstDetailValue; }
    int ZgetSecondDetailValue() const { return secondDetailValue; }
    void ZsetDetailValues(int first, int second)
    {
        firstDetailValue = first;
        secondDetailValue = second;
    }

protected:
    juce::String zaddLinkErrorText() const override;

private:
    juce::int32 firstDetailValue = 0;
    juce::int32 secondDetailValue = -1;
    bool highlight = false;
};
