#include "dsp/DSPObjectFactoryRows.h"

#include "dsp/compile/ZCompilableIO.h"
#include "dsp/compile/ZCompilableLink.h"
#include "dsp/compile/ZCtlByteStreamIO.h"
#include "dsp/compile/ZCtlByteStreamLink.h"
#include "dsp/compile/ZCtlLogicIO.h"
#include "dsp/compile/ZCtlLogicLink.h"
#include "dsp/compile/ZCtlNumericIO.h"
#include "dsp/compile/ZCtlNumericLink.h"
#include "dsp/compile/ZLocalAudioIO.h"
#include "dsp/compile/ZLocalAudioLink.h"
#include "dsp/compile/ZLocalControlIO.h"
#include "dsp/compile/ZLocalControlLink.h"
#include "dsp/compile/ZLocalLogicIO.h"
#include "dsp/compile/ZLocalLogicLink.h"
#include "dsp/values/ZModulePreset.h"
#include "model/ZObjectFactory.h"

namespace
{
template <typename ObjectClass> void addRow(const char* className)
{
    zaddObjectFactoryRow({{ObjectClass::objectIDValue, ObjectClass::objectIDValue}},
                         {className, zcreateObjectWithoutSource<ObjectClass>, ObjectClass::viewObjectIDValue});
}
} // namespace

void zregisterDSPObjectFactoryRows()
{
    static const bool registered = []
    {
        zaddObjectFactoryRow({{ZModulePreset::objectIDValue, ZModulePreset::objectIDValue}},
                             {"ZModulePreset", zcreateObjectWithoutSource<ZModulePreset>, zNoObjectID});

        // Compilable points and wires: the plain kinds under both of their ids, then the six kinds.
        addRow<ZCompilableIO>("ZCompilableIO");
        zaddObjectFactoryRow({{80003, 80003}}, {"ZCompilableIO", zcreateObjectWithoutSource<ZCompilableIO>, 500150});
        addRow<ZCompilableLink>("ZCompilableLink");
        zaddObjectFactoryRow({{90003, 90003}},
                             {"ZCompilableLink", zcreateObjectWithoutSource<ZCompilableLink>, 500250});
        addRow<ZLocalAudioIO>("ZLocalAudioIO");
        addRow<ZLocalLogicIO>("ZLocalLogicIO");
        addRow<ZLocalControlIO>("ZLocalControlIO");
        addRow<ZCtlLogicIO>("ZCtlLogicIO");
        addRow<ZCtlNumericIO>("ZCtlNumericIO");
        addRow<ZCtlByteStreamIO>("ZCtlByteStreamIO");
        addRow<ZLocalAudioLink>("ZLocalAudioLink");
        addRow<ZLocalLogicLink>("ZLocalLogicLink");
        addRow<ZLocalControlLink>("ZLocalControlLink");
        addRow<ZCtlLogicLink>("ZCtlLogicLink");
        addRow<ZCtlNumericLink>("ZCtlNumericLink");
        addRow<ZCtlByteStreamLink>("ZCtlByteStreamLink");
        return true;
    }();
    juce::ignoreUnused(registered);
}
