#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The base of the screens that show an editable table: it is the table's model and is offered
// every edit made in the table's cells, which it accepts (true) or refuses (false). A subclass
// owns its table and its data and overrides only the handlers its cells need.
class ZBaseTableScreen : public juce::Component, public juce::TableListBoxModel
{
public:
    ZBaseTableScreen();
    ~ZBaseTableScreen() override;

    int getNumRows() override { return 0; }
    void paintRowBackground(juce::Graphics&, int, int, int, bool) override {}
    void paintCell(juce::Graphics&, int, int, int, int, bool) override {}

    // A text cell was committed with this text.
    virtual bool ZtableTextChangedHandler(int row, int column, const juce::String& text);
    // A combo-box cell was changed to this item id.
    virtual bool ZtableComboBoxChangedHandler(int row, int column, int itemId);
    // A button cell was clicked; the result is not used.
    virtual bool ZtableButtonClickedHandler(int row, int column, int tag);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZBaseTableScreen)
};
