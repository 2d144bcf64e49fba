#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// A firmware image on its way to a unit: the record reads the image file, checks that it fits the
// unit, and holds the bytes that the device proxy sends. The base reads plain images that end in a
// six-character tag: four hex digits of the boot id and two of a variant byte.
class ZKorvelFirmware : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZKorvelFirmware>;

    ZKorvelFirmware() = default;
    ~ZKorvelFirmware() override = default;

    // Reads the whole file as the image and stores the kind. False, keeping the old image, for an
    // empty path, a folder, a missing or unopenable file (errorText = "File not found : " + path),
    // and for an empty or too large file (errorText = "Invalid Firmware File Size. Operation Abort.").
    virtual bool ZloadFirmwareFile(int kind, const juce::String& path, juce::String& errorText);
    // Whether the image's tag names the variant byte and the boot id; on a mismatch errorText names
    // the digits found and the value expected. An image shorter than the tag fails without a text.
    virtual bool ZcheckFirmwareFileType(std::uint16_t bootId, std::uint8_t variant, juce::String& errorText);

    // Writes the boot id as "%4x" over the tag's four boot-id digits.
    void ZreplaceFirmwareModelCode(std::uint16_t bootId);

    void ZsetFirmwareText(const juce::String& newText) { text = newText; }
    const juce::String& ZgetFirmwareText() const { return text; }

    // The kind of the last successful load (4 for the main family's images and recovery sets).
    int ZgetFirmwareType() const { return firmwareType; }
    // The bytes that are sent, and their count.
    const std::uint8_t* ZgetFirmwareData() const { return static_cast<const std::uint8_t*>(data.getData()); }
    int ZgetFirmwareSize() const { return static_cast<int>(data.getSize()); }

protected:
    int firmwareType = 0;
    juce::MemoryBlock data;
    juce::String text;

private:
    JUCE_DECLARE_NON_COPYABLE(ZKorvelFirmware)
};
