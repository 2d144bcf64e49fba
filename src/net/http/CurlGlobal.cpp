/*
 * Runs libcurl's global set-up once per process, under a lock.
 */
#include "net/http/CurlGlobal.h"

#include "foundation/logs/ZSystemLog.h"

#include <curl/curl.h>
#include <juce_core/juce_core.h>

bool zensureCurlGlobalInit()
{
    static juce::CriticalSection curlLock;
    static bool done = false;
    const juce::ScopedLock hold(curlLock);
    if (!done)
    {
        // done becomes true only on success, so a failed set-up is retried on the next call.
        done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!done)
            zwriteSystemLog(ZLOG_ERROR, "zensureCurlGlobalInit: libcurl's set-up failed");
    }
    return done;
}
