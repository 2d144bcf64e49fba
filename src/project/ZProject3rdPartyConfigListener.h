#pragma once

// Told by the project that a device's third-party control entries changed; the views that show
// third-party control lists implement it. Message thread.
class ZProject3rdPartyConfigListener
{
public:
    virtual ~ZProject3rdPartyConfigListener() = default;
    virtual void ZprojectThirdPartyConfigChanged() = 0;
};
