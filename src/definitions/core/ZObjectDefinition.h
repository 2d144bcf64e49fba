#pragma once

#include <juce_core/juce_core.h>

// One catalogue entry: the kind of design object that has this definition id (which is also the
// object id the factory builds), with its names and library categories. Definitions are plain
// records owned by their library and read by everything else through the library manager.
class ZObjectDefinition
{
public:
    ZObjectDefinition() = default;
    virtual ~ZObjectDefinition() = default;

    // Reads the entry from one DEFINITION element; the definition id, or 0 when the entry is unusable.
    virtual int ZloadXML(const juce::XmlElement* element);
    // Appends the entry's attributes to a definition element being written; false at the first
    // refused write.
    virtual bool ZsaveXMLAttribute(juce::OutputStream& stream);
    virtual void ZcopyDefinition(ZObjectDefinition* target);
    // The defaults of an entry the user makes himself.
    virtual void ZsetCustomDefaults();
    virtual void ZupdateDefinition() {}

    int ZgetID() const { return id; }
    const juce::String& ZgetName() const { return name; }
    const juce::String& ZgetDescription() const { return description; }
    bool ZisZeroIDAllowed() const { return zeroIdAllowed; }
    bool ZisRemoved() const { return removed; }
    bool ZisHidden() const { return hidden; }
    const juce::String& ZgetCategory1() const { return category1; }
    const juce::String& ZgetCategory2() const { return category2; }

    void ZsetRemoved(bool isRemoved) { removed = isRemoved; }
    // For the entries the user makes (custom protocols, Lua drivers).
    void setId(int newId) { id = newId; }
    void setCategory1(const juce::String& text) { category1 = text; }
    void setCategory2(const juce::String& text) { category2 = text; }

protected:
    int id = 0;
    juce::String name;
    juce::String description;
    bool zeroIdAllowed = false;
    bool removed = false;
    bool hidden = false;
    juce::String category1;
    juce::String category2;
};
