/*
 * Builds the colour combo box's menu from the built-in colour-name table and converts between
 * pushed names and menu positions. The table is read into a function-local static that every box
 * shares, and each name's item id is its 1-based position. The constructor copies names and ids
 * into the base's item lists, adds the mixed item, then adds one entry per name with a swatch.
 */
#include "ui/widgets/ZColorComboBox.h"

#include "foundation/resources/ZNamedResource.h"
#include "ui/widgets/ZColourThumb.h"

namespace
{
struct SharedColourItems
{
    juce::StringArray names;
    juce::Array<int> ids;
};

// Read once from the built-in table, one name per line.
const SharedColourItems& sharedItems()
{
    // A function-local static is initialised once, on first use, even if boxes are built from
    // several threads.
    static const SharedColourItems items = []
    {
        SharedColourItems result;
        int size = 0;
        const char* data = zgetNamedResource("ColourNames_txt", size);
        // If the resource is missing, the list stays empty, so there are no ids and the menu holds
        // only the mixed item.
        if (data != nullptr)
            result.names.addLines(juce::String::fromUTF8(data, size));
        // Blank lines, such as the one after a trailing newline, are dropped before numbering, so
        // the ids stay contiguous.
        result.names.removeEmptyStrings();
        for (int i = 0; i < result.names.size(); ++i)
            result.ids.add(i + 1);
        return result;
    }();
    return items;
}
} // namespace

const juce::StringArray& ZColorComboBox::zgetColourNames()
{
    return sharedItems().names;
}

ZColorComboBox::ZColorComboBox()
{
    itemTexts = sharedItems().names;
    itemIds = sharedItems().ids;

    zaddMixedItem();
    auto* menu = comboBox.getRootMenu();
    for (int i = 0; i < itemTexts.size(); ++i)
    {
        // The framework's own name lookup gives the swatch; names it does not know show black.
        const juce::Colour swatch = juce::Colours::findColourForName(itemTexts[i], juce::Colours::black);
        menu->addItem(juce::PopupMenu::Item(itemTexts[i])
                          .setID(itemIds[i])
                          .setEnabled(true)
                          .setTicked(false)
                          .setImage(std::make_unique<ZColourThumb>(swatch)));
    }
    // The mixed item keeps id unsetValue and can be shown, but it is disabled so it cannot be
    // picked.
    comboBox.setItemEnabled(unsetValue, false);
}

ZColorComboBox::~ZColorComboBox() = default;

void ZColorComboBox::ZselectionChanged(juce::ComboBox& box)
{
    if (const auto picked = zpickedText(box))
        zreportPick(value, *picked);
}

void ZColorComboBox::ZsetValue(const juce::String& newValue)
{
    if (!ztakePushedValue(value, newValue))
        return;
    // Case is ignored here. A name at index 3 selects position 4, because position 0 is the mixed
    // item.
    const int index = itemTexts.indexOf(newValue, true);
    if (index < 0)
        return; // not a colour name: the display keeps its selection
    ZselectIndex(index + 1);
}
