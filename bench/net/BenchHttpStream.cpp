// The event stream's hand-over: every 20 ms cycle turns the bytes received since the last one into
// the text the listeners get (a character a byte, cut at a zero byte), against the framework's own
// text from 8-bit characters.
#include "foundation/text/ByteText.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// Server-sent events as a device sends them, with a few bytes above 127.
std::string eventBytes(size_t size)
{
    std::string bytes;
    int n = 0;
    while (bytes.size() < size)
        bytes += "event: value\ndata: {\"path\":\"/DSP/Mixer 1/1/2/3/4\",\"value\":" + std::to_string(n++) +
                 ",\"unit\":\"\xb0\"}\n\n";
    bytes.resize(size);
    return bytes;
}

void EventStream_HandOver(benchmark::State& state)
{
    const std::string bytes = eventBytes(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
    {
        const juce::String text = zbytesToByteText(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(text.getCharPointer().getAddress());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventStream_HandOver)->Arg(4096)->Arg(65536)->UseRealTime();

// The framework's text from 8-bit characters (built without its debug checks, it takes each byte
// as the character of that code): the same result, made the framework's way.
void EventStream_Framework8Bit(benchmark::State& state)
{
    const std::string bytes = eventBytes(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
    {
        const juce::String text(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(text.getCharPointer().getAddress());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventStream_Framework8Bit)->Arg(4096)->Arg(65536)->UseRealTime();

const ZBenchmarkRatio handOverRatio{"event-stream hand-over vs framework 8-bit text", "EventStream_HandOver/65536",
                                    "EventStream_Framework8Bit/65536", 1.5};
} // namespace
