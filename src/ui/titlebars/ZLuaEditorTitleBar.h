#pragma once

#include "ui/titlebars/ZTitleBar.h"

// The title bar of the Lua driver editor: switches a driver between design and testing, with a
// close and a save button. It cannot be used to move its panel.
class ZLuaEditorTitleBar : public ZTitleBar
{
public:
    ZLuaEditorTitleBar();
    ~ZLuaEditorTitleBar() override;

    void ZsetTestingMode(bool testing);

    void ZshowTitleButton(int kind) override;
    void ZhideTitleButton(int kind) override;
    void ZshowZoomSlider() override;
    void ZhideZoomSlider() override;

    bool zisTestingMode() const { return testingMode; }
    juce::ImageButton& zgetCloseButton() { return closeButton; }
    juce::ImageButton& zgetSaveButton() { return saveButton; }
    juce::TextButton& zgetModeButton() { return modeButton; }
    juce::Label& zgetModeLabel() { return modeLabel; }

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseDrag(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override {}
    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    bool testingMode = false;
    juce::ImageButton closeButton, saveButton;
    juce::TextButton modeButton;
    juce::Label modeLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZLuaEditorTitleBar)
};
