#include "foundation/settings/ZLanguageChange.h"

#include <mutex>

namespace
{
std::mutex handlerLock;
ZLanguageChangedHandler& handlerSlot()
{
    static ZLanguageChangedHandler handler;
    return handler;
}
} // namespace

void zsetLanguageChangedHandler(ZLanguageChangedHandler handler)
{
    const std::lock_guard<std::mutex> guard(handlerLock);
    handlerSlot() = std::move(handler);
}

void zapplyLanguageToTextTables(int languageIndex)
{
    ZLanguageChangedHandler handler;
    {
        const std::lock_guard<std::mutex> guard(handlerLock);
        handler = handlerSlot();
    }
    // Called outside the lock, so the handler may itself register or apply a language.
    if (handler)
        handler(languageIndex);
}
