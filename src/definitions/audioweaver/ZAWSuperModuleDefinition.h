#pragma once

#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "definitions/audioweaver/ZAWSubModuleDefinition.h"

// A super-module of the third family: a DSP module built of several Audio Weaver sub-modules, whose
// sub-modules and controls come from the super-module's own control list (a JSON file in the
// application data folder named after the module).
class ZAWSuperModuleDefinition : public ZDSPModuleDefinition
{
public:
    // The folder of the application data folder that holds the control lists.
    static constexpr const char* controlListFolder = "DARadiravovAdevo";

    // Reads the entry and then its control list; a missing or broken list is logged and the entry
    // still counts as read.
    int ZloadXML(const juce::XmlElement* element) override;
    bool ZloadSuperModuleControlList();
    // Takes the sub-module unless one of the same name is held (then logged and false; the caller
    // keeps it).
    bool ZaddSubModule(std::unique_ptr<ZAWSubModuleDefinition>& subModule);

    // The control list of this module; an empty File when the module's name is no plain file name.
    juce::File zgetControlListFile() const;

    int ZgetNumSubModules() const { return static_cast<int>(subModules.size()); }
    const ZAWSubModuleDefinition* ZgetSubModule(int index) const;
    const ZAWSubModuleDefinition* ZgetSubModuleByName(const juce::String& subModuleName) const;

private:
    // Reads the sub-modules of a parsed control list.
    void zreadSubModules(const juce::var& list);

    std::vector<std::unique_ptr<ZAWSubModuleDefinition>> subModules;
    std::unordered_map<juce::int64, ZAWSubModuleDefinition*> subModulesByName;
};
