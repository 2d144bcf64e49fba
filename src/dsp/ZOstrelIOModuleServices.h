#pragma once

// What a DSP schematic asks of an earlier-family I/O module: its I/O kind (0 to 20, the card kind
// codes) and its input and output counts.
class ZOstrelIOModuleServices
{
public:
    virtual ~ZOstrelIOModuleServices();

    virtual int ZgetIOKind() const = 0;
    virtual int ZgetInputCount() const = 0;
    virtual int ZgetOutputCount() const = 0;
    virtual void ZsetInputCount(int count) = 0;
    virtual void ZsetOutputCount(int count) = 0;
};
