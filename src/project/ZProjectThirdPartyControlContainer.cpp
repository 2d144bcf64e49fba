/*
 * Holds a device's third-party control entries as children, saves them under the third-party
 * control tag and gives the site manager sorted lists. Entries are located by their DSP parameter
 * address through ZfindControl, which renaming, removal and the add check all rely on. Only
 * ZProjectThirdPartyControlComponent children are accepted or visited. Failures are reported
 * through message, using texts from the message table.
 */
#include "project/ZProjectThirdPartyControlContainer.h"

#include "localisation/TextTables.h"
#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/SubContainerSupport.h"
#include "project/SiteListOperations.h"
#include "project/ZProjectThirdPartyControlComponent.h"

namespace
{
constexpr int editorID = 220014;
constexpr int notSupportedMessage = 270;
constexpr int alreadyExistsMessage = 271;
constexpr int notFoundMessage = 272;
constexpr int usedNameMessage = 275;
} // namespace

ZProjectThirdPartyControlContainer::ZProjectThirdPartyControlContainer()
{
    acceptedChildTags.add(ZProjectXml::thirdPartyControlChildTag);
}

bool ZProjectThirdPartyControlContainer::zacceptsChild(const ZBaseObject& object) const
{
    return dynamic_cast<const ZProjectThirdPartyControlComponent*>(&object) != nullptr;
}

bool ZProjectThirdPartyControlContainer::ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType,
                                                             juce::Array<ZBaseObject*>& editors)
{
    // Set before the editor is built, so panelType is 0 even when building fails.
    panelType = 0;
    return zaddEditorOn(editorID, parentObject, this, editors);
}

bool ZProjectThirdPartyControlContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                                  void* context2)
{
    return zsaveTaggedElement(*this, ZProjectXml::THIRD_PARTY_CONTROL, stream, withDependents, context1, context2);
}

void ZProjectThirdPartyControlContainer::ZgetSortedControls(juce::Array<ZProjectThirdPartyControlComponent*>& list,
                                                            bool byName) const
{
    // The list is not cleared; each entry is inserted using the chosen static comparator, in name
    // order or in address order.
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* entry = dynamic_cast<ZProjectThirdPartyControlComponent*>(child))
            zinsertSortedEntry(list, entry,
                               byName ? &ZProjectThirdPartyControlComponent::zcompareByName
                                      : &ZProjectThirdPartyControlComponent::zcompareByAddress);
}

ZProjectThirdPartyControlComponent* ZProjectThirdPartyControlContainer::ZfindControl(
    const ZDSPParameterID* parameter) const
{
    // A null parameter matches nothing.
    if (parameter == nullptr)
        return nullptr;
    int index = 0;
    // ZisSameParameter decides a match, so the first child in container order with that address
    // wins.
    while (auto* child = ZgetNextChild(index))
        if (auto* entry = dynamic_cast<ZProjectThirdPartyControlComponent*>(child);
            entry != nullptr && entry->ZgetParameterID().ZisSameParameter(parameter))
            return entry;
    return nullptr;
}

bool ZProjectThirdPartyControlContainer::ZrenameControl(const ZDSPParameterID* parameter, const juce::String& newName,
                                                        juce::String& message)
{
    // A parameter without an entry passes null on to zrenameListEntry.
    return zrenameListEntry(*this, ZfindControl(parameter), newName, message, usedNameMessage);
}

bool ZProjectThirdPartyControlContainer::ZremoveControl(const ZDSPParameterID* parameter, juce::String& message)
{
    auto* entry = ZfindControl(parameter);
    if (entry == nullptr)
    {
        message = zgetMessageText(notFoundMessage);
        return false;
    }
    ZremoveChild(entry);
    return true;
}

bool ZProjectThirdPartyControlContainer::ZcanAddControl(const ZDSPParameterID* parameter, juce::String& message) const
{
    // A null parameter, or one of module type 1, is refused with the not-supported text before any
    // lookup.
    if (parameter == nullptr || parameter->ZgetModuleType() == 1)
    {
        message = zgetMessageText(notSupportedMessage);
        return false;
    }
    // An address already in the list is refused, so adding only after this check keeps each
    // parameter to one entry.
    if (ZfindControl(parameter) != nullptr)
    {
        message = zgetMessageText(alreadyExistsMessage);
        return false;
    }
    return true;
}
