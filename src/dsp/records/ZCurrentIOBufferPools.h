#pragma once

class ZUniqueAudioIOBufferID;
class ZUniqueLogicIOBufferID;

// The process-wide current audio and logic pool of the compilation in progress. A compilation
// makes its pair current by holding one of these guards for its whole run; the guard clears the
// pair on every way out. One compilation at a time: a second guard while a pair is current is
// refused with an ERROR line and installs nothing. Only the message thread compiles, so there is
// no lock.
class ZCurrentIOBufferPools
{
public:
    ZCurrentIOBufferPools(ZUniqueAudioIOBufferID& audio, ZUniqueLogicIOBufferID& logic);
    ~ZCurrentIOBufferPools();

    // Whether this guard made its pair current.
    bool zisInstalled() const { return installed; }

    // The current pools; null outside a compilation.
    static ZUniqueAudioIOBufferID* ZgetCurrentAudioPool();
    static ZUniqueLogicIOBufferID* ZgetCurrentLogicPool();

    ZCurrentIOBufferPools(const ZCurrentIOBufferPools&) = delete;
    ZCurrentIOBufferPools& operator=(const ZCurrentIOBufferPools&) = delete;

private:
    bool installed = false;
};
