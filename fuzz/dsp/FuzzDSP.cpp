// The DSP library's readers of outside bytes. The first byte chooses the reader; each reader
// takes what it needs of the next bytes as its settings and the rest as the data it reads.
//
// Compilable modules are read through the object factory as a project file reads them, with their
// PRESET, DSP_V and EDIT_ATTR children; a module parameter file (*.dspxml) is imported into a module
// of the DSP tests' fixed test definition. The concrete module kinds come with later work; the DSP
// tests' module kind and the model tests' points take their place.
#include "CompilableTestSupport.h"
#include "ConnectivityTestSupport.h"

#include "foundation/files/XmlParsing.h"
#include "support/ZFuzzInput.h"

namespace
{
enum Reader
{
    compilableModuleElement,
    moduleParameterFile,
    readerCount
};

bool isTestModuleID(int objectID)
{
    return objectID == CompilableTestIDs::module || objectID == CompilableTestIDs::definedModule ||
           objectID == CompilableTestIDs::noPresetModule || objectID == CompilableTestIDs::goldenModule ||
           objectID == CompilableTestIDs::withoutDefinition;
}

// Read, write, clone and check for loops, as a schematic does with a module it read.
void readModule(const juce::XmlElement& element)
{
    const int objectID = ZgetXMLObjectID(element);
    auto module = zmakeTestModule(isTestModuleID(objectID) ? objectID : CompilableTestIDs::module);
    if (module == nullptr || !module->ZloadXML(element))
        return;
    juce::MemoryOutputStream out;
    module->ZsaveXML(out, true, nullptr, nullptr);
    auto clone = zmakeTestModule(CompilableTestIDs::module);
    if (clone != nullptr)
        module->ZobjectClone(clone.get(), 0);
    module->ZcheckNoFeedbackPath(module.get());
    module->zreGenerateCurrentValueList(false, false, 0, 0);
}

// The parameter file's content as the file import reads it after its header check; the file path
// itself (size limit, header) on a copy written to the data folder.
void importParameterFile(const ZFuzzInput& input, const juce::XmlElement* root)
{
    auto module = zmakeBuiltTestModule(2, 0, 0);
    if (module == nullptr)
        return;
    juce::String message;
    if (root != nullptr)
        module->ZimportCurrentValueFromElement(*root, message);
    module->ZimportCurrentValueFromFile(input.zwriteFile("fuzz.dspxml"), message);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    zregisterCompilableTestRows();
    // Parsed from a copy: files and resources arrive in buffers of their own, aligned, never at the
    // odd address after the reader byte.
    const auto copy = input.zasBlock();
    const auto element = zparseXmlBytes(copy.getData(), copy.getSize(), "the fuzz input");
    switch (input.reader)
    {
    case compilableModuleElement:
        if (element != nullptr)
            readModule(*element);
        break;
    case moduleParameterFile:
        importParameterFile(input, element.get());
        break;
    default:
        break;
    }
    return 0;
}
