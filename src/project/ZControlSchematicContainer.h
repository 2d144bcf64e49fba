#pragma once

#include "project/ZDocumentContainer.h"

// The project's control-logic schematic: logic blocks, the I/O blocks that reach device parameters
// and outside equipment, and their links. Its blocks belong to no device: they answer 0xFFFE as
// their owning device.
class ZControlSchematicContainer : public ZDocumentContainer
{
public:
    static constexpr int controlSchematicDeviceID = 0xFFFE;
    static constexpr const char* tempFileName = "temp_ControlSchematic.xml";

    ZControlSchematicContainer();

    // Kind 4 and the control schematic editor on this container; false when it cannot be built.
    bool ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType, juce::Array<ZBaseObject*>& editors);
    bool ZisContainerTypeInMask(juce::uint32 mask) const override { return (mask & (1u << 8)) != 0; }
    void ZaddChild(ZBaseObject* child) override;
    int ZgetOwningDeviceID() override { return controlSchematicDeviceID; }

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    // Writes the control schematic file to target through its temporary file in the data folder;
    // digest is then the MD5 text of target's content.
    bool ZsaveControlSchematicXML(const juce::File& target, juce::String& digest);

    // Add the ids the set does not hold yet: the installed drivers, or the drivers of the I/O
    // blocks' generic-protocol addresses.
    void ZcollectInstalledDrivers(juce::Array<int>& drivers) const;
    void ZcollectGenericDeviceIDs(juce::Array<int>& drivers) const;

    int ZgetLargestIOBuffer() const { return largestIOBuffer; }
    void ZsetLargestIOBuffer(int value) { largestIOBuffer = value; }
    const juce::Array<int>& ZgetInstalledDrivers() const { return installedDrivers; }
    void ZsetInstalledDrivers(const juce::Array<int>& drivers) { installedDrivers = drivers; }

private:
    int largestIOBuffer = 0;
    juce::Array<int> installedDrivers;
};
