#pragma once

#include "model/ZBaseObject.h"

class ZIOBoardDefinition;

// One I/O card of a card-based device: its master card, an option card or the card in one of its
// slots. Described by an I/O board definition, it holds for each of twelve card point types how
// many input, in-out and output points it gives the device. Fixed cards take their counts from the
// definition; a configurable card (the custom master card) takes counts the user sets, at most 256
// inputs (inputs and in-outs together) and 256 outputs. Owned by the device that holds it.
class ZDeviceIOCard : public ZBaseObject
{
public:
    static constexpr int cardPointTypeCount = 12;
    static constexpr int maximumPoints = 256;
    static constexpr int customMasterCardID = 600000;

    // The definition comes as the source's definition (the factory's extra argument).
    explicit ZDeviceIOCard(const ZObjectSource& source);

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    // Writes the whole DEVICE_IO_CARD element.
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    // Counts of a configurable card; false (logged) for a fixed card, a card without definition, a
    // negative count or a total above 256.
    bool ZsetCustomInputPointsForType(int cardPointType, int count);
    bool ZsetCustomInputOutputPointsForType(int cardPointType, int count);
    bool ZsetCustomOutputPointsForType(int cardPointType, int count);
    bool ZsetCustomCardConfig(const int (&newInputs)[cardPointTypeCount], const int (&newInOuts)[cardPointTypeCount],
                              const int (&newOutputs)[cardPointTypeCount]);

    int ZgetInputCount(int cardPointType) const;
    int ZgetInOutCount(int cardPointType) const;
    int ZgetOutputCount(int cardPointType) const;
    int ZgetInputTotal() const { return inputTotal; }
    int ZgetOutputTotal() const { return outputTotal; }
    // The point kind of a card point type: 4, 2, 5, 3, 8, 7, 9, 10, 11, 12, 13, 20; -1 outside 0..11.
    static int ZgetCardPointKind(int cardPointType);
    juce::String ZgetPointName(int pointKind, int direction, int index) const;
    int ZgetSupportRate() const;
    const juce::String& ZgetDisplayName() const;
    const juce::String& ZgetDescription() const;
    const juce::String& ZgetName() const;
    juce::StringArray ZgetPointCountLabels() const;
    juce::Array<int> ZgetPointCountValues() const;
    int ZgetMaxPoints() const;
    int ZgetMinPoints() const;
    bool ZhasVariablePointCount() const;
    bool ZisConfigurable() const;
    int ZgetCardModuleID() const;
    ZIOBoardDefinition* ZgetDefinition() const { return definition; }

private:
    bool zsetCustomCount(int (&counts)[cardPointTypeCount], int& total, int cardPointType, int count,
                         const char* caller, const char* exceedText);
    void zrecomputeTotals();

    ZIOBoardDefinition* definition = nullptr;
    int inputTotal = 0;
    int outputTotal = 0;
    int inputs[cardPointTypeCount] = {};
    int inOuts[cardPointTypeCount] = {};
    int outputs[cardPointTypeCount] = {};
};
