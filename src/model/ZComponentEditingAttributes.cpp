/*
 * Reads and writes how a component is shown in its editor: position, size and zoom scale, kept as
 * attributes of an EDIT_ATTR element. Each setter stores a new value only when it differs from the
 * stored one and reports whether it did.
 */
#include "model/ZComponentEditingAttributes.h"

#include "model/ModelXmlWriting.h"

bool ZComponentEditingAttributes::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // Missing attributes read as 0 for the bounds and 1.0 for the scale; 1.0 is also the scale
    // that the save side leaves out.
    x = element.getIntAttribute(ZModelXml::X.name, 0);
    y = element.getIntAttribute(ZModelXml::Y.name, 0);
    width = element.getIntAttribute(ZModelXml::WIDTH.name, 0);
    height = element.getIntAttribute(ZModelXml::HEIGHT.name, 0);
    scale = element.getDoubleAttribute(ZModelXml::SCALE.name, 1.0);
    return true;
}

bool ZComponentEditingAttributes::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                           void* context2)
{
    // The three writes run in order and stop at the first failure; the base save sits between the
    // opening and closing tag texts, so what it writes lands inside the EDIT_ATTR element.
    return zwriteXMLText(stream, juce::String("\n<") + ZModelXml::EDIT_ATTR) &&
           ZBaseObject::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, juce::String("\n</") + ZModelXml::EDIT_ATTR + ">");
}

bool ZComponentEditingAttributes::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZBaseObject::ZsaveXMLAttribute(stream, context1, context2))
        return false;

    // Every value that differs from its default is written, negative positions and scales above
    // 1.0 included, so that the editor's view survives a save and reload.
    if (!zwriteXMLBoundsAttributes(stream, x, y, width, height))
        return false;
    // The comparison is exact, so a scale of 1.0000001 is still written.
    if (scale != 1.0 && !zwriteXMLAttribute(stream, ZModelXml::SCALE, zformatXMLReal(scale)))
        return false;
    return true;
}

bool ZComponentEditingAttributes::ZsetPosition(int newX, int newY)
{
    if (newX == x && newY == y)
        return false;
    x = newX;
    y = newY;
    return true;
}

bool ZComponentEditingAttributes::ZsetSize(int newWidth, int newHeight)
{
    if (newWidth == width && newHeight == height)
        return false;
    width = newWidth;
    height = newHeight;
    return true;
}

bool ZComponentEditingAttributes::ZsetScale(double newScale)
{
    // Worked through: stored 1.0, new 1.005 gives -0.5 and nothing is stored; new 1.02 gives -2.0
    // and 1.02 is stored.
    const auto difference = static_cast<float>((scale - newScale) * 100.0);
    if (difference < 1.0f && difference > -1.0f)
        return false;
    scale = newScale;
    return true;
}
