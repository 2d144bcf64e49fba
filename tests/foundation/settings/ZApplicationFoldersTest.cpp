/*
 * Checks where the application data folder lies for different XDG_DATA_HOME values.
 * ScopedEnvironment sets or clears the variable for each case and restores the previous state when
 * the case ends.
 */
#include "foundation/settings/ZApplicationFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Sets or clears an environment variable for one scope.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value) : name(name)
    {
        // The old value is copied because the buffer returned by getenv may change once setenv or
        // unsetenv runs.
        if (const char* old = std::getenv(name))
            previous = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (previous.has_value())
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};
} // namespace

TEST(ZApplicationFolders, DataFolderIsUnderTheUsersXdgDataFolder)
{
    const juce::String home = juce::File::getSpecialLocation(juce::File::userHomeDirectory).getFullPathName();
    struct Case
    {
        const char* xdgDataHome; // null: unset
        juce::String expected;
    };
    // An absolute value gets the folder name appended, with any trailing slash dropped; an unset,
    // empty or relative value falls back to .local/share in the home folder.
    const Case cases[] = {
        {"/srv/data", "/srv/data/Tarnet"},
        {"/srv/data/", "/srv/data/Tarnet"},
        {nullptr, home + "/.local/share/Tarnet"},
        {"", home + "/.local/share/Tarnet"},
        {"relative/data", home + "/.local/share/Tarnet"}, // not absolute: ignored
    };
    for (const auto& c : cases)
    {
        ScopedEnvironment environment("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(zgetApplicationDataFolder("Tarnet"), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}
