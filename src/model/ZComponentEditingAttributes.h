#pragma once

#include "model/ZBaseObject.h"

// How a component is shown in its editor (position, size and zoom scale), stored with the object
// that owns it as an EDIT_ATTR element.
class ZComponentEditingAttributes : public ZBaseObject
{
public:
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    // Each stores the pair only when one of its values differs; the result says whether it did.
    bool ZsetPosition(int newX, int newY);
    bool ZsetSize(int newWidth, int newHeight);
    // Stored only for a change of at least 0.01.
    bool ZsetScale(double newScale);

    int ZgetX() const { return x; }
    int ZgetY() const { return y; }
    int ZgetWidth() const { return width; }
    int ZgetHeight() const { return height; }
    double ZgetScale() const { return scale; }

private:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double scale = 1.0;
};
