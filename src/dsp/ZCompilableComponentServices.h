#pragma once

// What the schematics ask of any compilable block (DSP module or logic block) among their
// children before the compiling classes exist above this seam: the DSP type it compiles for.
class ZCompilableComponentServices
{
public:
    virtual ~ZCompilableComponentServices();
    virtual int ZgetDSPType() const = 0;
    virtual void ZsetDSPType(int dspType) = 0;
};
