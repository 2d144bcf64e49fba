#pragma once

#include "ui/titlebars/ZTitleBar.h"

// The title bar of the project editor: switches between offline design and online control,
// shows the project's name and the active preset, offers a preset chooser and the save, mute,
// unmute, tile and resume-from-tile buttons. It cannot be used to move its panel.
class ZProjectTitleBar : public ZTitleBar, public juce::ComboBox::Listener
{
public:
    static constexpr int presetSlotCount = 200;
    static constexpr int presetHeaderId = 201; // first entry of the chooser
    static constexpr unsigned short noPresetChosen = 1000;
    static constexpr unsigned short headerChosen = 200;

    ZProjectTitleBar();
    ~ZProjectTitleBar() override;

    void ZsetOnlineMode(bool online);
    // names: one entry per preset slot (null or empty: an empty slot); null: no presets.
    void ZupdatePresetList(const juce::String* const* names, unsigned short currentIndex);
    void ZselectPresetHeader();

    void ZshowTitleButton(int kind) override;
    void ZhideTitleButton(int kind) override;

    bool zisOnlineMode() const { return onlineMode; }
    unsigned short zgetPresetIndex() const { return presetIndex; }
    juce::ComboBox& zgetPresetBox() { return presetBox; }
    juce::TextButton& zgetModeButton() { return modeButton; }
    juce::Label& zgetModeLabel() { return modeLabel; }
    juce::ImageButton& zgetImageButton(int id);
    // What the bar paints: the title (marked in super-user mode) and the preset caption.
    juce::String zgetPaintedTitle() const;
    juce::String zgetPresetCaption() const;

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseDrag(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;

private:
    juce::ImageButton* zbuttonOfKind(int kind);

    bool onlineMode = false;
    juce::ImageButton closeButton, saveButton, muteButton, unmuteButton, tileButton, tileResumeButton;
    juce::TextButton modeButton;
    juce::Label modeLabel;
    juce::ComboBox presetBox;
    unsigned short presetIndex = noPresetChosen;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZProjectTitleBar)
};
