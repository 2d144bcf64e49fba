#pragma once

#include <juce_core/juce_core.h>

// A memory stream that accepts a number of writes and refuses every write after them, to show
// that a writer stops at the first refused write and reports it.
class ZFailingOutputStream : public juce::MemoryOutputStream
{
public:
    explicit ZFailingOutputStream(int acceptedWrites) : remaining(acceptedWrites) {}

    bool write(const void* data, size_t size) override
    {
        ++attempts;
        if (remaining <= 0)
            return false;
        --remaining;
        return juce::MemoryOutputStream::write(data, size);
    }

    int attempts = 0;

private:
    int remaining;
};
