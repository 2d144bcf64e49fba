/*
 * Implements the compile-state side of a wire. It forwards a buffer id and a hop count to the
 * destination module's input at the wire's destination index, and marks the wire as released or as
 * holding a buffer. It also looks up physical card buffer ids at either end. Both ends are reached
 * by casting the base link's components, so an end that is not compilable gives null and a logged
 * no-op.
 */
#include "dsp/compile/ZCompilableLink.h"

#include "dsp/ZPhysicalCardModuleServices.h"
#include "dsp/compile/ZCompilableComponent.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZConnectivityComponent.h"

// After the base reset, the wire goes back to released with no buffer, matching the member
// defaults.
void ZCompilableLink::ZobjectInitialize()
{
    ZLink::ZobjectInitialize();
    released = true;
    ioBuffer = 0xFFFF;
}

bool ZCompilableLink::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // With no kind tag only the base attributes are written. With one, they are wrapped in an
    // element of that name, e.g. "\n<LA_LNK" … "\n</LA_LNK>", and the chain stops at the first
    // failed write.
    if (tag == nullptr)
        return ZLink::ZsaveXML(stream, withDependents, context1, context2);
    const juce::String name(tag);
    return zwriteXMLText(stream, "\n<" + name) && ZLink::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "\n</" + name + ">");
}

ZCompilableComponent* ZCompilableLink::ZgetCompilableSource() const
{
    return dynamic_cast<ZCompilableComponent*>(ZgetSourceComponent());
}

ZCompilableComponent* ZCompilableLink::ZgetCompilableDestination() const
{
    return dynamic_cast<ZCompilableComponent*>(ZgetDestinationComponent());
}

void ZCompilableLink::ZsetLinkIOBuffer(juce::uint16 id)
{
    // The id is stored before the destination check, so a wire with no compilable destination
    // keeps the id but stays in its previous released state.
    ioBuffer = id;
    auto* destination = ZgetCompilableDestination();
    if (destination == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableLink::ZsetLinkIOBuffer: Cannot locate destination object");
        return;
    }
    destination->ZsetComponentInputIOBuffer(ZgetDestinationIndex(), id);
    // The wire counts as holding an unconsumed buffer only after the destination input has the id.
    released = false;
}

void ZCompilableLink::ZsetDestInputHopCount(int count)
{
    auto* destination = ZgetCompilableDestination();
    if (destination == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCompilableLink::ZsetDestInputHopCount: Cannot locate destination object");
        return;
    }
    destination->ZsetComponentInputHopCount(ZgetDestinationIndex(), count);
}

bool ZCompilableLink::ZcompileDestinationObject()
{
    auto* destination = ZgetCompilableDestination();
    if (destination == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZCompilableLink::ZcompileDestinationObject: Non compilable destionation object");
        // A destination that is not compilable counts as done, so the caller's walk does not stop
        // on it.
        return true;
    }
    return destination->ZgetInputHopCount();
}

void ZCompilableLink::ZreleaseLink()
{
    released = true;
    if (auto* source = ZgetCompilableSource())
        source->ZisAllOutputLinkReleased();
}

int ZCompilableLink::ZgetDestinationCore() const
{
    auto* destination = ZgetCompilableDestination();
    // A destination that is missing or not compilable reports core 0.
    return destination != nullptr ? destination->ZgetCore() : 0;
}

namespace
{
juce::uint16 physicalBuffer(ZConnectivityComponent* module, int pointIndex)
{
    // Only a module with physical card services has fixed buffer ids: its base plus the point
    // index, e.g. base 32 and point 3 give 35. Any other module gives 0xFFFF, the same value as
    // ZCompilableIO::noBuffer.
    auto* card = dynamic_cast<ZPhysicalCardModuleServices*>(module);
    if (card == nullptr)
        return 0xFFFF;
    return static_cast<juce::uint16>(card->ZgetIOBufferBase() + pointIndex);
}
} // namespace

juce::uint16 ZCompilableLink::ZgetDestinationPhysicalIOBuffer() const
{
    return physicalBuffer(ZgetDestinationComponent(), ZgetDestinationIndex());
}

juce::uint16 ZCompilableLink::ZgetSourcePhysicalIOBuffer() const
{
    return physicalBuffer(ZgetSourceComponent(), ZgetSourceIndex());
}
