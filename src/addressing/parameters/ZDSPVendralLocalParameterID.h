#pragma once

#include "addressing/parameters/ZDSPVendralParameterID.h"

// A third-family local-data parameter, reached through the Lua drivers' local-data functions: its
// path is kept as given, and it holds a value kind, a range and a current value. The local fields
// are not part of the XML element.
class ZDSPVendralLocalParameterID : public ZDSPVendralParameterID
{
public:
    enum ValueKind
    {
        integerValue = 0,
        booleanValue = 1,
        textValue = 2
    };

    ZDSPVendralLocalParameterID();
    ~ZDSPVendralLocalParameterID() override;

    // Against another local-data ID only the local fields count; against a plain one the control does.
    bool ZisSameParameter(const ZDSPParameterID* other) const override;
    void ZcopyFrom(const ZDSPParameterID* other) override;
    // An integer within minimum..maximum for kind 0, a boolean for kind 1, a text for kind 2.
    bool ZacceptsValue(const juce::var& value) const override;

    // The path is the text given to ZparsePathString; nothing rebuilds it.
    void ZupdatePathString() override;
    bool ZparsePathString(const juce::String& path) override;

    juce::String localDataName;
    juce::String secondText;
    juce::String thirdText;
    int valueKind = integerValue;
    juce::var value{0};
    juce::int32 maximum = 0;
    juce::int32 minimum = 0;
};
