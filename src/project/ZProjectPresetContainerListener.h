#pragma once

class ZBaseObject;

// Told that the project presets changed (added, renamed, removed). Message thread.
class ZProjectPresetContainerListener
{
public:
    virtual ~ZProjectPresetContainerListener() = default;
    virtual void ZprojectPresetsChanged(ZBaseObject* presets) = 0;
};
