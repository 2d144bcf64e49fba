#pragma once

#include "ui/widgets/ZPropertyInputBox.h"

#include <array>

// A property row listing entries, each with a "Delete" button; a click reports the row (an int)
// and leaves the list as it is. At most 32 rows are shown. The items belong to the caller.
class ZBaseActionList : public ZPropertyInputBox, public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int maxRows = 32;
    static constexpr juce::uint32 deleteColour = 0xffffc0cb;

    ZBaseActionList();
    ~ZBaseActionList() override;

    void ZsetEnabled(bool shouldBeEnabled) override;
    juce::Component* ZgetComponent() override { return this; }
    void ZshowMixedValue() override;

    void ZsetItems(const juce::Array<juce::var>* newItems);
    // For lists that must keep one entry: its button is disabled while it is the only one.
    void ZsetKeepLastItem() { keepLastItem = true; }

    juce::TextButton& zgetDeleteButton(int row) { return deleteButtons[(size_t)row]; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* clicked) override;

private:
    void zcolourButton(juce::TextButton& b, bool enabled);

    std::array<juce::TextButton, maxRows> deleteButtons;
    const juce::Array<juce::var>* items = nullptr;
    int itemCount = 0;
    bool keepLastItem = false;
};
