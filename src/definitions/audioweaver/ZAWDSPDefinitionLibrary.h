#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

#include <unordered_map>

class ZAWDSPModuleDefinition;

// The catalogue of single Audio Weaver modules, also found by the class id a device reports.
class ZAWDSPDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    void ZclearLibrary() override;
    bool zloadComponentDefinition(const juce::XmlElement* element) override;

    // The module of that class id (the later catalogue entry of a class id wins), or null.
    ZAWDSPModuleDefinition* getDefinitionByClassId(juce::uint32 classId) const;

private:
    // Not owning; guarded by the library's lock.
    std::unordered_map<juce::uint32, ZAWDSPModuleDefinition*> definitionsByClassId;
};
