#pragma once

#include "model/ZConnectivityComponent.h"

// A connectivity component whose points are laid out by its definition and by two repeat counts the
// user chooses: the number of inputs (NUM_IN, repeating point group 1) and of outputs (NUM_OUT,
// repeating group 2). A subclass can switch to per-type counts instead: a free number of inputs and
// outputs of each of six point kinds. The base of DSP and logic modules, system components and the
// earlier family's devices. Rebuilding keeps every point whose place (group, repetition, kind,
// direction and number) still exists, with its wires and labels; the others go with their wires.
class ZModuleConnectivityComponent : public ZConnectivityComponent
{
public:
    static constexpr int inputCountProperty = 10;
    static constexpr int outputCountProperty = 11;
    // The point kinds per-type counts use, in the order they are laid out.
    static constexpr int perTypeKinds[6] = {0, 1, 6, 17, 18, 19};

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZreConstructIOPointsFromDefinition() override;

    int ZgetNumInputs() const { return numInputs; }
    int ZgetNumOutputs() const { return numOutputs; }
    bool ZhasPerTypeCounts() const { return perTypeCounts; }
    int ZgetUserInputs(int kind) const { return kind >= 0 && kind < 21 ? userInputs[kind] : 0; }
    int ZgetUserOutputs(int kind) const { return kind >= 0 && kind < 21 ? userOutputs[kind] : 0; }

protected:
    // For the subclasses that count points per type (set in their initialisation).
    void zsetPerTypeCounts(bool enabled) { perTypeCounts = enabled; }
    void zsetUserCounts(int kind, int inputs, int outputs);

    int numInputs = 0;
    int numOutputs = 0;
    int userInputs[21] = {};
    int userOutputs[21] = {};
    bool perTypeCounts = false;
};
