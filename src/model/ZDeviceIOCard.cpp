/*
 * Holds, for each of the twelve card point types, how many input, in-out and output points one I/O
 * card gives its device, together with the running input and output totals. Initializing reads the
 * counts from the card group of the I/O board definition, one request per mapped point kind with
 * the last argument 0 for inputs, 1 for outputs and 2 for in-outs. Loading and saving move the
 * counts through per-type attributes of the card element. The custom setters validate against the
 * 256 limit before they change a count, so the totals stay in step with the arrays. Most getters
 * pass through to the definition and answer an empty or zero value when there is none.
 */
#include "model/ZDeviceIOCard.h"

#include "definitions/devices/ZIOBoardDefinition.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelNameConstants.h"
#include "model/ModelXmlWriting.h"

namespace
{
// Card point type k stands for this point kind.
constexpr int cardPointKinds[ZDeviceIOCard::cardPointTypeCount] = {4, 2, 5, 3, 8, 7, 9, 10, 11, 12, 13, 20};
// The group of an I/O board definition's layout that holds a card's points.
constexpr int cardPointGroup = 3;

// k is the card point type index (0..11), not the point kind; for k = 3 the name is
// CARD_TYPE_PREFIX, then "3", then CARD_INPUTS_SUFFIX.
juce::String inputsName(int k)
{
    return ZModelXml::CARD_TYPE_PREFIX + juce::String(k) + ZModelXml::CARD_INPUTS_SUFFIX;
}

juce::String inOutsName(int k)
{
    // Unlike the other two names, the same affix sits on both sides of the type index.
    return ZModelXml::CARD_INOUTS_AFFIX + juce::String(k) + ZModelXml::CARD_INOUTS_AFFIX;
}

juce::String outputsName(int k)
{
    return ZModelXml::CARD_TYPE_PREFIX + juce::String(k) + ZModelXml::CARD_OUTPUTS_SUFFIX;
}
} // namespace

// dynamic_cast leaves definition null when the source's definition is not an I/O board definition;
// every getter below then falls back to an empty or zero answer.
ZDeviceIOCard::ZDeviceIOCard(const ZObjectSource& source)
    : definition(dynamic_cast<ZIOBoardDefinition*>(source.definition))
{
}

void ZDeviceIOCard::ZobjectInitialize()
{
    for (int k = 0; k < cardPointTypeCount; ++k)
    {
        const int kind = cardPointKinds[k];
        // Without a definition, every count of that type is 0.
        inputs[k] = definition != nullptr ? definition->getDimensionCount(cardPointGroup, kind, 0) : 0;
        outputs[k] = definition != nullptr ? definition->getDimensionCount(cardPointGroup, kind, 1) : 0;
        inOuts[k] = definition != nullptr ? definition->getDimensionCount(cardPointGroup, kind, 2) : 0;
    }
    // The totals are derived from the three arrays, so they are recomputed only after all of them
    // are filled.
    zrecomputeTotals();
    ZBaseObject::ZobjectInitialize();
}

// In-outs count against the inputs, so inputs 8 of type 0 plus in-outs 4 of type 1 give an
// inputTotal of 12; outputs add only to outputTotal. No limit is checked here, so callers validate
// before they store counts.
void ZDeviceIOCard::zrecomputeTotals()
{
    inputTotal = 0;
    outputTotal = 0;
    for (int k = 0; k < cardPointTypeCount; ++k)
    {
        inputTotal += inputs[k] + inOuts[k];
        outputTotal += outputs[k];
    }
}

void ZDeviceIOCard::ZobjectClone(ZBaseObject* target, int option)
{
    ZBaseObject::ZobjectClone(target, option);
    // Null when the target is not a card; the target then keeps only what the base clone copied.
    auto* card = zcloneTargetAs<ZDeviceIOCard>(target, "ZDeviceIOCard::ZobjectClone");
    if (card == nullptr)
        return;
    // Only the pointer is copied, so both cards refer to the same definition object.
    card->definition = definition;
    card->inputTotal = inputTotal;
    card->outputTotal = outputTotal;
    for (int k = 0; k < cardPointTypeCount; ++k)
    {
        card->inputs[k] = inputs[k];
        card->inOuts[k] = inOuts[k];
        card->outputs[k] = outputs[k];
    }
}

bool ZDeviceIOCard::ZloadXML(const juce::XmlElement& element)
{
    // A card element carries all of its state in attributes, so loading reads nothing but the
    // attributes.
    return ZloadXMLAttribute(element);
}

bool ZDeviceIOCard::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // The totals start from zero because readCount accumulates into them. After loading, the
    // counts come only from the attributes, and an absent attribute reads as 0.
    inputTotal = 0;
    outputTotal = 0;
    bool inputsCut = false;
    bool outputsCut = false;
    // A card never gives more than 256 inputs or outputs: a file that holds more is read up to
    // the limit, in type order.
    auto readCount = [&](const juce::String& name, int& total, bool& cut)
    {
        // A negative attribute is clamped to 0. If inputTotal is already 250 and the attribute
        // says 10, kept is 6, the cut flag is set, the total reaches 256, and every later input or
        // in-out count of the element reads as 0.
        const int count = juce::jmax(0, element.getIntAttribute(name, 0));
        const int kept = juce::jmin(count, maximumPoints - total);
        cut = cut || kept < count;
        total += kept;
        return kept;
    };
    // Inputs and in-outs of each type draw on the one inputTotal in this interleaved order: type 0
    // inputs, type 0 in-outs, type 1 inputs, and so on. That order decides which counts are cut
    // first.
    for (int k = 0; k < cardPointTypeCount; ++k)
    {
        inputs[k] = readCount(inputsName(k), inputTotal, inputsCut);
        inOuts[k] = readCount(inOutsName(k), inputTotal, inputsCut);
        outputs[k] = readCount(outputsName(k), outputTotal, outputsCut);
    }
    // The warning is written once per element, however many counts were cut.
    if (inputsCut || outputsCut)
        zwriteSystemLog(ZLOG_WARNING,
                        "ZDeviceIOCard::ZloadXMLAttribute: More than 256 points on one card. Skipping the rest!");
    return true;
}

bool ZDeviceIOCard::ZsaveXML(juce::OutputStream& stream, bool /*withDependents*/, void* context1, void* context2)
{
    const juce::String tag = ZModelXml::DEVICE_IO_CARD;
    // The && chain stops at the first failed write and answers false. The element gets an empty
    // body.
    return zwriteXMLText(stream, "\n<" + tag) && ZsaveXMLAttribute(stream, context1, context2) &&
           zwriteXMLText(stream, ">") && zwriteXMLText(stream, "\n</" + tag + ">");
}

bool ZDeviceIOCard::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // The base attributes come first; if they fail, nothing of the card is written.
    if (!ZBaseObject::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    auto write = [&](const juce::String& name, int count)
    { return count <= 0 || zwriteXMLText(stream, " " + name + "=\"" + juce::String(count) + "\""); };
    for (int k = 0; k < cardPointTypeCount; ++k)
        if (!write(inputsName(k), inputs[k]) || !write(inOutsName(k), inOuts[k]) || !write(outputsName(k), outputs[k]))
            return false;
    return true;
}

// This is the checking path shared by the three single-count setters, run in order:
// configurability, then type range and sign, then the limit. The total changes by the difference
// only. With a total of 200 and 40 at this type, a new count of 100 gives 260 and is refused with
// nothing changed, while 90 gives 250 and is stored.
bool ZDeviceIOCard::zsetCustomCount(int (&counts)[cardPointTypeCount], int& total, int cardPointType, int count,
                                    const char* caller, const char* exceedText)
{
    if (!ZisConfigurable())
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Card NON-Configurable");
        return false;
    }
    if (cardPointType < 0 || cardPointType >= cardPointTypeCount || count < 0)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Invalid number of points");
        return false;
    }
    const int newTotal = total - counts[cardPointType] + count;
    if (newTotal > maximumPoints)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + exceedText);
        return false;
    }
    counts[cardPointType] = count;
    total = newTotal;
    return true;
}

bool ZDeviceIOCard::ZsetCustomInputPointsForType(int cardPointType, int count)
{
    // The input and in-out setters pass the same inputTotal, so the 256 limit covers both
    // together.
    return zsetCustomCount(inputs, inputTotal, cardPointType, count, "ZDeviceIOCard::ZsetCustomInputPointsForType",
                           ": Exceed max number of Input points");
}

bool ZDeviceIOCard::ZsetCustomInputOutputPointsForType(int cardPointType, int count)
{
    // In-outs count against the inputs.
    return zsetCustomCount(inOuts, inputTotal, cardPointType, count,
                           "ZDeviceIOCard::ZsetCustomInputOutputPointsForType", ": Exceed max number of Input points");
}

bool ZDeviceIOCard::ZsetCustomOutputPointsForType(int cardPointType, int count)
{
    return zsetCustomCount(outputs, outputTotal, cardPointType, count, "ZDeviceIOCard::ZsetCustomOutputPointsForType",
                           ": Exceed max number of Output points");
}

// All or nothing: all three arrays are checked before any count changes, so a single negative
// entry or an over-limit total leaves the card as it was.
bool ZDeviceIOCard::ZsetCustomCardConfig(const int (&newInputs)[cardPointTypeCount],
                                         const int (&newInOuts)[cardPointTypeCount],
                                         const int (&newOutputs)[cardPointTypeCount])
{
    if (!ZisConfigurable())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDeviceIOCard->ZsetCustomCardConfig: Trying to set custom config to fixed architecture card.");
        return false;
    }
    int newInputTotal = 0;
    int newOutputTotal = 0;
    bool negative = false;
    for (int k = 0; k < cardPointTypeCount; ++k)
    {
        negative = negative || newInputs[k] < 0 || newInOuts[k] < 0 || newOutputs[k] < 0;
        newInputTotal += newInputs[k] + newInOuts[k];
        newOutputTotal += newOutputs[k];
    }
    // The same limit as the single counts: no card gives more than 256 inputs or outputs.
    if (negative || newInputTotal > maximumPoints || newOutputTotal > maximumPoints)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDeviceIOCard->ZsetCustomCardConfig: Exceed max number of points.");
        return false;
    }
    for (int k = 0; k < cardPointTypeCount; ++k)
    {
        inputs[k] = newInputs[k];
        inOuts[k] = newInOuts[k];
        outputs[k] = newOutputs[k];
    }
    // Gives the same sums the loop above already checked.
    zrecomputeTotals();
    return true;
}

int ZDeviceIOCard::ZgetInputCount(int cardPointType) const
{
    // A type outside 0..11 answers 0 instead of reading past the array.
    return cardPointType >= 0 && cardPointType < cardPointTypeCount ? inputs[cardPointType] : 0;
}

int ZDeviceIOCard::ZgetInOutCount(int cardPointType) const
{
    return cardPointType >= 0 && cardPointType < cardPointTypeCount ? inOuts[cardPointType] : 0;
}

int ZDeviceIOCard::ZgetOutputCount(int cardPointType) const
{
    return cardPointType >= 0 && cardPointType < cardPointTypeCount ? outputs[cardPointType] : 0;
}

int ZDeviceIOCard::ZgetCardPointKind(int cardPointType)
{
    // Static because the table is fixed. Out-of-range types get -1 so that callers can tell them
    // from a real kind.
    return cardPointType >= 0 && cardPointType < cardPointTypeCount ? cardPointKinds[cardPointType] : -1;
}

juce::String ZDeviceIOCard::ZgetPointName(int pointKind, int direction, int index) const
{
    // The group is always the card group; the kind, direction and index are passed through
    // unchanged.
    return definition != nullptr ? definition->getPointLabel(cardPointGroup, pointKind, direction, index)
                                 : juce::String();
}

int ZDeviceIOCard::ZgetSupportRate() const
{
    return definition != nullptr ? definition->ZgetSupportRate() : 0;
}

const juce::String& ZDeviceIOCard::ZgetDisplayName() const
{
    // The reference is to the definition's string, or to the shared empty model string when there
    // is no definition.
    return definition != nullptr ? definition->ZgetDisplayText() : zEmptyModelString;
}

const juce::String& ZDeviceIOCard::ZgetDescription() const
{
    return definition != nullptr ? definition->ZgetDescription() : zEmptyModelString;
}

const juce::String& ZDeviceIOCard::ZgetName() const
{
    return definition != nullptr ? definition->ZgetName() : zEmptyModelString;
}

juce::StringArray ZDeviceIOCard::ZgetPointCountLabels() const
{
    return definition != nullptr ? definition->ZgetPointChoiceTexts() : juce::StringArray();
}

juce::Array<int> ZDeviceIOCard::ZgetPointCountValues() const
{
    return definition != nullptr ? definition->ZgetPointChoices() : juce::Array<int>();
}

int ZDeviceIOCard::ZgetMaxPoints() const
{
    return definition != nullptr ? definition->ZgetNumOfPoints() : 0;
}

int ZDeviceIOCard::ZgetMinPoints() const
{
    return definition != nullptr ? definition->ZgetMinNumOfPoints() : 0;
}

bool ZDeviceIOCard::ZhasVariablePointCount() const
{
    // The count is variable when the definition's maximum and minimum differ; a card without
    // definition is never variable.
    return definition != nullptr && definition->ZgetNumOfPoints() != definition->ZgetMinNumOfPoints();
}

bool ZDeviceIOCard::ZisConfigurable() const
{
    // This gates every custom setter. A card with no definition, or a fixed-architecture one, is
    // never configurable.
    return definition != nullptr && !definition->ZisFixedArchitecture();
}

int ZDeviceIOCard::ZgetCardModuleID() const
{
    // zNoObjectID marks a card that has no definition.
    return definition != nullptr ? definition->ZgetCardModuleID() : zNoObjectID;
}
