#pragma once

#include "project/ZUndoableContainer.h"

// An undoable container that forms a document page: its drawing area follows its contents (never
// below a minimum), it carries a title block and draws itself as a sheet in the drawing export.
class ZDocumentContainer : public ZUndoableContainer
{
public:
    void ZaddChild(ZBaseObject* child) override;
    void ZremoveChild(ZBaseObject* child) override;

    void ZfitContainerSize();
    // Raises the minimum where the given values are larger, never lowers it, then fits.
    void ZsetMinimumSize(int width, int height);
    int ZgetMinimumWidth() const { return minimumWidth; }
    int ZgetMinimumHeight() const { return minimumHeight; }

    const juce::String& ZgetDocumentTitle() const { return documentTitle; }
    const juce::String& ZgetDocumentNumber() const { return documentNumber; }
    const juce::String& ZgetDocumentDate() const { return documentDate; }

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;

private:
    juce::String documentTitle;
    juce::String documentNumber;
    juce::String documentDate;
    int minimumWidth = 700;
    int minimumHeight = 700;
};
