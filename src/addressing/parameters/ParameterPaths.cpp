/*
 * Builds the two path texts that name a parameter. The main-family path joins a processor-type
 * prefix, the module name and five numbers with "/". The third-family path joins its prefix, the
 * module, the control name and an offset.
 */
#include "addressing/parameters/ParameterPaths.h"

juce::String zbuildQuentaParameterPath(int processorType, const juce::String& moduleName, juce::uint16 moduleId,
                                       juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 param)
{
    const char* prefix = processorType == zprocessorControlLogic ? zcontrolLogicPathPrefix
                         : processorType == zprocessorDataBlock  ? zdataBlockPathPrefix
                                                                 : zdspPathPrefix;
    juce::String path;
    // After the name come at most 27 bytes: a 5-byte prefix, 5 slashes, up to 5 digits of module
    // id and up to 3 for each byte. Reserving 32 lets the appends below fit without regrowth.
    path.preallocateBytes(static_cast<size_t>(moduleName.getNumBytesAsUTF8()) + 32);
    // The casts make every numeric field print as decimal digits.
    path << prefix << moduleName << '/' << static_cast<int>(moduleId) << '/' << static_cast<int>(moduleType) << '/'
         << static_cast<int>(channel) << '/' << static_cast<int>(aux) << '/' << static_cast<int>(param);
    return path;
}

juce::String zbuildVendralParameterPath(const juce::String& module, const juce::String& controlName, juce::uint8 offset)
{
    juce::String path;
    path << zvendralPathPrefix << module << '/' << controlName << '/' << static_cast<int>(offset);
    return path;
}
