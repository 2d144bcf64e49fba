#pragma once

// Marks a system-view item (an item of outside equipment placed in the site, such as a loudspeaker
// or a wall plate) among the project's children; it gives its own bill-of-material line.
class ZSystemComponentServices
{
public:
    virtual ~ZSystemComponentServices() = default;
};
