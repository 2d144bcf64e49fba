#pragma once

#include <juce_core/juce_core.h>

#include <clocale>
#include <cstdlib>

// Switches the C library's number formatting to a decimal comma for the life of the object, as a
// Lua script may do, with a locale built for the test in a folder of its own; restores "C" after.
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
    {
        folder.createDirectory();
        const auto source = folder.getChildFile("comma.src");
        source.replaceWithText("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
        juce::ChildProcess localedef;
        const juce::StringArray command{"localedef",
                                        "-c",
                                        "-i",
                                        source.getFullPathName(),
                                        "-f",
                                        "ANSI_X3.4-1968",
                                        folder.getChildFile("zcomma").getFullPathName()};
        if (localedef.start(command, 0))
            localedef.waitForProcessToFinish(20000);
        setenv("LOCPATH", folder.getFullPathName().toRawUTF8(), 1);
        active = std::setlocale(LC_NUMERIC, "zcomma") != nullptr;
    }

    ~DecimalCommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
        folder.deleteRecursively();
    }

    // Whether the comma locale could be made and is in force.
    bool isActive() const { return active; }

private:
    juce::File folder = juce::File::createTempFile("zcomma-locale");
    bool active = false;
};
