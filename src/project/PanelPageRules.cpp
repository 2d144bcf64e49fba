/*
 * Carries page-level rules: web-configuration export by display order, the check for main-family
 * control elements, name suffixes for CAN bus ids, and periodic reads of bound parameters.
 */
#include "project/PanelPageRules.h"

#include "addressing/equipment/ZDSP3rdPartyParameterID.h"
#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "definitions/core/ZObjectDefinition.h"
#include "definitions/devices/ZDeviceEntryFeatures.h"
#include "model/ZSizableComponent.h"
#include "project/ZBaseContainer.h"
#include "project/ZControlElementServices.h"
#include "project/ZQuentaControlPageOwner.h"

bool ZgenerateContainerWebConfig(ZBaseContainer& page, juce::OutputStream& stream, juce::NamedValueSet& table)
{
    page.zreorderDisplayOrder();
    // Renumbering lets the loop end at the first display order with no child. Children that are
    // not sizable are skipped but still use up their order.
    for (int order = 0;; ++order)
    {
        int wanted = order;
        auto* child = page.ZgetChildByDisplayOrder(wanted);
        if (child == nullptr)
            return true;
        if (auto* sizable = dynamic_cast<ZSizableComponent*>(child))
            if (!sizable->ZgenerateWebConfig(stream, table))
                return false;
    }
}

bool ZisQuentaControlSupported(const ZBaseObject* owner)
{
    // An owner that is not a component never qualifies.
    const auto* component = dynamic_cast<const ZComponent*>(owner);
    if (component == nullptr)
        return false;
    // Both device catalogue kinds (earlier and main family) carry the flag alike.
    if (const auto* features = dynamic_cast<const ZDeviceEntryFeatures*>(component->ZgetDefinition()))
        return features->ZisQuentaControl();
    // An owner whose definition carries no entry features qualifies only as a main-family control
    // page owner.
    return dynamic_cast<const ZQuentaControlPageOwner*>(owner) != nullptr;
}

juce::String zapplyCANBusIDNameSuffix(const juce::String& name, int busID)
{
    const juce::String suffix = " (ID:" + juce::String(busID) + ")";
    // Only suffixes with this bus id are removed. Example: with id 3, "Amp (ID:3)" stays "Amp
    // (ID:3)", while "Amp (ID:2)" becomes "Amp (ID:2) (ID:3)".
    return name.replace(suffix, {}) + suffix;
}

void ZreadPeriodicControls(ZBaseContainer& panel)
{
    int index = 0;
    while (auto* child = panel.ZgetNextChild(index))
    {
        auto* element = dynamic_cast<ZControlElementServices*>(child);
        if (element == nullptr)
            continue;
        // Only the first bound parameter decides. Kind 2 looks for a third-party parameter, kind 3
        // for a generic one, and any other kind is never read.
        auto* parameter = element->ZgetBoundParameter(0);
        bool periodic = false;
        if (element->ZgetControlKind() == 2)
            if (auto* thirdParty = dynamic_cast<ZDSP3rdPartyParameterID*>(parameter))
                periodic = thirdParty->ZisPeriodicRead();
        if (element->ZgetControlKind() == 3)
            if (auto* generic = dynamic_cast<ZDSPGenericParameterID*>(parameter))
                periodic = generic->ZisPeriodicRead();
        if (periodic)
            element->ZreadProxyDSPValueFromNetwork();
    }
}
