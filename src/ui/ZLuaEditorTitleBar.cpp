/*
 * The title bar of the script editor, with close, save and mode buttons, a mode label and the base
 * title bar's optional zoom slider. Clicks on its own three buttons reach the title-bar listeners
 * as a kind, from the last listener to the first; other buttons go to the base. ZsetTestingMode
 * switches the mode button's text, tooltip and colour together with the label and the paint fill.
 * The save button exists from the start but is a child only between ZshowTitleButton and
 * ZhideTitleButton for its kind.
 */
#include "ui/ZLuaEditorTitleBar.h"

#include "foundation/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "ui/FontSize.h"
#include "ui/ListenerLists.h"

namespace
{
constexpr juce::uint32 leaveModeColour = 0xFFADD8E6;
constexpr juce::uint32 enterModeColour = 0xFFFF0000;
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
    // The save button gets its listener here but is not added as a child; ZshowTitleButton adds
    // it.
    saveButton.addListener(this);

    modeButton.addListener(this);
    // The mode button is shown only when the system settings allow network use.
    if (!zgetSystemSettings().noNetwork)
        addAndMakeVisible(modeButton);

    modeLabel.setFont(juce::Font(gFontHeight18));
    modeLabel.setJustificationType(juce::Justification::centred);
    addAndMakeVisible(modeLabel);

    // Sets the design-mode texts and colours before the first paint.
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
    modeButton.setColour(juce::TextButton::buttonColourId, juce::Colour(testing ? leaveModeColour : enterModeColour));
    modeButton.setButtonText(zgetLabelText(testing ? LabelId::stopTesting : LabelId::startTesting));
    modeButton.setTooltip(zgetTooltipText(testing ? TooltipId::stopTesting : TooltipId::startTesting));
    modeLabel.setText(zgetLabelText(testing ? LabelId::testingMode : LabelId::designMode), juce::dontSendNotification);
    modeLabel.setColour(juce::Label::backgroundColourId, juce::Colour(testing ? enterModeColour : textGrey));
    modeLabel.setColour(juce::Label::textColourId, juce::Colours::white);
    repaint();
}

void ZLuaEditorTitleBar::ZshowTitleButton(int kind)
{
    // Only the save kind is handled, but any kind still re-runs the layout.
    if (kind == kindSave)
    {
        if (saveButton.getParentComponent() != this)
            addAndMakeVisible(saveButton);
        else if (!saveButton.isVisible())
            saveButton.setVisible(true);
    }
    resized();
}

void ZLuaEditorTitleBar::ZhideTitleButton(int kind)
{
    if (kind == kindSave && saveButton.getParentComponent() == this)
        removeChildComponent(&saveButton);
    resized();
}

void ZLuaEditorTitleBar::ZshowZoomSlider()
{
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
    if (saveButton.getParentComponent() == this && saveButton.isVisible())
        saveButton.setBounds(w - 44, 2, 25, 25);
    // With width 800 and height 30, the 120 by 20 mode button sits at (340, 5).
    modeButton.setBounds((w - 120) / 2, (h - 20) / 2, 120, 20);
    modeLabel.setBounds(10, 5, f - 20, h - 10);
    if (zoomSlider != nullptr)
        zoomSlider->setBounds(w - juce::jmin(f, 175), 5, f > 175 ? 100 : f - 75, 10);
}

void ZLuaEditorTitleBar::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const int f = zfifth();

    g.fillAll(backgroundColour);
    g.setColour(testingMode ? juce::Colour(testingFill) : juce::Colours::white);
    // The rounded panel spans from the left fifth to the right one, leaving the label and slider
    // areas on the background colour.
    g.fillRoundedRectangle((float)f, 3.0f, (float)(w - 2 * f), (float)(h - 7), 10.0f);

    if (zoomSliderShown)
    {
        g.setColour(juce::Colour(textGrey));
        g.setFont(juce::Font(gFontHeight15));
        // The caption uses the slider's left edge and width, clamped at zero when the fifth is
        // under 75, and sits just below the slider at y 13.
        g.drawText(zgetLabelText(LabelId::zoomCaption), w - juce::jmin(f, 175), 13,
                   juce::jmax(0, f > 175 ? 100 : f - 75), 15, juce::Justification::centred, true);
    }
}

void ZLuaEditorTitleBar::buttonClicked(juce::Button* button)
{
    int id = -1;
    if (button == &closeButton)
        id = kindClose;
    else if (button == &saveButton)
        id = kindSave;
    else if (button == &modeButton)
        id = kindMode;

    // A button that is none of the three goes to the base class.
    if (id < 0)
    {
        ZTitleBar::buttonClicked(button);
        return;
    }
    zcallListenersLastToFirst(listeners, [id](ZTitleBarListener& l) { l.ZtitleButtonActionHandler(id); });
}
