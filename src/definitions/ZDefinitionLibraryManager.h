#pragma once

#include "definitions/dsp/ZCTLDefinitionLibrary.h"
#include "definitions/catalogues/ZContainerDefinitionLibrary.h"
#include "definitions/catalogues/ZControlDefinitionLibrary.h"
#include "definitions/dsp/ZDSPDefinitionLibrary.h"
#include "definitions/devices/ZDeviceModelDefinitionLibrary.h"
#include "definitions/devices/ZDeviceProcessorDefinitionLibrary.h"
#include "definitions/catalogues/ZEditorDefinitionLibrary.h"
#include "definitions/devices/ZIOBoardDefinitionLibrary.h"
#include "definitions/devices/ZOstrelDeviceDefinitionLibrary.h"
#include "definitions/devices/ZQuentaDeviceDefinitionLibrary.h"
#include "definitions/catalogues/ZIODefinitionLibrary.h"
#include "definitions/catalogues/ZLinkDefinitionLibrary.h"
#include "definitions/catalogues/ZMiniPanelDefinitionLibrary.h"
#include "definitions/catalogues/ZSystemComponentDefinitionLibrary.h"

// The one catalogue of the program: it owns the definition libraries, loads the built-in
// catalogues at start-up and answers every lookup of a definition by id or by name. Made before the
// application starts; its libraries are cleared at shut-down. Lookups may come from any thread;
// loading and changing run on the message thread (each library guards itself).
class ZDefinitionLibraryManager
{
public:
    // Library kind numbers, as the manager lists them.
    enum LibraryKind
    {
        ioLibraryKind = 0,
        linkLibraryKind = 1,
        deviceModelLibraryKind = 2,
        deviceProcessorLibraryKind = 3,
        ioBoardLibraryKind = 4,
        controlLibraryKind = 5,
        containerLibraryKind = 6,
        editorLibraryKind = 7,
        miniPanelLibraryKind = 8,
        dspLibraryKind = 9,
        ctlLibraryKind = 10,
        systemComponentLibraryKind = 11,
        ostrelDeviceLibraryKind = 12,
        quentaDeviceLibraryKind = 13,
        thirdPartyControlLibraryKind = 14,
        genericControlLibraryKind = 15
    };

    static ZDefinitionLibraryManager& zgetInstance();

    // A built-in catalogue and the kind number of the library it fills.
    struct BuiltInCatalogue
    {
        juce::String resourceName;
        int kindNumber;
    };

    // Loads every built-in catalogue into its library, in the libraries' order. A catalogue that
    // fails is logged and the others still load; true when all of them loaded.
    bool zloadBuiltInCatalogues();
    // The same for the given catalogues, in the given order.
    bool zloadBuiltInCatalogues(const juce::Array<BuiltInCatalogue>& catalogues);
    // The built-in catalogues this program carries, in loading order.
    static juce::Array<BuiltInCatalogue> zgetBuiltInCatalogues();

    // The definition of that id from any library, in the manager's search order; null (with a
    // warning in the log) when none has it.
    ZObjectDefinition* ZgetDefinition(int id) const;
    ZObjectDefinition* ZgetDefinitionByName(const juce::String& name) const;

    // The hardware family of a boot id, from the device model library's index; null when none.
    ZDeviceModelDefinition* zgetDeviceModelDefinitionByBootID(std::uint16_t bootId) const;

    // The ids held by the library of a kind number; empty for a kind the manager does not hold.
    juce::Array<int> zgetDefinitionIDList(int kindNumber) const;

    // The library of a kind number, or null for a kind the manager does not hold.
    ZObjectDefinitionLibrary* zgetLibrary(int kindNumber);
    const ZObjectDefinitionLibrary* zgetLibrary(int kindNumber) const;

    void zclearAllLibraries();

private:
    ZDefinitionLibraryManager() = default;

    // The libraries in the order the lookups ask them.
    juce::Array<const ZObjectDefinitionLibrary*> zgetSearchOrder() const;

    // In the order the catalogues are loaded.
    ZIODefinitionLibrary ioLibrary;
    ZLinkDefinitionLibrary linkLibrary;
    ZDeviceModelDefinitionLibrary deviceModelLibrary;
    ZDeviceProcessorDefinitionLibrary deviceProcessorLibrary;
    ZIOBoardDefinitionLibrary ioBoardLibrary;
    ZControlDefinitionLibrary controlLibrary;
    ZContainerDefinitionLibrary containerLibrary;
    ZEditorDefinitionLibrary editorLibrary;
    ZMiniPanelDefinitionLibrary miniPanelLibrary;
    ZDSPDefinitionLibrary dspLibrary;
    ZCTLDefinitionLibrary ctlLibrary;
    ZSystemComponentDefinitionLibrary systemComponentLibrary;
    ZOstrelDeviceDefinitionLibrary ostrelDeviceLibrary;
    ZQuentaDeviceDefinitionLibrary quentaDeviceLibrary;
    ZControlDefinitionLibrary thirdPartyControlLibrary;
    ZControlDefinitionLibrary genericControlLibrary;

    JUCE_DECLARE_NON_COPYABLE(ZDefinitionLibraryManager)
};
