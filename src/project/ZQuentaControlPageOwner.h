#pragma once

// Marks a container whose panel pages always take the main family's own control elements (the
// web server containers, the Lua driver container), whatever any device definition says.
class ZQuentaControlPageOwner
{
public:
    virtual ~ZQuentaControlPageOwner() = default;
};
