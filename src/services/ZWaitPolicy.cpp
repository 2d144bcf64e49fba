#include "services/ZWaitPolicy.h"

#include <atomic>

namespace
{
// Tests set it before the threads that read it run; the copy is published through the pointer.
ZWaitPolicy defaults;
ZWaitPolicy current;
std::atomic<const ZWaitPolicy*> active{&defaults};
} // namespace

const ZWaitPolicy& zgetWaitPolicy()
{
    return *active.load();
}

void zsetWaitPolicy(const ZWaitPolicy& policy)
{
    current = policy;
    active = &current;
}
