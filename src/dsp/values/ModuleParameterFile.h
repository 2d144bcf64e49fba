#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

class ZModulePreset;

// The module parameter file (*.dspxml) and the built-in parameter sets: the common file header of
// type 12, one DSP_PARAMETER element naming the kind and size of the module, holding its current
// values as the PRESET of id 1000, and the footer.

inline constexpr int zmoduleParameterFileType = 12;

// The kind and size of a module, as the DSP_PARAMETER element names them.
struct ZModuleParameterFileSource
{
    juce::String definitionName;
    int numInputs = 0;
    int numOutputs = 0;
    int bandCount = 0;
};

// The step a write failed at, or written.
enum class ZModuleParameterFileStep
{
    written,
    header,
    startTag,
    values,
    endTag,
    footer
};

// Writes the whole file; stops at the first refused write.
ZModuleParameterFileStep zwriteModuleParameterFile(juce::OutputStream& stream, const ZModuleParameterFileSource& source,
                                                   ZModulePreset& currentValues);

enum class ZModuleParameterSetSearch
{
    found,    // a PRESET of id 1000 under an element that matches the module
    mismatch, // the first DSP_PARAMETER that names another kind or size of module
    none      // no element holds a readable PRESET of id 1000
};

// Visits the DSP_PARAMETER children of a parsed file in order: the first that does not match the
// module ends the search; in a matching one, the first PRESET that reads and has id 1000 is handed
// out in found (each preset is made by makePreset).
ZModuleParameterSetSearch zfindModuleParameterSet(const juce::XmlElement& root,
                                                  const ZModuleParameterFileSource& expected,
                                                  const std::function<std::unique_ptr<ZModulePreset>()>& makePreset,
                                                  std::unique_ptr<ZModulePreset>& found);

// The parser's reason for refusing bytes (for the log of a built-in set that does not parse).
juce::String zdescribeXmlParseError(const char* data, int size);
