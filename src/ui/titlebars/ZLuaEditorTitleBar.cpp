/*
 * Implements the Lua editor's bar on the editor-bar helpers of ZTitleBar: a close button that is
 * always a child, a save button added or removed on request, and a mode button and label showing
 * design or testing. ZsetTestingMode keeps testingMode, which paint reads to tint the panel, in
 * step with the mode texts. Clicks on the own buttons are reported with their kinds.
 */
#include "ui/titlebars/ZLuaEditorTitleBar.h"

#include "localisation/TextTables.h"
#include "ui/lookandfeel/FontSize.h"

namespace
{
constexpr juce::uint32 textGrey = 0xFF555555;
constexpr juce::uint32 testingFill = 0xFFFFC0CB;

namespace LabelId
{
constexpr int zoomCaption = 346, startTesting = 920, stopTesting = 921, testingMode = 922, designMode = 923;
}
namespace TooltipId
{
constexpr int save = 17, closeProject = 20, stopTesting = 215, startTesting = 216;
}
} // namespace

ZLuaEditorTitleBar::ZLuaEditorTitleBar()
{
    zsetTitleButtonImage(closeButton, "CloseButton_png");
    closeButton.setTooltip(zgetTooltipText(TooltipId::closeProject));
    closeButton.addListener(this);
    addAndMakeVisible(closeButton);

    zsetTitleButtonImage(saveButton, "SaveButton_png");
    saveButton.setTooltip(zgetTooltipText(TooltipId::save));
    // The save button gets its listener but is not added as a child, so it stays off the bar until
    // ZshowTitleButton(kindSave).
    saveButton.addListener(this);

    zsetUpModeControls(modeButton, modeLabel);
    // Runs after zsetUpModeControls so the mode button and label start with the design-mode texts
    // and colours.
    ZsetTestingMode(false);
}

ZLuaEditorTitleBar::~ZLuaEditorTitleBar()
{
    closeButton.removeListener(this);
    saveButton.removeListener(this);
    modeButton.removeListener(this);
}

void ZLuaEditorTitleBar::ZsetTestingMode(bool testing)
{
    testingMode = testing;
    zshowMode(modeButton, modeLabel, testing, testing ? LabelId::stopTesting : LabelId::startTesting,
              testing ? TooltipId::stopTesting : TooltipId::startTesting,
              testing ? LabelId::testingMode : LabelId::designMode);
}

void ZLuaEditorTitleBar::ZshowTitleButton(int kind)
{
    // Only the save button can be shown or hidden here; other kinds just relayout, and the base
    // class's buttons are never made.
    if (kind == kindSave)
        zshowOwnButton(saveButton);
    resized();
}

void ZLuaEditorTitleBar::ZhideTitleButton(int kind)
{
    if (kind == kindSave)
        zremoveOwnButton(saveButton);
    resized();
}

void ZLuaEditorTitleBar::ZshowZoomSlider()
{
    // The repaint is needed because paint draws the zoom caption whenever zoomSliderShown is set.
    ZTitleBar::ZshowZoomSlider();
    repaint();
}

void ZLuaEditorTitleBar::ZhideZoomSlider()
{
    ZTitleBar::ZhideZoomSlider();
    repaint();
}

void ZLuaEditorTitleBar::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int f = zfifth();

    closeButton.setBounds(w - 17, 2, 15, 15);
    // The save button sits left of the close button: close spans w-17 to w-2, save w-44 to w-19.
    if (zshowsOwnButton(saveButton))
        saveButton.setBounds(w - 44, 2, 25, 25);
    modeButton.setBounds((w - 120) / 2, (h - 20) / 2, 120, 20);
    modeLabel.setBounds(10, 5, f - 20, h - 10);
    if (zoomSlider != nullptr)
        zplaceZoomSlider();
}

void ZLuaEditorTitleBar::paint(juce::Graphics& g)
{
    zpaintEditorBackground(g, testingMode ? juce::Colour(testingFill) : juce::Colours::white);

    if (zoomSliderShown)
    {
        g.setColour(juce::Colour(textGrey));
        g.setFont(juce::Font(gFontHeight15));
        zdrawZoomCaption(g, zgetLabelText(LabelId::zoomCaption));
    }
}

void ZLuaEditorTitleBar::buttonClicked(juce::Button* button)
{
    zreportOwnButtonClick(button, {{&closeButton, kindClose}, {&saveButton, kindSave}, {&modeButton, kindMode}});
}
