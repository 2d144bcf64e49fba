#pragma once

// The Dante network audio point: the connectivity components number these points of a set 0, 1,
// 2 ... in set order after loading and rebuilding. Implemented by that point class.
class ZDanteChannelPoint
{
public:
    virtual ~ZDanteChannelPoint() = default;

    virtual void ZsetDanteChannelNumber(int channelNumber) = 0;
    virtual int ZgetDanteChannelNumber() const = 0;
};
