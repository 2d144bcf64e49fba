#pragma once

// Told when the left mouse button is pressed on a work-area window.
class ZWorkAreaWindowListener
{
public:
    virtual ~ZWorkAreaWindowListener() = default;

    virtual void ZworkAreaWindowClickedHandler() = 0;
};
