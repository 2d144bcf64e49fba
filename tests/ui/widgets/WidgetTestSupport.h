#pragma once

#include "support/ZMessageLoop.h"
#include "ui/widgets/ZPropertyInputBoxListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Lets the callbacks the framework posts after an event (text changes, Return, Escape, focus
// loss, asynchronous combo-box changes) arrive.
inline void zsettle()
{
    zrunMessageLoopFor(30);
}

// Types text into an editor key by key, as a user would.
inline void ztype(juce::TextEditor& editor, const juce::String& text)
{
    for (auto c : text)
    {
        editor.keyPressed(juce::KeyPress((int)c, juce::ModifierKeys(), c));
        zsettle(); // each keystroke is filtered before the next one
    }
}

inline void zpressKey(juce::Component& c, int keyCode)
{
    c.keyPressed(juce::KeyPress(keyCode));
    zsettle();
}

// Records what a property input box reports.
struct ZPropertyRecorder : ZPropertyInputBoxListener
{
    struct Call
    {
        int propertyId;
        juce::var value;
    };
    std::vector<Call> calls;
    void ZpropertyDataChangedHandler(int propertyId, const juce::var& value) override
    {
        calls.push_back({propertyId, value});
    }
};

// A small desktop window for widgets that need real keyboard focus or a mouse.
class ZTestWindow
{
public:
    explicit ZTestWindow(int width = 400, int height = 300)
    {
        content.setSize(width, height);
        content.addToDesktop(juce::ComponentPeer::windowIsTemporary);
        content.setVisible(true);
        content.toFront(true);
        zsettle();
    }
    ~ZTestWindow() { content.removeFromDesktop(); }

    juce::Component& zget() { return content; }

    // Gives the component the keyboard focus; false when the display would not hand it over.
    bool zfocus(juce::Component& c)
    {
        c.setWantsKeyboardFocus(true);
        return zrunMessageLoopUntil(
            [&c]
            {
                c.grabKeyboardFocus();
                return c.hasKeyboardFocus(true);
            },
            2000);
    }

private:
    juce::Component content;
};

// Renders a component off-screen and reads one pixel.
inline juce::Colour zpixelOf(juce::Component& c, int x, int y)
{
    const juce::Image image = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
    return image.getPixelAt(x, y);
}

// A mouse event on a component, as the framework would deliver it.
inline juce::MouseEvent zmouseEvent(juce::Component& c, juce::Point<float> position, juce::ModifierKeys mods,
                                    juce::Point<float> mouseDownPosition = {}, int clicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                            juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now,
                            mouseDownPosition, now, clicks, false);
}

inline const juce::ModifierKeys zleftButton{juce::ModifierKeys::leftButtonModifier};
inline const juce::ModifierKeys zrightButton{juce::ModifierKeys::rightButtonModifier};

// Turns the system log on into a temporary data folder for one test and reads back the texts of
// its entries (what follows the level); restores the settings it touched.
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZTempFolder.h"

class ZLogCapture
{
public:
    ZLogCapture()
    {
        auto& settings = zgetSystemSettings();
        savedFolder = settings.dataFolder;
        savedLogToFile = settings.logToFile;
        savedThreshold = zgetLogThreshold();
        settings.dataFolder = temp.zgetFolder().getFullPathName();
        settings.logToFile = true;
        zsetLogThreshold(ZLOG_DEBUG);
        zforgetSystemLogFile();
    }
    ~ZLogCapture()
    {
        auto& settings = zgetSystemSettings();
        settings.dataFolder = savedFolder;
        settings.logToFile = savedLogToFile;
        zsetLogThreshold(savedThreshold);
        zforgetSystemLogFile();
    }

    // "LEVEL  * text" of each entry, in order.
    juce::StringArray zentries() const
    {
        juce::StringArray lines;
        lines.addLines(temp.zgetChild("QuentaSystem.log").loadFileAsString());
        lines.removeEmptyStrings();
        juce::StringArray entries;
        for (const auto& line : lines)
            entries.add(line.fromFirstOccurrenceOf(" *", false, false));
        return entries;
    }
    // The texts of the entries of one level ("INFO   ", "WARNING", "ERROR  ").
    juce::StringArray ztexts(const juce::String& level) const
    {
        juce::StringArray texts;
        for (const auto& e : zentries())
            if (e.startsWith(level + "* "))
                texts.add(e.fromFirstOccurrenceOf("* ", false, false));
        return texts;
    }

private:
    ZTempFolder temp;
    juce::String savedFolder;
    bool savedLogToFile = false;
    int savedThreshold = ZLOG_ERROR;
};

// Moves the mouse over a desktop window the way the platform layer reports a user's hand: the
// events enter through the window's peer, so the framework's own mouse handling, clicks, double
// clicks and drag and drop run as they would for real input.
class ZMouseHand
{
public:
    // Event times only move forward, across hands too, and a new hand starts well past the last
    // event of the previous one, so its first click never joins an earlier one as a double click.
    explicit ZMouseHand(juce::Component& desktopWindow)
        : window(desktopWindow), time(std::max(juce::Time::currentTimeMillis(), lastEventTime() + 2000))
    {
        // The framework remembers the last pointer position: a window made where an earlier one
        // stood would otherwise take a press at that same spot for the old component.
        send({-10000.0f, -10000.0f}, {});
    }
    ~ZMouseHand() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }

    void zmove(juce::Point<float> p) { send(p, buttons); }
    void zpress(juce::Point<float> p, juce::ModifierKeys button = zleftButton)
    {
        buttons = button;
        send(p, buttons);
    }
    void zrelease(juce::Point<float> p)
    {
        buttons = {};
        send(p, buttons);
    }
    void zclick(juce::Point<float> p, juce::ModifierKeys button = zleftButton)
    {
        zpress(p, button);
        zrelease(p);
    }
    void zdoubleClick(juce::Point<float> p)
    {
        zclick(p);
        zclick(p);
    }
    // Press at from, move there in steps with the button down, release at to.
    void zdrag(juce::Point<float> from, juce::Point<float> to, int steps = 8)
    {
        zpress(from);
        for (int i = 1; i <= steps; ++i)
            zmove(from + (to - from) * ((float)i / (float)steps));
        zrelease(to);
    }

private:
    void send(juce::Point<float> p, juce::ModifierKeys mods)
    {
        auto* peer = window.getPeer();
        if (peer == nullptr)
            return;
        juce::ModifierKeys::currentModifiers = mods;
        time += 30;
        lastEventTime() = time;
        peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, p, mods,
                               juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                               time);
        zrunMessageLoopFor(10);
    }

    static juce::int64& lastEventTime()
    {
        static juce::int64 last = 0;
        return last;
    }

    juce::Component& window;
    juce::ModifierKeys buttons;
    juce::int64 time;
};
