/*
 * Reads a stream into a temporary block and swaps it into the caller's block only after a full
 * read, so any failure leaves bytes untouched.
 */
#include "dsp/records/RecordCacheFiles.h"

#include "foundation/logs/ZSystemLog.h"

bool zreadWholeCacheStream(juce::InputStream& stream, std::int64_t maxSize, const char* className,
                           juce::MemoryBlock& bytes)
{
    const juce::int64 length = stream.getNumBytesRemaining();
    // A negative remaining count, meaning the length is unknown, is refused with the same size
    // line.
    if (length < 0 || length > maxSize)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(className) + "->ZloadFromCacheFile: cache file size too large");
        return false;
    }
    juce::MemoryBlock read(static_cast<size_t>(length), false);
    if (length > 0 && stream.read(read.getData(), static_cast<int>(length)) != static_cast<int>(length))
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(className) + "->ZloadFromCacheFile: cannot read the cache file");
        return false;
    }
    bytes.swapWith(read);
    return true;
}
