#pragma once

#include "dsp/records/ZDSPQuentaLayoutNetlist.h"

// The netlist of the third processor family: the shared layout plus a JSON text of parameter
// entries, which its hash covers instead of the core blocks.
class ZDSPVendralNetlist : public ZDSPQuentaLayoutNetlist
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPVendralNetlist>;

    // Target kinds of a parameter entry: the line "target" names the processor.
    enum TargetKind
    {
        targetFirstDSP = 0,
        targetRouter = 1,
        targetSecondDSP = 2,
    };

    ZDSPVendralNetlist();
    ~ZDSPVendralNetlist() override;

    // The MD5 text of the JSON text's UTF-8 bytes, stored and returned.
    juce::String ZgetHash() override;
    // "DSP_VendralParam.txt": the JSON text and a line "]".
    bool ZwriteParameterDebugFile() override;

    // Appends one JSON entry (",\n" first when the text is not empty); every value is a JSON
    // string with the double quote, the backslash and control characters escaped. A kind other
    // than 0, 1 or 2 writes no "target" line.
    bool zaddParameterEntry(const juce::String& resource, const juce::String& alias, const juce::String& dspString,
                            int targetKind, const juce::String& defaultValue, const juce::String& minimum,
                            const juce::String& maximum);
    const juce::String& zgetParameterJSON() const { return parameterJSON; }

protected:
    const char* zgetClassName() const override { return "ZDSPVendralNetlist"; }
    void zresetFamilyData() override { parameterJSON.clear(); }

private:
    juce::String parameterJSON;
};
