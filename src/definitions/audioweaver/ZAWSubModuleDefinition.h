#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <unordered_map>
#include <vector>

// One Audio Weaver sub-module of a super-module, as its control list names it: its class id, its id
// and its named controls with their places in the device's Audio Weaver layout.
class ZAWSubModuleDefinition
{
public:
    // One named control of the sub-module.
    struct Control
    {
        juce::String name;
        juce::uint32 handle = 0;
        juce::uint32 mask = 0;
        juce::uint32 size = 0;
    };

    ZAWSubModuleDefinition(const juce::String& name, juce::uint32 classId, int id);

    // Takes the control unless one of the same name is held (then logged and false; the caller
    // keeps it).
    bool ZaddControl(std::unique_ptr<Control>& control);

    const juce::String& ZgetName() const { return name; }
    juce::uint32 ZgetClassId() const { return classId; }
    int ZgetID() const { return id; }
    int ZgetNumControls() const { return static_cast<int>(controls.size()); }
    // The control at a position in file order, or null.
    const Control* ZgetControl(int index) const;
    const Control* ZgetControlByName(const juce::String& controlName) const;

private:
    juce::String name;
    juce::uint32 classId;
    int id;
    std::vector<std::unique_ptr<Control>> controls;
    std::unordered_map<juce::int64, Control*> controlsByName;
};
