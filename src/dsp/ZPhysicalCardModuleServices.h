#pragma once

#include <juce_core/juce_core.h>

class ZDSPModuleServices;

// What a DSP schematic asks of a physical I/O card module (a DSP module standing for one card and
// direction of a card-based device): its card class, slot, points, order within its kind, buffer
// base, the schematic's hardware, system and CPU modules it refers to, and its point labels.
class ZPhysicalCardModuleServices
{
public:
    enum class CardClass
    {
        audio,
        dante,
        networkLogic,
        networkControl,
        logic,
        relay,
        trigger,
        control,
        serial
    };

    virtual ~ZPhysicalCardModuleServices();

    virtual CardClass ZgetCardClass() const = 0;
    virtual int ZgetCardSlot() const = 0;
    virtual int ZgetPointsPerCard() const = 0;
    virtual int ZgetTypeOrder() const = 0;
    virtual void ZsetTypeOrder(int order) = 0;
    // True for the input-card definitions.
    virtual bool ZisInputCard() const = 0;
    // The card kind code: 4 audio, 2 Dante, 3 network logic, 7 network control and serial,
    // 5 logic, relay and trigger, 8 control.
    virtual int ZgetCardKindCode() const = 0;
    virtual juce::uint16 ZgetIOBufferBase() const = 0;
    virtual void ZsetIOBufferBase(juce::uint16 base) = 0;
    virtual void ZsetSystemModules(ZDSPModuleServices* hardware, ZDSPModuleServices* system,
                                   ZDSPModuleServices* cpu) = 0;
    // Stores the slot and, when points differ from the points per card, takes them as points per
    // card and channel count and rebuilds the points.
    virtual void ZsetCardSlot(int slot, int points) = 0;
    // Resets the hardware and system modules' settings of the card's channels.
    virtual void ZresetCardChannels() = 0;
    // 1 when the definition is a signal source, 0 when not, 99 without a DSP module definition.
    virtual int ZgetSignalSourceState() const = 0;
    // Label a point when the index is in range (a blank label clears it) and post an update.
    virtual void ZsetInputPointLabel(int index, const juce::String& label) = 0;
    virtual void ZsetOutputPointLabel(int index, const juce::String& label) = 0;
};
