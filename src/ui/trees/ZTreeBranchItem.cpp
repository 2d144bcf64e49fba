/*
 * Draws category rows in a per-level colour and font size, and passes accepted drops on to the
 * row's listeners. The four level colours live in one table for the whole file, so ZsetTextColour
 * changes every branch of that level on its next paint. A drop is taken only when the description
 * decodes to tree-drop data and the row was marked with ZsetAcceptsDrops. It then goes to each
 * listener, the last one added first.
 */
#include "ui/trees/ZTreeBranchItem.h"

#include "foundation/logs/ZSystemLog.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/widgets/ListenerLists.h"
#include "ui/windows/ZDragAndDropData.h"

namespace
{
// Black until the tree owners set them; shared by every branch for the whole run.
juce::Colour sLevelTextColours[ZTreeBranchItem::levelCount] = {juce::Colour(0xFF000000), juce::Colour(0xFF000000),
                                                               juce::Colour(0xFF000000), juce::Colour(0xFF000000)};

bool isValidLevel(int level)
{
    return level >= 0 && level < ZTreeBranchItem::levelCount;
}
} // namespace

ZTreeBranchItem::ZTreeBranchItem() = default;

ZTreeBranchItem::~ZTreeBranchItem()
{
    listeners.clear();
}

void ZTreeBranchItem::ZsetTextColour(int level, juce::Colour colour)
{
    if (!isValidLevel(level))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZTreeBranchItem::ZsetTextColour : invalid level to set color :" + juce::String(level));
        return;
    }
    sLevelTextColours[level] = colour;
}

juce::Colour ZTreeBranchItem::ZgetTextColour(int level)
{
    // An out-of-range level reads as black and never touches the table.
    return isValidLevel(level) ? sLevelTextColours[level] : juce::Colour(0xFF000000);
}

void ZTreeBranchItem::ZaddListener(ZTreeItemListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZTreeBranchItem::paintItem(juce::Graphics& g, int width, int height)
{
    // Owners keep the level within 0 to 3; clamp anyway so a stray level cannot read past the tables.
    const int l = juce::jlimit(0, levelCount - 1, level);
    g.setColour(sLevelTextColours[l]);
    // The font height is the level's factor times the row height times the global scale: a level-0
    // row 18 pixels high at scale 1.0 gets 0.9 × 18 = 16.2.
    g.setFont(g.getCurrentFont().withHeight(kLevelFontFactors[l] * (float)height * gFontScale));
    g.drawText(text, 4, 0, width - 4, height, juce::Justification::centredLeft, true);
}

bool ZTreeBranchItem::isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details)
{
    auto* data = ZDragAndDropData::zfromDescription(details.description);
    return acceptsDrops && data != nullptr && data->kind == ZDragAndDropData::kindTreeDrop;
}

void ZTreeBranchItem::itemDropped(const juce::DragAndDropTarget::SourceDetails& details, int insertIndex)
{
    auto* data = ZDragAndDropData::zfromDescription(details.description);
    // The checks from isInterestedInDragSource run again here, plus a payload check, so a
    // tree-drop without a payload reaches no listener.
    if (!acceptsDrops || data == nullptr || data->kind != ZDragAndDropData::kindTreeDrop || data->payload == nullptr)
        return;
    void* payload = data->payload;
    zcallListenersLastToFirst(listeners, [&](ZTreeItemListener& l) { l.ZtreeItemDropped(insertIndex, payload); });
}
