#pragma once

// What a DSP schematic asks of an Audio Weaver module: its channel count (NUM_CH).
class ZAWModuleServices
{
public:
    virtual ~ZAWModuleServices();

    virtual int ZgetNumChannels() const = 0;
    virtual void ZsetNumChannels(int channels) = 0;
};
