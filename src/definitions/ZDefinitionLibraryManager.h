#pragma once

#include "definitions/ZControlDefinitionLibrary.h"

// The one catalogue of the program: it owns the definition libraries and answers every lookup of
// a definition by id or by name. Made before the application starts; its libraries are cleared at
// shut-down.
class ZDefinitionLibraryManager
{
public:
    // Library kind numbers, as the manager lists them.
    enum LibraryKind
    {
        controlLibraryKind = 5,
        thirdPartyControlLibraryKind = 14,
        genericControlLibraryKind = 15
    };

    static ZDefinitionLibraryManager& zgetInstance();

    // The definition of that id from any library, in the manager's search order; null (with a
    // warning in the log) when none has it.
    ZObjectDefinition* ZgetDefinition(int id) const;
    ZObjectDefinition* ZgetDefinitionByName(const juce::String& name) const;

    // The library of a kind number, or null for a kind the manager does not hold. Used to fill
    // libraries at start-up and in tests.
    ZObjectDefinitionLibrary* zgetLibrary(int kindNumber);

    void zclearAllLibraries();

private:
    ZDefinitionLibraryManager() = default;

    // The libraries in the order the lookups ask them.
    juce::Array<const ZObjectDefinitionLibrary*> zgetSearchOrder() const;

    ZControlDefinitionLibrary controlLibrary;
    ZControlDefinitionLibrary thirdPartyControlLibrary;
    ZControlDefinitionLibrary genericControlLibrary;

    JUCE_DECLARE_NON_COPYABLE(ZDefinitionLibraryManager)
};
