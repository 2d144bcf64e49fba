#pragma once

#include "model/ZLink.h"

class ZCompilableComponent;

// A wire of a compilable schematic carrying the buffer id its source output was given and whether
// its destination has consumed that buffer yet. The wire kinds derive from it with their own
// element tag. Message thread.
class ZCompilableLink : public ZLink
{
public:
    static constexpr int objectIDValue = 90001;
    static constexpr int viewObjectIDValue = 500201;

    ZCompilableLink() = default;
    // tag: the element name of the kind ("LA_LNK"); null writes no element around the attributes.
    explicit ZCompilableLink(const char* elementTag) : tag(elementTag) {}

    void ZobjectInitialize() override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;

    // Stores the id and hands it to the destination input point; the wire then holds an unconsumed buffer.
    void ZsetLinkIOBuffer(juce::uint16 id);
    juce::uint16 ZgetLinkIOBuffer() const { return ioBuffer; }
    void ZsetDestInputHopCount(int count);
    // The destination module's hop-count step (true for a destination that is not compilable).
    bool ZcompileDestinationObject();
    void ZreleaseLink();
    bool ZsetReleased(bool isReleased)
    {
        released = isReleased;
        return true;
    }
    bool ZisReleased() const { return released; }
    int ZgetDestinationCore() const;
    // The id the physical I/O card at that end gives for the wire's point; 0xFFFF otherwise.
    juce::uint16 ZgetDestinationPhysicalIOBuffer() const;
    juce::uint16 ZgetSourcePhysicalIOBuffer() const;

    ZCompilableComponent* ZgetCompilableSource() const;
    ZCompilableComponent* ZgetCompilableDestination() const;
    const char* ZgetTag() const { return tag; }

private:
    const char* tag = nullptr;
    bool released = true;
    juce::uint16 ioBuffer = 0xFFFF;
};
