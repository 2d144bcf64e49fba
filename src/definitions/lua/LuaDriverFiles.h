#pragma once

#include <juce_core/juce_core.h>

// Where the Lua driver files live: the cache folder of the application data folder, one file per
// driver named "Lua_" + id + ".xml", and the official driver list file.

inline constexpr int zluaDriverFileType = 15;

juce::String zgetLuaDriverCacheFolder();
juce::String zgetLuaDriverCacheFileName(int driverId);
// Empty when no data folder is set.
juce::String zgetLuaDriverCacheFilePath(int driverId);
// The id a cache file name carries ("Lua_4500001.xml" gives 4500001); 0 for any other name.
int zgetDriverIDFromCacheFileName(const juce::String& fileName);
// The official driver list, LuaOfficalDriver.xml in the application data folder.
juce::String zgetLuaOfficialDriverListPath();

// The name of the person logged in, which a new driver takes as its author.
juce::String zgetLoginUserName();
