// The DSP library's readers of outside bytes. The first byte chooses the reader; each reader
// takes what it needs of the next bytes as its settings and the rest as the data it reads.
#include "support/ZFuzzInput.h"

namespace
{
enum Reader
{
    readerCount
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    switch (input.reader)
    {
    default:
        break;
    }
    return 0;
}
