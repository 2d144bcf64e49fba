#pragma once

#include "project/ZNamedContainer.h"

class ZDSPParameterID;
class ZProjectThirdPartyControlComponent;

// A site-master or console device's third-party control list: the translation table through which
// outside controllers reach DSP parameters by name. Control names stay unique within one list.
class ZProjectThirdPartyControlContainer : public ZNamedContainer
{
public:
    ZProjectThirdPartyControlContainer();

    // Panel type 0 and the third-party control editor on this list; false when it cannot be built.
    bool ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType, juce::Array<ZBaseObject*>& editors);
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;

    void ZgetSortedControls(juce::Array<ZProjectThirdPartyControlComponent*>& list, bool byName) const;
    bool ZrenameControl(const ZDSPParameterID* parameter, const juce::String& newName, juce::String& message);
    bool ZremoveControl(const ZDSPParameterID* parameter, juce::String& message);
    bool ZcanAddControl(const ZDSPParameterID* parameter, juce::String& message) const;
    // The first entry whose address is that parameter, or null.
    ZProjectThirdPartyControlComponent* ZfindControl(const ZDSPParameterID* parameter) const;

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;
};
