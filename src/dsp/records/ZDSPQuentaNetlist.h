#pragma once

#include "dsp/records/ZDSPQuentaLayoutNetlist.h"

// The netlist of the main processor family: the shared layout, hashed over its core blocks.
class ZDSPQuentaNetlist : public ZDSPQuentaLayoutNetlist
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPQuentaNetlist>;

    ZDSPQuentaNetlist();
    ~ZDSPQuentaNetlist() override;

protected:
    const char* zgetClassName() const override { return "ZDSPQuentaNetlist"; }
};
