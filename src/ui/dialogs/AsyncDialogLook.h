#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the four general-purpose dialogs share: their background, their widget colours and the
// place of their Ok and Cancel buttons.
namespace ZAsyncDialogLook
{
constexpr juce::uint32 background = 0xffbfc6cd;
constexpr juce::uint32 outline = 0xff555555;
constexpr juce::uint32 labelText = 0xff555555;
constexpr juce::uint32 fieldEnabled = 0xffeeeeee;
constexpr juce::uint32 fieldDisabled = 0xff9a9a9a;

inline void zpaintBackground(juce::Graphics& g, int width, int height)
{
    g.fillAll(juce::Colour(background));
    g.setColour(juce::Colour(outline));
    g.drawRect(juce::Rectangle<float>(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 1.0f);
}

inline void zplaceButtons(juce::Component& okButton, juce::Component& cancelButton, int width, int height)
{
    okButton.setBounds(width / 2 - 110, height - 40, 70, 30);
    cancelButton.setBounds(width / 2 + 40, height - 40, 70, 30);
}

// A prompt with one field half a row below it, centred at most 400 wide above the buttons.
inline void zplacePromptAndField(juce::Component& prompt, juce::Component& field, int rowHeight, int width, int height)
{
    const int b = juce::jmin(width - 60, 400);
    const int t = (height - 3 * rowHeight - 40) / 2;
    prompt.setBounds((width - b) / 2, t, b, rowHeight);
    field.setBounds((width - b) / 2, t + rowHeight * 3 / 2, b, rowHeight);
}
} // namespace ZAsyncDialogLook
