#pragma once

#include <juce_core/juce_core.h>

#include <clocale>
#include <cstdlib>

// Switches the C library's number formatting to a decimal comma for the life of the object, as a
// Lua script may do, with a locale built for the test in a folder of its own from a source and an
// ASCII character map written here (so only the C library's localedef is needed); restores "C".
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
    {
        folder.createDirectory();
        const auto source = folder.getChildFile("comma.src");
        source.replaceWithText("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
        const auto characterMap = folder.getChildFile("ascii.map");
        juce::String map = "<code_set_name> ZASCII\n<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n";
        for (int c = 0; c < 128; ++c)
            map << "<U" << juce::String::toHexString(c).paddedLeft('0', 4).toUpperCase() << "> \\x"
                << juce::String::toHexString(c).paddedLeft('0', 2) << "\n";
        characterMap.replaceWithText(map + "END CHARMAP\n");
        juce::ChildProcess localedef;
        const juce::StringArray command{"localedef",
                                        "-c",
                                        "-i",
                                        source.getFullPathName(),
                                        "-f",
                                        characterMap.getFullPathName(),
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
