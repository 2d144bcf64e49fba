#pragma once

#include <cstdint>

// Hash that selects a built-in resource by its name. Shared by the build tool that embeds the
// resources and by the lookup, so both always agree. Each byte counts as a signed 8-bit value.
constexpr std::uint32_t zhashResourceName(const char* name) noexcept
{
    std::uint32_t h = 0;
    if (name == nullptr)
        return h;
    for (const char* p = name; *p != 0; ++p)
        h = 31u * h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*p)));
    return h;
}
