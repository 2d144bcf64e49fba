#pragma once

#include "ui/widgets/ZPropertyInputBoxListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// One editable row of a property sheet or setup screen: owns its widgets, knows which property it
// edits, shows what its owner pushes and reports what the user commits. It may stand for one
// property of several selected objects; when their values differ it shows the mixed-value mark.
// Not a component itself: the owner adds ZgetComponent() to its own component.
class ZPropertyInputBox
{
public:
    // Shown for a selection whose values differ; never reported as a value.
    static inline const juce::String mixedValueMark{"<-->"};
    // "No value known"; also the id of the mixed item of combo boxes.
    static constexpr int unsetValue = -2147483647;
    static constexpr juce::uint32 enabledColour = 0xffededed;
    static constexpr juce::uint32 disabledColour = 0xff9a9a9a;

    ZPropertyInputBox();
    virtual ~ZPropertyInputBox();

    virtual void ZsetVisible(bool shouldBeVisible);
    virtual void ZsetBounds(int newX, int newY, int newWidth, int newHeight);
    virtual void ZsetSize(int newWidth, int newHeight);
    virtual void ZsetTopLeftPosition(int newX, int newY);
    virtual void ZsetEnabled(bool shouldBeEnabled) = 0;
    virtual juce::Component* ZgetComponent() = 0;
    virtual void ZshowMixedValue() = 0;

    void ZsetPropertyId(int id) { propertyId = id; }
    int ZgetPropertyId() const { return propertyId; }
    // Owners call it before every value they push, so the push sees the current selection.
    void ZsetSelectionState(bool isMultiSelection, bool valuesAreEqual);
    void ZaddListener(ZPropertyInputBoxListener* listener);
    void ZremoveListener(ZPropertyInputBoxListener* listener);
    void ZnotifyListeners(const juce::var& value);

    // Several objects with differing values, as the owner last said.
    bool zisMixed() const { return multiSelection && !equalValues; }

protected:
    // Places the box's component at the stored bounds (and visibility).
    virtual void zapplyBounds();

    int propertyId = -1;
    bool multiSelection = false;
    bool equalValues = true;
    bool visible = false;
    int x = 0, y = 0, width = 0, height = 0;
    juce::Array<ZPropertyInputBoxListener*> listeners;

private:
    JUCE_DECLARE_NON_COPYABLE(ZPropertyInputBox)
};
