/*
 * Holds one sub-module's name, class id, id and controls, with the controls kept both in file
 * order and by a hash of their names. Controls enter only through ZaddControl, which refuses a
 * name whose hash is already held, so each held control is in both stores.
 */
#include "definitions/audioweaver/ZAWSubModuleDefinition.h"

#include "definitions/core/ZObjectDefinitionLibrary.h"
#include "foundation/logs/ZSystemLog.h"

ZAWSubModuleDefinition::ZAWSubModuleDefinition(const juce::String& moduleName, juce::uint32 moduleClassId, int moduleId)
    : name(moduleName), classId(moduleClassId), id(moduleId)
{
}

bool ZAWSubModuleDefinition::ZaddControl(std::unique_ptr<Control>& control)
{
    if (control == nullptr)
        return false;
    const auto key = ZObjectDefinitionLibrary::zhashName(control->name);
    if (controlsByName.count(key) != 0)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZAWSubModuleDefinition::ZaddControl: Duplicate control name : " + control->name);
        return false;
    }
    // The pointer is taken before the move, and moving the unique_ptr leaves the Control where it
    // is, so the map's pointer stays valid.
    controlsByName[key] = control.get();
    controls.push_back(std::move(control));
    return true;
}

const ZAWSubModuleDefinition::Control* ZAWSubModuleDefinition::ZgetControl(int index) const
{
    return index >= 0 && index < ZgetNumControls() ? controls[static_cast<size_t>(index)].get() : nullptr;
}

const ZAWSubModuleDefinition::Control* ZAWSubModuleDefinition::ZgetControlByName(const juce::String& controlName) const
{
    const auto found = controlsByName.find(ZObjectDefinitionLibrary::zhashName(controlName));
    return found == controlsByName.end() ? nullptr : found->second;
}
