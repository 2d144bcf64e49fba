/*
 * Reads and writes a DSP module's graph range and its magnitude and phase flags on top of the base
 * component attributes. A missing attribute loads as its default, so leaving defaults out on save
 * still round-trips.
 */
#include "dsp/modules/ZDSPComponentEditingAttributes.h"

#include "dsp/values/DSPModuleXmlNames.h"
#include "model/ModelXmlWriting.h"

bool ZDSPComponentEditingAttributes::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // A base failure returns before any graph field is touched, so the fields keep their earlier
    // values.
    if (!ZComponentEditingAttributes::ZloadXMLAttribute(element))
        return false;
    graphMax = element.getDoubleAttribute(ZDSPXml::GRAPH_MAX.name, defaultGraphMax);
    graphMin = element.getDoubleAttribute(ZDSPXml::GARPH_MIN.name, defaultGraphMin);
    showMagnitude = element.getIntAttribute(ZDSPXml::GRAPH_SHOW_MAG.name, 0);
    showPhase = element.getIntAttribute(ZDSPXml::GRAPH_SHOW_PHASE.name, 0);
    return true;
}

bool ZDSPComponentEditingAttributes::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZComponentEditingAttributes::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    if (graphMax != defaultGraphMax && !zwriteXMLAttribute(stream, ZDSPXml::GRAPH_MAX, zformatXMLReal(graphMax)))
        return false;
    if (graphMin != defaultGraphMin && !zwriteXMLAttribute(stream, ZDSPXml::GARPH_MIN, zformatXMLReal(graphMin)))
        return false;
    if (showMagnitude != 0 && !zwriteXMLIntAttribute(stream, ZDSPXml::GRAPH_SHOW_MAG, showMagnitude))
        return false;
    if (showPhase != 0 && !zwriteXMLIntAttribute(stream, ZDSPXml::GRAPH_SHOW_PHASE, showPhase))
        return false;
    return true;
}
