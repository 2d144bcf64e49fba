#pragma once

#include <juce_core/juce_core.h>

// Which DSP module a graph control on a panel follows and which of its parameters feed the curve:
// the graph type, the module by id and definition name, the parameter number of each role (gain,
// frequency, bandwidth, slope, angle, bypass, filter type; -1 for none), fixed parameters some
// types imply, and the number of bands. Stored as one GRAPH_CONTROL element.
class ZGraphControlReference
{
public:
    static constexpr int graphTypeCount = 10;
    static constexpr int fixedParameterCount = 5;
    static constexpr juce::int16 noParameter = -1;

    ZGraphControlReference();
    ~ZGraphControlReference();

    // Always true. Reads only the roles the graph type uses; a type above 9 (the combined
    // loudspeaker graph of imported projects) keeps the type set before reading and reads the
    // legacy attributes of that type instead.
    bool ZloadXML(const juce::XmlElement& element);
    // "\n<GRAPH_CONTROL", the attributes, ">\n</GRAPH_CONTROL>"; false at the first refused write.
    bool ZsaveXML(juce::OutputStream& out) const;
    // Type, module id and name always; each role 0 or above; the band count when not 0.
    bool ZsaveXMLAttributes(juce::OutputStream& out) const;
    // Every field; a null other changes nothing.
    void ZcopyFrom(const ZGraphControlReference* other);

    juce::int32 graphType = 0;
    juce::uint16 moduleID = 0;
    juce::String moduleDefName;
    juce::int16 gainParam = noParameter;
    juce::int16 freqParam = noParameter;
    juce::int16 bandParam = noParameter;
    juce::int16 slopeParam = noParameter;
    juce::int16 angleParam = noParameter;
    juce::int16 bypassParam = noParameter;
    juce::int16 typeParam = noParameter;
    juce::int16 fixedParams[fixedParameterCount] = {noParameter, noParameter, noParameter, noParameter, noParameter};
    juce::uint8 numBands = 0;

private:
    JUCE_DECLARE_NON_COPYABLE(ZGraphControlReference)
};
