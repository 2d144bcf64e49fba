#pragma once

#include "model/ZIO.h"

#include <unordered_set>

class ZCompilableComponent;
class ZCompilableLink;

// A connection point of a compilable module carrying the compile state of the hop-count and buffer
// steps: its hop count, the buffer id it was given, whether it still holds that buffer, and (for an
// output) whether every module it feeds was finished by the last hop-count attempt. The point kinds
// derive from it with their own point type, element tags, wire kind and drawing marker (Kind).
// Message thread.
class ZCompilableIO : public ZIO
{
public:
    static constexpr int objectIDValue = 80001;
    static constexpr int viewObjectIDValue = 500101;
    static constexpr juce::uint16 noBuffer = 0xFFFF;

    // The drawing marker a kind adds after the base drawing.
    enum class Marker
    {
        none,
        triangle,
        controlShape,
        roundedRectangle
    };

    // What tells one point kind from another.
    struct Kind
    {
        const char* className;
        int pointType;
        const char* tagPrefix;
        int linkObjectID;
        Marker marker;
    };

    ZCompilableIO();
    explicit ZCompilableIO(const Kind& pointKindData);

    void ZobjectInitialize() override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    int ZgetLinkObjectID() override { return kind.linkObjectID; }

    // The element tag for the point's behaviour ("LA_OUT"); empty for the plain point.
    juce::String ZgetElementTag() const;
    // The element tag of the kind's wires ("LA_LNK").
    juce::String ZgetLinkTag() const;
    const Kind& ZgetKind() const { return kind; }

    // Compile state.
    bool ZcompileInitialization();
    int ZgetInputHopCount() const;
    void ZsetInputHopCount(int count);
    void ZsetOutputHopCount(int count);
    void ZsetIOBuffer(juce::uint16 id);
    juce::uint16 ZgetIOBuffer() const { return ioBuffer; }
    void ZsetReleased(bool isReleased) { released = isReleased; }
    bool ZisReleased() const { return released; }
    bool ZisAllOutputLinkReleased() const;
    void ZreleaseInputLink();
    // Runs the hop-count step of every module this output feeds (skipping ids already in the list).
    bool ZcompileDestinationObjects(std::unordered_set<juce::uint16>& visited);
    bool ZisConnectedToDifferentCore(int core) const;
    int ZgetHopCount() const { return hopCount; }
    bool ZhasCompiledDestinations() const { return destinationsCompiled; }
    void ZsetCompiledDestinations(bool isCompiled) { destinationsCompiled = isCompiled; }

    // The compilable module the point belongs to, or null.
    ZCompilableComponent* ZgetCompilableComponent() const;
    // The point's compilable wire at that place of its output list, or null.
    ZCompilableLink* ZgetCompilableOutputLink(int position) const;

private:
    const Kind& kind;
    int hopCount = -1;
    juce::uint16 ioBuffer = noBuffer;
    bool released = true;
    bool destinationsCompiled = false;
};
