#pragma once

// The id ranges of the definitions the user makes, and the process-wide marks of the highest ids
// seen, from which new ones are numbered. Safe to call from any thread.

// Built-in generic protocols lie below this id, the user's custom protocols above it.
inline constexpr int zcustomProtocolIDBase = 2500000;
// Official Lua drivers lie below this id, the user's own drivers at it and above.
inline constexpr int zuserLuaDriverIDBase = 4500000;

// Lua-driven devices (official and user drivers) have ids in this range; a downloaded or
// installed driver file may define nothing outside it.
inline constexpr int zfirstLuaDriverID = 4000000;
inline constexpr int zlastLuaDriverID = 5999999;

bool zisLuaDriverID(int id);
bool zisUserLuaDriverID(int id);
// Raises the highest user Lua driver id seen to the id when the id is larger.
void znoteUserLuaDriverID(int id);
// The id a newly made user driver gets: one above the highest seen (4500001 when none was).
int zgetNextUserLuaDriverID();

// Raises the highest custom protocol id seen to the id when the id is larger.
void znoteCustomProtocolID(int id);
// The highest custom protocol id seen (2500000 when none was); a new protocol takes it plus one.
int zgetHighestCustomProtocolID();

// For tests: both marks back to their bases.
void zresetDefinitionIDMarks();
