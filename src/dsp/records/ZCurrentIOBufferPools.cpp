/*
 * Keeps the current pool pair in two file-level pointers. The guard sets them in its constructor
 * and clears them in its destructor, and the static getters read them.
 */
#include "dsp/records/ZCurrentIOBufferPools.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
ZUniqueAudioIOBufferID* currentAudioPool = nullptr;
ZUniqueLogicIOBufferID* currentLogicPool = nullptr;
} // namespace

ZCurrentIOBufferPools::ZCurrentIOBufferPools(ZUniqueAudioIOBufferID& audio, ZUniqueLogicIOBufferID& logic)
{
    if (currentAudioPool != nullptr || currentLogicPool != nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCurrentIOBufferPools::ZCurrentIOBufferPools: Another compilation's buffer pools "
                                    "are current. Refused");
        return;
    }
    currentAudioPool = &audio;
    currentLogicPool = &logic;
    installed = true;
}

ZCurrentIOBufferPools::~ZCurrentIOBufferPools()
{
    // A refused guard leaves the pointers alone, so destroying it cannot clear a pair that another
    // guard installed.
    if (!installed)
        return;
    currentAudioPool = nullptr;
    currentLogicPool = nullptr;
}

ZUniqueAudioIOBufferID* ZCurrentIOBufferPools::ZgetCurrentAudioPool()
{
    return currentAudioPool;
}

ZUniqueLogicIOBufferID* ZCurrentIOBufferPools::ZgetCurrentLogicPool()
{
    return currentLogicPool;
}
