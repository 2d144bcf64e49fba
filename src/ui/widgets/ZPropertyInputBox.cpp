/*
 * Stores the bounds, visibility and selection state that subclasses read, and keeps the listener
 * list. Each bounds setter updates its fields and then calls the overridable zapplyBounds, so a
 * subclass can lay out its own children. ZnotifyListeners passes every committed value to each
 * listener together with this box's property id.
 */
#include "ui/widgets/ZPropertyInputBox.h"

#include "ui/widgets/ListenerLists.h"

ZPropertyInputBox::ZPropertyInputBox() = default;

ZPropertyInputBox::~ZPropertyInputBox()
{
    // Listeners are dropped without being told.
    listeners.clear();
}

void ZPropertyInputBox::ZsetVisible(bool shouldBeVisible)
{
    visible = shouldBeVisible;
    // If there is no component, the visibility is only stored.
    if (auto* c = ZgetComponent())
        c->setVisible(shouldBeVisible);
}

void ZPropertyInputBox::ZsetBounds(int newX, int newY, int newWidth, int newHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    // Subclasses can override this; the file box uses it to place its container and position the
    // three children inside it.
    zapplyBounds();
}

void ZPropertyInputBox::ZsetSize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    zapplyBounds();
}

void ZPropertyInputBox::ZsetTopLeftPosition(int newX, int newY)
{
    x = newX;
    y = newY;
    zapplyBounds();
}

void ZPropertyInputBox::zapplyBounds()
{
    if (auto* c = ZgetComponent())
        c->setBounds(x, y, width, height);
}

void ZPropertyInputBox::ZsetSelectionState(bool isMultiSelection, bool valuesAreEqual)
{
    multiSelection = isMultiSelection;
    equalValues = valuesAreEqual;
}

void ZPropertyInputBox::ZaddListener(ZPropertyInputBoxListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZPropertyInputBox::ZremoveListener(ZPropertyInputBoxListener* listener)
{
    listeners.removeFirstMatchingValue(listener);
}

void ZPropertyInputBox::ZnotifyListeners(const juce::var& value)
{
    // The property id goes with each value, so one listener can serve many rows.
    zcallListenersLastToFirst(listeners,
                              [&](ZPropertyInputBoxListener& l) { l.ZpropertyDataChangedHandler(propertyId, value); });
}
