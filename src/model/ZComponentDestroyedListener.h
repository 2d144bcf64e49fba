#pragma once

class ZComponent;

// Told when a design component is destroyed, so that nothing keeps a pointer to it.
class ZComponentDestroyedListener
{
public:
    virtual ~ZComponentDestroyedListener() = default;

    virtual void ZcomponentDestroyedCallback(ZComponent* component) = 0;
};
