#pragma once

// The JSON key texts of a third-family module description, shared by the parameter records and the
// project reader.
namespace zvendraljson
{
inline constexpr const char* moduleName = "mod_name";
inline constexpr const char* classId = "classID";
inline constexpr const char* id = "ID";
inline constexpr const char* controlList = "ctrlList";
inline constexpr const char* controlName = "ctrl_name";
inline constexpr const char* handle = "handle";
inline constexpr const char* mask = "mask";
inline constexpr const char* size = "size";
} // namespace zvendraljson
