// The baseline of the start-up benchmark: the framework's own application showing one empty
// window the way the program shows its main window (native title bar, full screen), and nothing
// else.
#include <juce_gui_extra/juce_gui_extra.h>

namespace
{
class BareWindow : public juce::DocumentWindow
{
public:
    BareWindow() : juce::DocumentWindow("Bare window", juce::Colour(0xffd3d3d3), juce::DocumentWindow::allButtons, true)
    {
        setUsingNativeTitleBar(true);
        setContentOwned(new juce::Component(), false);
        const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
        const auto area = display != nullptr ? display->userArea : juce::Rectangle<int>(0, 0, 1024, 768);
        centreWithSize(area.getWidth(), area.getHeight());
        setFullScreen(true);
        setVisible(true);
    }
    void closeButtonPressed() override { juce::JUCEApplication::quit(); }
};

class BareWindowApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Bare window"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String&) override { window = std::make_unique<BareWindow>(); }
    void shutdown() override { window.reset(); }

private:
    std::unique_ptr<BareWindow> window;
};
} // namespace

START_JUCE_APPLICATION(BareWindowApplication)
