/*
 * Leaf rows paint their own selection and colours, tell listeners of double-clicks and selections
 * with their row and user data, and start drags that carry that user data. Listeners are told from
 * the last added to the first. A double-click reaches them only after ZsetNotifyDoubleClick(true).
 */
#include "ui/trees/ZTreeLeafItem.h"

#include "localisation/TextTables.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/widgets/ListenerLists.h"
#include "ui/windows/ZDragAndDropData.h"

ZTreeLeafItem::ZTreeLeafItem(int leafDragKind, int leafTooltipId) : tooltipId(leafTooltipId), dragKind(leafDragKind) {}

ZTreeLeafItem::~ZTreeLeafItem()
{
    listeners.clear();
}

void ZTreeLeafItem::ZsetColours(juce::Colour enabledText, juce::Colour disabledText)
{
    textColour = enabledText;
    disabledTextColour = disabledText;
}

void ZTreeLeafItem::ZaddListener(ZTreeItemListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZTreeLeafItem::paintItem(juce::Graphics& g, int width, int height)
{
    if (isSelected())
        g.fillAll(juce::Colour(selectionColour));
    g.setColour(enabled ? textColour : disabledTextColour);
    // The text is 70 % of the row height, scaled globally: a 16-pixel row at scale 1.0 gets 11.2.
    g.setFont(g.getCurrentFont().withHeight((float)height * 0.7f * gFontScale));
    g.drawText(text, 4, 0, width - 4, height, juce::Justification::centredLeft, true);
}

void ZTreeLeafItem::itemDoubleClicked(const juce::MouseEvent&)
{
    if (!notifyDoubleClick)
        return;
    const int row = getRowNumberInTree();
    zcallListenersLastToFirst(listeners, [&](ZTreeItemListener& l) { l.ZtreeItemDoubleClicked(this, row, userData); });
}

void ZTreeLeafItem::itemSelectionChanged(bool isNowSelected)
{
    // Deselection is not reported; only the row that becomes selected is.
    if (!isNowSelected)
        return;
    const int row = getRowNumberInTree();
    zcallListenersLastToFirst(listeners, [&](ZTreeItemListener& l) { l.ZtreeItemSelected(row, userData); });
}

juce::String ZTreeLeafItem::getTooltip()
{
    return zgetTooltipText(tooltipId);
}

juce::var ZTreeLeafItem::getDragSourceDescription()
{
    // A disabled leaf still starts a drag, but with kind 0, which a branch's
    // isInterestedInDragSource rejects. The ref-counted data stays alive inside the returned var.
    ZDragAndDropData::Ptr data = new ZDragAndDropData(enabled ? dragKind : 0);
    data->ZsetPayload(userData);
    juce::Desktop::getInstance().beginDragAutoRepeat(dragAutoRepeatMs);
    return juce::var(data.get());
}
