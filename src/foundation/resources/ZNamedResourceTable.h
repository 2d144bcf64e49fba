#pragma once

#include <cstdint>

// The table of built-in resources, generated at build time and sorted by name hash.
struct ZNamedResourceEntry
{
    std::uint32_t hash;
    const char* name;
    const char* data; // followed by one zero byte that the size does not count
    int size;
};

namespace zres
{
extern const ZNamedResourceEntry entries[];
extern const int entryCount;
} // namespace zres
