/*
 * Builds the paths of the Lua driver cache files and of the official driver list from the data
 * folder in the system settings, and returns empty text whenever that folder is unset. It also
 * reads a driver id back out of a cache file name and finds the logged-in user's name.
 */
#include "definitions/lua/LuaDriverFiles.h"

#include "foundation/settings/ZSystemSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

juce::String zgetLuaDriverCacheFolder()
{
    const auto& dataFolder = zgetSystemSettings().dataFolder;
    // The trailing slash lets a cache file name be appended directly.
    return dataFolder.isEmpty() ? juce::String() : dataFolder + "/LuaDriverCache/";
}

juce::String zgetLuaDriverCacheFileName(int driverId)
{
    return "Lua_" + juce::String(driverId) + ".xml";
}

juce::String zgetLuaDriverCacheFilePath(int driverId)
{
    const auto folder = zgetLuaDriverCacheFolder();
    return folder.isEmpty() ? juce::String() : folder + zgetLuaDriverCacheFileName(driverId);
}

int zgetDriverIDFromCacheFileName(const juce::String& fileName)
{
    // Only the last path component is checked, so a full path and a bare name give the same id.
    const auto name = juce::File::createFileWithoutCheckingPath(fileName).getFileName();
    if (!name.startsWith("Lua_") || !name.endsWith(".xml"))
        return 0;
    // Drops the four-character prefix and the .xml suffix; at most 9 digits are accepted so the id
    // fits an int, and "Lua_.xml" leaves no digits and gives 0.
    const auto digits = name.substring(4, name.length() - 4);
    return digits.isNotEmpty() && digits.containsOnly("0123456789") && digits.length() <= 9 ? digits.getIntValue() : 0;
}

juce::String zgetLuaOfficialDriverListPath()
{
    const auto& dataFolder = zgetSystemSettings().dataFolder;
    return dataFolder.isEmpty() ? juce::String() : dataFolder + "/LuaOfficalDriver.xml";
}

juce::String zgetLoginUserName()
{
    auto name = juce::SystemStats::getLogonName();
    // Both ways of finding the name cut it to 255 characters.
    if (name.isNotEmpty())
        return name.substring(0, 255);

    // Without a login name in the environment, the password database names the user.
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the limit is unknown; a 16384-byte buffer is used in that case.
    std::vector<char> buffer(static_cast<size_t>(bufferSize > 0 ? bufferSize : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // If the lookup fails or finds no entry, the name stays empty.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr)
        name = juce::String::fromUTF8(found->pw_name);
    return name.substring(0, 255);
}
