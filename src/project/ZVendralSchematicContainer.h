#pragma once

#include "project/ZSchematicContainer.h"

// The DSP schematic of a third-family (Audio Weaver) device: its own element tag, the PURE_AW
// flag, its own rule for starting cores around Audio Weaver modules, and the import of the module
// list a found device reports in JSON. Message thread only.
class ZVendralSchematicContainer : public ZSchematicContainer
{
public:
    ZVendralSchematicContainer();

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    // Outside a pure Audio Weaver design every Audio Weaver module and the module after it start
    // a new core; otherwise the base rule.
    bool zmustStartNewCore(ZDSPModuleServices& module, const std::map<int, int>& limitCounts) override;
    void zresetCoreAssignment() override { newCoreToggle = false; }

    // Adds Audio Weaver modules from a device's JSON module list; false when the text does not
    // parse or an element names a module that is not an Audio Weaver module (those before it stay).
    bool ZloadAWModulesFromJSON(const void* bytes, size_t length);

    bool ZisPureAW() const { return pureAW; }
    void ZsetPureAW(bool pure) { pureAW = pure; }

private:
    bool newCoreToggle = false;
    bool pureAW = false;
};
