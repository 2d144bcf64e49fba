#pragma once

#include <juce_core/juce_core.h>

class ZBaseObject;
class ZIO;

// What the design objects ask of the container half of an object (the base container implements
// it): a design object that is also a container carries its size and children through loading,
// saving and drawing, a named child reserves its name in its parent's registry, and the object
// factory gives new containers their registries. The model finds a container by asking an object
// for this interface.
class ZContainerServices
{
public:
    virtual ~ZContainerServices() = default;

    // Creates (replacing any earlier one) a name registry and/or a 32-bit id allocator.
    virtual void ZenableUniqueRegistries(bool withNames, bool withIds32) = 0;

    // With no name registry both answer true. Reserving registers the name, or answers false when
    // it is taken; releasing unregisters it, or answers false when it is not registered.
    virtual bool ZreserveChildName(const juce::String& name) = 0;
    virtual bool ZreleaseChildName(const juce::String& name) = 0;

    virtual int ZgetContainerWidth() const = 0;
    virtual int ZgetContainerHeight() const = 0;

    // A drawing page draws its children after itself in the drawing export, and a parent's export
    // skips a child container that is one.
    virtual bool ZisDrawingPage() const = 0;

    // The first child whose display order equals order, or null; order moves on by one either way.
    virtual ZBaseObject* ZgetChildByDisplayOrder(int& order) = 0;

    // The container's extent as attributes of its element, and back (absent attributes read 0).
    virtual bool ZwriteContainerSizeXML(juce::OutputStream& stream) = 0;
    virtual void ZloadContainerSizeXML(const juce::XmlElement& element) = 0;

    // The children (and editing attributes) from the container's element, and back.
    virtual bool ZloadContainerXML(const juce::XmlElement& element) = 0;
    virtual bool ZwriteChildrenXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) = 0;

    // Whether the container's kind has its bit in the mask (bit 0: the project).
    virtual bool ZisContainerTypeInMask(juce::uint32 mask) const = 0;

    // The child with that component id, or null. A link finds both of its components through the
    // container that is its delegate.
    virtual ZBaseObject* ZgetChildByCompID(juce::uint16 compID) = 0;

    // Whether no output point of the connectivity children, other than skipPoint, carries a tagged
    // link of that name (ZConnectivityComponent::ZisLinkTagNameFree on each child).
    virtual bool ZcheckLinkTagNameUnique(const juce::String& name, ZIO* skipPoint) = 0;
};
