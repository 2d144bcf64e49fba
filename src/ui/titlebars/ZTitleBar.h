#pragma once

#include "ui/titlebars/ZTitleBarListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <initializer_list>

// The bar along the top of a work-area panel: the panel's title, a row of small image buttons
// growing leftwards from the right edge, and an optional zoom slider. Pressing and dragging it
// moves the panel. It decides nothing itself: everything is reported to its listeners.
class ZTitleBar : public juce::Component, public juce::Button::Listener, public juce::Slider::Listener
{
public:
    // Button kinds; the kind is also the id reported for a click.
    enum ButtonKind
    {
        kindClose = 0,
        kindSave = 1,
        kindPin = 2,
        kindPinned = 3,
        kindTile = 4,
        kindTileResume = 5,
        kindMute = 6,
        kindUnmute = 7,
        kindMaximise = 8,
        kindMinimise = 9,
        kindResume = 10,
        kindMode = 12, // the mode buttons of the project and Lua editor bars
        kindDeviceResource = 13,
        buttonKindCount = 14
    };

    static constexpr juce::uint32 defaultBackground = 0xFF555555;
    static constexpr double minimumZoom = 0.3;
    static constexpr double maximumZoom = 1.0;

    ZTitleBar();
    ~ZTitleBar() override;

    // Shows the button of a kind, making it on first use; the owner lays the bar out afterwards.
    virtual void ZshowTitleButton(int kind);
    virtual void ZhideTitleButton(int kind);
    virtual void ZshowZoomSlider();
    virtual void ZhideZoomSlider();

    void ZsetTitle(const juce::String& newTitle);
    void ZsetBackgroundColour(juce::Colour colour);
    void ZsetActive(bool isActive);
    // Clamps to 0.3 to 1.0; a slider that exists follows, telling the listeners later.
    void ZsetZoomValue(double value);
    double ZgetZoomValue() const { return zoomValue; }
    void ZaddListener(ZTitleBarListener* listener);
    void ZremoveListener(ZTitleBarListener* listener);
    void ZupdateLayout() { resized(); }

    const juce::String& zgetTitle() const { return title; }
    bool zisActive() const { return active; }
    juce::ImageButton* zgetButton(int kind) const;
    juce::Slider* zgetZoomSlider() const { return zoomSlider.get(); }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void sliderValueChanged(juce::Slider* slider) override;

    // Gives an image button the look of every title-bar button: the picture stretched over the
    // button, drawn at 0.7 opacity, fully opaque under the mouse. False when the picture is not
    // among the built-in resources.
    static bool zsetTitleButtonImage(juce::ImageButton& button, const char* imageResource);

protected:
    void zcreateTitleButton(int kind);
    // Tells the listeners that the button of this kind was clicked.
    void ztellButtonAction(int kind);

    struct OwnButton
    {
        const juce::Button* button;
        int kind;
    };
    // A click on one of a bar's own buttons is reported with its kind; any other click is handled
    // as on the plain bar.
    void zreportOwnButtonClick(juce::Button* button, std::initializer_list<OwnButton> ownButtons);

    // Pieces of the editor bars (project, Lua editor), which lay out their own buttons.
    int zfifth() const { return (int)((float)getWidth() * 0.18f); }
    bool zshowsOwnButton(const juce::Component& button) const
    {
        return button.getParentComponent() == this && button.isVisible();
    }
    void zshowOwnButton(juce::Component& button);
    void zremoveOwnButton(juce::Component& button);
    // The mode button is offered only with a network to switch modes with.
    void zsetUpModeControls(juce::TextButton& modeButton, juce::Label& modeLabel);
    // In the other mode the button offers to leave it; in the usual one, to enter the other.
    void zshowMode(juce::TextButton& modeButton, juce::Label& modeLabel, bool otherMode, int buttonTextId,
                   int tooltipId, int labelTextId);
    // The bar's background with the rounded panel across its middle.
    void zpaintEditorBackground(juce::Graphics& g, juce::Colour panelFill);
    void zplaceZoomSlider();
    void zdrawZoomCaption(juce::Graphics& g, const juce::String& caption);

    juce::String title;
    juce::Array<ZTitleBarListener*> listeners;
    juce::Colour backgroundColour{defaultBackground};
    std::unique_ptr<juce::Slider> zoomSlider;
    double zoomValue = 1.0;
    bool zoomSliderShown = false;
    std::array<std::unique_ptr<juce::ImageButton>, buttonKindCount> buttons;
    std::array<bool, buttonKindCount> buttonShown{};
    bool active = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZTitleBar)
};
