/*
 * Implements the plain title bar: image buttons made on demand from a table indexed by button kind
 * and laid out right to left, an optional zoom slider, and presses and drags turned into listener
 * calls. The buttons array and the buttonShown flags together decide which buttons resized places.
 * Every event goes to the listeners through zcallListenersLastToFirst, with the button kind as the
 * reported id. The protected helpers serve the project and Lua editor bars, which own their
 * buttons as members and lay them out by fractions of the width.
 */
#include "ui/titlebars/ZTitleBar.h"

#include "foundation/resources/ZNamedResource.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/widgets/ListenerLists.h"

namespace
{
struct ButtonLook
{
    const char* image; // built-in picture, null: no button of this kind
    int tooltipId;     // -1: no tooltip
};

// Indexed by ButtonKind, so the order must follow the enum; entries 11 and 12 have no image, so
// kind 11 and kindMode never get a button here.
constexpr ButtonLook buttonLooks[ZTitleBar::buttonKindCount] = {
    {"CloseButton_png", 37},
    {"SaveButton_png", 17},
    {"PinButton_png", -1},
    {"PinnedButton_png", -1},
    {"TileButton_png", 21},
    {"TileResumeButton_png", 22},
    {"MuteButton_png", 18},
    {"UnmuteButton_png", 19},
    {"MaximizeButton_png", 38},
    {"MinimizeButton_png", 40},
    {"ResumeButton_png", 39},
    {nullptr, -1},
    {nullptr, -1},
    {"DeviceResource_png", 41},
};

constexpr int buttonSize = 13;
// Each button takes 14 pixels of the row, one more than its 13-pixel size, leaving a 1-pixel gap.
constexpr int buttonPitch = 14;
constexpr int sliderWidth = 70;
constexpr int sliderPitch = 71;
constexpr int sliderHeight = 10;
constexpr int sliderMinimumX = 40;

constexpr juce::uint32 leaveModeColour = 0xFFADD8E6; // the action that leaves the current mode
constexpr juce::uint32 enterModeColour = 0xFFFF0000; // the action that enters the other mode
constexpr juce::uint32 usualModeGrey = 0xFF555555;

bool isValidKind(int kind)
{
    return kind >= 0 && kind < ZTitleBar::buttonKindCount;
}
} // namespace

bool ZTitleBar::zsetTitleButtonImage(juce::ImageButton& button, const char* imageResource)
{
    int size = 0;
    const char* data = zgetNamedResource(imageResource, size);
    if (data == nullptr)
        return false;
    const juce::Image image = juce::ImageCache::getFromMemory(data, size);
    const juce::Colour none = juce::Colours::transparentBlack;
    button.setImages(false, true, false, image, 0.7f, none, juce::Image(), 1.0f, none, juce::Image(), 0.7f, none);
    return true;
}

ZTitleBar::ZTitleBar() = default;

ZTitleBar::~ZTitleBar()
{
    listeners.clear();
}

juce::ImageButton* ZTitleBar::zgetButton(int kind) const
{
    return isValidKind(kind) ? buttons[(size_t)kind].get() : nullptr;
}

void ZTitleBar::zcreateTitleButton(int kind)
{
    // Callers must check the kind first, as ZshowTitleButton does, before the table is indexed.
    const ButtonLook& look = buttonLooks[kind];
    if (look.image == nullptr)
    {
        buttonShown[(size_t)kind] = false;
        return;
    }

    auto button = std::make_unique<juce::ImageButton>(juce::String());
    // A picture missing from the resources leaves buttons[kind] empty, so showing that kind does
    // nothing and resized skips it.
    if (!zsetTitleButtonImage(*button, look.image))
        return;
    button->addListener(this);
    button->setBounds(0, 0, buttonSize, buttonSize);
    if (look.tooltipId >= 0)
        button->setTooltip(zgetTooltipText(look.tooltipId));
    button->setVisible(true);
    addChildComponent(*button);
    buttons[(size_t)kind] = std::move(button);
    buttonShown[(size_t)kind] = true;
}

void ZTitleBar::ZshowTitleButton(int kind)
{
    if (!isValidKind(kind))
        return;
    // Buttons are made on first show and kept afterwards; hiding only makes them invisible.
    if (buttons[(size_t)kind] == nullptr)
        zcreateTitleButton(kind);
    if (auto* button = buttons[(size_t)kind].get())
    {
        buttonShown[(size_t)kind] = true;
        button->setVisible(true);
    }
}

void ZTitleBar::ZhideTitleButton(int kind)
{
    if (!isValidKind(kind))
        return;
    if (auto* button = buttons[(size_t)kind].get())
    {
        buttonShown[(size_t)kind] = false;
        button->setVisible(false);
    }
}

void ZTitleBar::ZshowZoomSlider()
{
    if (zoomSlider == nullptr)
    {
        zoomSlider = std::make_unique<juce::Slider>(juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
        zoomSlider->setRange(minimumZoom, maximumZoom, 0.01);
        zoomSlider->setValue(1.0, juce::sendNotificationAsync);
        zoomSlider->addListener(this);
        zoomSlider->setBounds(0, 0, sliderWidth, buttonSize);
        zoomSlider->setVisible(true);
        addChildComponent(*zoomSlider);
        zoomValue = 1.0;
    }
    zoomSliderShown = true;
    zoomSlider->setVisible(true);
}

void ZTitleBar::ZhideZoomSlider()
{
    if (zoomSlider == nullptr)
        return;
    zoomSliderShown = false;
    zoomSlider->setVisible(false);
}

void ZTitleBar::ZsetTitle(const juce::String& newTitle)
{
    title = newTitle;
    repaint();
}

void ZTitleBar::ZsetBackgroundColour(juce::Colour colour)
{
    backgroundColour = colour;
    repaint();
}

void ZTitleBar::ZsetActive(bool isActive)
{
    active = isActive;
    repaint();
}

void ZTitleBar::ZsetZoomValue(double value)
{
    // For example, 0.1 becomes 0.3 and 1.5 becomes 1.0.
    zoomValue = juce::jlimit(minimumZoom, maximumZoom, value);
    if (zoomSlider != nullptr)
        zoomSlider->setValue(zoomValue, juce::sendNotificationAsync);
}

void ZTitleBar::ZaddListener(ZTitleBarListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZTitleBar::ZremoveListener(ZTitleBarListener* listener)
{
    listeners.removeFirstMatchingValue(listener);
    listeners.minimiseStorageOverheads();
}

void ZTitleBar::mouseDown(const juce::MouseEvent& e)
{
    if (!e.mods.isLeftButtonDown())
        return;
    // Listeners hear of activation before the bar marks itself active and before the drag starts.
    zcallListenersLastToFirst(listeners, [](ZTitleBarListener& l) { l.ZtitleBarActivateHandler(); });
    active = true;
    repaint();
    zcallListenersLastToFirst(listeners, [](ZTitleBarListener& l) { l.ZtitleBarDragStartHandler(); });
}

void ZTitleBar::mouseDrag(const juce::MouseEvent& e)
{
    if (!e.mods.isLeftButtonDown())
        return;
    // The offset is measured from the press, not from the last drag event: pressed at (10,5) and
    // now at (25,3) gives dx 15, dy -2.
    const int dx = juce::roundToInt(e.position.x - e.mouseDownPosition.x);
    const int dy = juce::roundToInt(e.position.y - e.mouseDownPosition.y);
    zcallListenersLastToFirst(listeners, [&](ZTitleBarListener& l) { l.ZtitleBarDragHandler(dx, dy); });
}

void ZTitleBar::mouseUp(const juce::MouseEvent& e)
{
    // On release the button that was let go is no longer down; the event says which it was.
    if (!e.mods.isLeftButtonDown())
        return;
    zcallListenersLastToFirst(listeners, [](ZTitleBarListener& l) { l.ZtitleBarDragEndHandler(); });
}

void ZTitleBar::paint(juce::Graphics& g)
{
    g.fillAll(backgroundColour);
    if (!active)
        g.fillAll(juce::Colours::white.withAlpha((juce::uint8)128)); // an inactive bar is paler
    if (title.isNotEmpty())
    {
        g.setColour(juce::Colours::white);
        g.setFont(juce::Font());
        g.drawText(title, 10, 0, 400, getHeight(), juce::Justification::left, true);
    }
}

void ZTitleBar::resized()
{
    int x = getWidth();
    // Kinds are taken in enum order, so the close button (kind 0) ends up rightmost: on a 300-wide
    // bar it sits at 286, and the next shown button at 272.
    for (int kind = 0; kind < buttonKindCount; ++kind)
    {
        auto* button = buttons[(size_t)kind].get();
        // Hidden kinds take no room, so the shown buttons close up.
        if (button == nullptr || !buttonShown[(size_t)kind])
            continue;
        x -= buttonPitch;
        button->setBounds(x, 1, button->getWidth(), button->getHeight());
    }
    if (zoomSlider != nullptr && zoomSliderShown)
    {
        x -= sliderPitch;
        // For example, on a 100-wide bar with two buttons x is 72, then 1 after the slider's
        // share, so the slider starts at 40 and is 31 wide.
        if (x >= sliderMinimumX)
            zoomSlider->setBounds(x, 1, sliderWidth, sliderHeight);
        else
            zoomSlider->setBounds(sliderMinimumX, 1, x + 30, sliderHeight); // pinned and shortened
    }
}

void ZTitleBar::buttonClicked(juce::Button* button)
{
    if (button == nullptr)
        return;
    // The index of the matching owned button is the kind reported.
    for (int kind = 0; kind < buttonKindCount; ++kind)
    {
        if (buttons[(size_t)kind].get() == button)
        {
            ztellButtonAction(kind);
            return;
        }
    }
    zwriteSystemLog(ZLOG_ERROR, "ZTitleBar::buttonClicked: Unknown Button clicked!");
}

void ZTitleBar::sliderValueChanged(juce::Slider* slider)
{
    if (slider != zoomSlider.get())
        return;
    // zoomValue follows the slider before the listeners are told, so ZgetZoomValue already returns
    // the new value inside their handlers.
    zoomValue = zoomSlider->getValue();
    const double value = zoomValue;
    zcallListenersLastToFirst(listeners, [value](ZTitleBarListener& l) { l.ZtitleSliderActionHandler(value); });
}

void ZTitleBar::ztellButtonAction(int kind)
{
    zcallListenersLastToFirst(listeners, [kind](ZTitleBarListener& l) { l.ZtitleButtonActionHandler(kind); });
}

void ZTitleBar::zreportOwnButtonClick(juce::Button* button, std::initializer_list<OwnButton> ownButtons)
{
    for (const auto& own : ownButtons)
        if (own.button == button)
        {
            ztellButtonAction(own.kind);
            return;
        }
    // Falls through to the plain bar's search, which logs a click on a button that neither list
    // knows.
    ZTitleBar::buttonClicked(button);
}

void ZTitleBar::zshowOwnButton(juce::Component& button)
{
    // A button taken off by zremoveOwnButton has no parent and is added again; one still attached
    // is only made visible.
    if (button.getParentComponent() != this)
        addAndMakeVisible(button);
    else if (!button.isVisible())
        button.setVisible(true);
}

void ZTitleBar::zremoveOwnButton(juce::Component& button)
{
    if (button.getParentComponent() == this)
        removeChildComponent(&button);
}

void ZTitleBar::zsetUpModeControls(juce::TextButton& modeButton, juce::Label& modeLabel)
{
    // The listener is added even when the button stays off the bar for lack of a network.
    modeButton.addListener(this);
    if (!zgetSystemSettings().noNetwork)
        addAndMakeVisible(modeButton);

    modeLabel.setFont(juce::Font(gFontHeight18));
    modeLabel.setJustificationType(juce::Justification::centred);
    addAndMakeVisible(modeLabel);
}

void ZTitleBar::zshowMode(juce::TextButton& modeButton, juce::Label& modeLabel, bool otherMode, int buttonTextId,
                          int tooltipId, int labelTextId)
{
    // In the other mode the button takes leaveModeColour and the label enterModeColour; in the
    // usual mode the button takes enterModeColour and the label usualModeGrey.
    modeButton.setColour(juce::TextButton::buttonColourId, juce::Colour(otherMode ? leaveModeColour : enterModeColour));
    modeButton.setButtonText(zgetLabelText(buttonTextId));
    modeButton.setTooltip(zgetTooltipText(tooltipId));
    modeLabel.setText(zgetLabelText(labelTextId), juce::dontSendNotification);
    modeLabel.setColour(juce::Label::backgroundColourId, juce::Colour(otherMode ? enterModeColour : usualModeGrey));
    modeLabel.setColour(juce::Label::textColourId, juce::Colours::white);
    repaint();
}

void ZTitleBar::zpaintEditorBackground(juce::Graphics& g, juce::Colour panelFill)
{
    const int f = zfifth();
    g.fillAll(backgroundColour);
    g.setColour(panelFill);
    // The panel leaves f at each side: on a 500-wide bar f is 90, so it spans x 90 to 410, from y
    // 3 to 4 pixels above the bottom.
    g.fillRoundedRectangle((float)f, 3.0f, (float)(getWidth() - 2 * f), (float)(getHeight() - 7), 10.0f);
}

void ZTitleBar::zplaceZoomSlider()
{
    const int f = zfifth();
    // From a width of 978, f exceeds 175 and the slider is 100 wide at w-175; below that it sits
    // at w-f and is f-75 wide, so w = 500 gives x 410 and width 15.
    zoomSlider->setBounds(getWidth() - juce::jmin(f, 175), 5, f > 175 ? 100 : f - 75, 10);
}

void ZTitleBar::zdrawZoomCaption(juce::Graphics& g, const juce::String& caption)
{
    const int f = zfifth();
    // Follows the slider's horizontal placement just below it, with the width clamped at zero for
    // narrow bars.
    g.drawText(caption, getWidth() - juce::jmin(f, 175), 13, juce::jmax(0, f > 175 ? 100 : f - 75), 15,
               juce::Justification::centred, true);
}
