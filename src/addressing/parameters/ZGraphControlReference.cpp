/*
 * Reads and writes a graph control reference. The graph type selects a row of graphTypes, which
 * says which role attributes to read and which fixed parameter numbers to set. A type of 10 or
 * more is kept out of the table and handled instead from the type the caller preset. Saving writes
 * the type, module id and module name, then every role that holds a number, then the band count.
 * Role fields the chosen row does not read keep whatever they held before loading.
 */
#include "addressing/parameters/ZGraphControlReference.h"

#include "addressing/parameters/ParameterTextNumbers.h"
#include "addressing/parameters/ZParameterXmlNames.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"

namespace names = zparamxml;

namespace
{
// Which role attributes each graph type reads, in the order gain, frequency, band, slope, angle,
// bypass, type, and which fixed parameters it sets (-1: left alone).
struct GraphTypeRow
{
    bool roles[7];
    // Entries 0..4 are copied into fixedParams when non-negative; -1 leaves that slot unchanged.
    juce::int16 fixed[ZGraphControlReference::fixedParameterCount];
};

// Types 0 to 2 read gain, frequency, band and bypass; 3 reads frequency, angle and bypass; 5 and 6
// read frequency, slope, bypass and filter type; 7 reads gain and bypass. Type 8 sets fixed slots
// 0..3 to 0, 1, 3 and 4, and type 9 sets slot 4 to 6; neither reads any role.
constexpr GraphTypeRow graphTypes[ZGraphControlReference::graphTypeCount] = {
    {{true, true, true, false, false, true, false}, {-1, -1, -1, -1, -1}},
    {{true, true, true, false, false, true, false}, {-1, -1, -1, -1, -1}},
    {{true, true, true, false, false, true, false}, {-1, -1, -1, -1, -1}},
    {{false, true, false, false, true, true, false}, {-1, -1, -1, -1, -1}},
    {{false, true, true, false, false, true, false}, {-1, -1, -1, -1, -1}},
    {{false, true, false, true, false, true, true}, {-1, -1, -1, -1, -1}},
    {{false, true, false, true, false, true, true}, {-1, -1, -1, -1, -1}},
    {{true, false, false, false, false, true, false}, {-1, -1, -1, -1, -1}},
    {{false, false, false, false, false, false, false}, {0, 1, 3, 4, -1}},
    {{false, false, false, false, false, false, false}, {-1, -1, -1, -1, 6}},
};

constexpr int highPassType = 5;
constexpr int lowPassType = 6;
constexpr juce::uint8 legacyEqualiserBands = 8;

juce::int16 readParam(const juce::XmlElement& element, const char* name)
{
    // A missing attribute gives noParameter, so ZsaveXMLAttributes later skips that role.
    return element.hasAttribute(name) ? static_cast<juce::int16>(zreadAttributeInt32(element, name))
                                      : ZGraphControlReference::noParameter;
}

bool writeAttribute(juce::OutputStream& out, const char* name, const juce::String& value)
{
    // The name is escaped too, so a definition name cannot add an attribute.
    return zwriteStringToStream(juce::String(" ") + name + "=\"" + zescapeXMLString(value) + "\"", out);
}
} // namespace

ZGraphControlReference::ZGraphControlReference() = default;

ZGraphControlReference::~ZGraphControlReference() = default;

bool ZGraphControlReference::ZloadXML(const juce::XmlElement& element)
{
    const int typeRead = zreadAttributeInt32(element, names::graphType);
    // The module id and definition name are read before the type check, so even a negative or
    // unknown type updates them.
    moduleID = static_cast<juce::uint16>(zreadAttributeInt32(element, names::graphModuleId));
    moduleDefName = element.getStringAttribute(names::graphModuleDefName);

    juce::int16* const roleFields[7] = {&gainParam,  &freqParam,   &bandParam, &slopeParam,
                                        &angleParam, &bypassParam, &typeParam};
    if (typeRead >= 0 && typeRead < graphTypeCount)
    {
        graphType = typeRead;
        const char* const roleNames[7] = {names::graphGainParam,  names::graphFreqParam,  names::graphBandParam,
                                          names::graphSlopeParam, names::graphAngleParam, names::graphBypassParam,
                                          names::graphTypeParam};
        const GraphTypeRow& row = graphTypes[typeRead];
        for (int role = 0; role < 7; ++role)
            if (row.roles[role])
                *roleFields[role] = readParam(element, roleNames[role]);
        for (int i = 0; i < fixedParameterCount; ++i)
            if (row.fixed[i] >= 0)
                fixedParams[i] = row.fixed[i];
        // High-pass and low-pass graphs always have one band and ignore GRAPH_NUM_BAND.
        numBands = (typeRead == highPassType || typeRead == lowPassType)
                       ? 1
                       : static_cast<juce::uint8>(zreadAttributeInt32(element, names::graphNumBand));
        return true;
    }
    // A negative type changes nothing beyond the module id and name.
    if (typeRead < 0)
        return true;

    // The combined loudspeaker graph: the caller has preset the type this record takes from it.
    if (graphType == 0)
    {
        gainParam = readParam(element, names::graphGainParam);
        freqParam = readParam(element, names::graphFreqParam);
        bandParam = readParam(element, names::graphBandParam);
        bypassParam = readParam(element, names::graphBypassParam);
        // The legacy combined graph is read as eight bands.
        numBands = legacyEqualiserBands;
    }
    else if (graphType == highPassType || graphType == lowPassType)
    {
        const bool high = graphType == highPassType;
        // The same role fields are filled from the HP_ or LP_ attribute names; a preset type other
        // than 0, 5 or 6 reads no role here.
        freqParam = readParam(element, high ? names::graphHpFreqParam : names::graphLpFreqParam);
        slopeParam = readParam(element, high ? names::graphHpSlopeParam : names::graphLpSlopeParam);
        bypassParam = readParam(element, high ? names::graphHpBypassParam : names::graphLpBypassParam);
        typeParam = readParam(element, high ? names::graphHpTypeParam : names::graphLpTypeParam);
        numBands = 1;
    }
    return true;
}

bool ZGraphControlReference::ZsaveXML(juce::OutputStream& out) const
{
    // The body is empty: everything is in attributes, and the element closes on the next line.
    return zwriteStringToStream(juce::String("\n<") + names::graphControl, out) && ZsaveXMLAttributes(out) &&
           zwriteStringToStream(juce::String(">\n</") + names::graphControl + ">", out);
}

bool ZGraphControlReference::ZsaveXMLAttributes(juce::OutputStream& out) const
{
    if (!writeAttribute(out, names::graphType, juce::String(graphType)) ||
        !writeAttribute(out, names::graphModuleId, juce::String(moduleID)) ||
        !writeAttribute(out, names::graphModuleDefName, moduleDefName))
        return false;
    const std::pair<const char*, juce::int16> roles[] = {
        {names::graphGainParam, gainParam},   {names::graphFreqParam, freqParam},
        {names::graphBandParam, bandParam},   {names::graphSlopeParam, slopeParam},
        {names::graphAngleParam, angleParam}, {names::graphBypassParam, bypassParam},
        {names::graphTypeParam, typeParam}};
    // Roles holding -1 are left out, so reloading reads them back as noParameter.
    for (const auto& [name, value] : roles)
        if (value >= 0 && !writeAttribute(out, name, juce::String(value)))
            return false;
    // A band count of 0 is left out. A type 5 or 6 record always carries 1, because loading forces
    // it.
    return numBands == 0 || writeAttribute(out, names::graphNumBand, juce::String(static_cast<int>(numBands)));
}

void ZGraphControlReference::ZcopyFrom(const ZGraphControlReference* other)
{
    if (other == nullptr)
        return;
    graphType = other->graphType;
    moduleID = other->moduleID;
    moduleDefName = other->moduleDefName;
    gainParam = other->gainParam;
    freqParam = other->freqParam;
    bandParam = other->bandParam;
    slopeParam = other->slopeParam;
    angleParam = other->angleParam;
    bypassParam = other->bypassParam;
    typeParam = other->typeParam;
    // fixedParams is copied element by element, since it is a plain array.
    std::copy(std::begin(other->fixedParams), std::end(other->fixedParams), std::begin(fixedParams));
    numBands = other->numBands;
}
