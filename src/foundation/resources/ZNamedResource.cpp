#include "foundation/resources/ZNamedResource.h"

#include "foundation/resources/ZNamedResourceTable.h"
#include "foundation/resources/ZResourceNameHash.h"

#include <algorithm>
#include <cstring>

const char* zgetNamedResource(const char* name, int& size)
{
    size = 0;
    if (name == nullptr || *name == 0)
        return nullptr;

    const std::uint32_t hash = zhashResourceName(name);
    const auto* first = zres::entries;
    const auto* last = zres::entries + zres::entryCount;
    const auto* it = std::lower_bound(first, last, hash,
                                      [](const ZNamedResourceEntry& e, std::uint32_t h) { return e.hash < h; });
    // The name is compared too: a text built from user input must never select another resource
    // merely by hashing alike.
    if (it == last || it->hash != hash || std::strcmp(it->name, name) != 0)
        return nullptr;

    size = it->size;
    return it->data;
}
