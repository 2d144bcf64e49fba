#pragma once

#include "definitions/dsp/ZParameterDefinition.h"

// A parameter of a DSP module: adds which small hardware control may drive it, a few marks the
// device treats specially, and how outside controllers may reach it.
class ZDSPParameterDefinition : public ZParameterDefinition
{
public:
    enum MiniControlType
    {
        miniControlNone = 0,
        miniControlDial = 1,
        miniControlButton = 2,
        miniControlDialButton = 3
    };

    int ZloadXML(const juce::XmlElement* element) override;

    int ZgetMiniControlType() const { return miniControlType; }
    bool ZisMicPreParam() const { return micPreParam; }
    bool ZisHWLogicOutParam() const { return hwLogicOutParam; }
    bool ZisUSBControlParam() const { return usbControlParam; }
    bool ZisLimitParam() const { return limitParam; }
    bool ZisThirdPartyToggle() const { return thirdPartyToggle; }
    bool ZisThirdPartyIncrement() const { return thirdPartyIncrement; }
    // 0 none, 1 boolean, 2 string, 3 number.
    int ZgetThirdPartyType() const { return thirdPartyType; }
    // For strings: 0 read-only, 1 filter type, 2 filter slope, 3 feedback-suppression sensitivity,
    // 4 feedback-suppression type, 5 control ramp type, 6 microphone/line level type.
    int ZgetThirdPartyStringType() const { return thirdPartyStringType; }

protected:
    int miniControlType = miniControlNone;
    bool micPreParam = false;
    bool hwLogicOutParam = false;
    bool usbControlParam = false;
    bool limitParam = false;
    bool thirdPartyToggle = false;
    bool thirdPartyIncrement = false;
    juce::uint8 thirdPartyType = 0;
    juce::uint8 thirdPartyStringType = 0;
};
