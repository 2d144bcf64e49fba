/*
 * Registers the DSP library's classes with the object factory so that objects can be made from
 * their ids. Each row maps a range of object ids to a class name, a creator that makes the object
 * without a source, and a view id. A once-only static guard makes repeat calls do nothing. The
 * compilable component relies on these rows, because it makes its presets through ZcreateObject
 * with ZModulePreset's id.
 */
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
#include "dsp/modules/ZDSP3rdPartyControlList.h"
#include "dsp/modules/ZDSPCompilableComponent.h"
#include "dsp/modules/ZDSPComponentEditingAttributes.h"
#include "dsp/values/ZModulePreset.h"
#include "model/ZObjectFactory.h"

namespace
{
// Registers one class under the single-id range from its objectIDValue to that same id, with the
// class's own view id.
template <typename ObjectClass> void addRow(const char* className)
{
    zaddObjectFactoryRow({{ObjectClass::objectIDValue, ObjectClass::objectIDValue}},
                         {className, zcreateObjectWithoutSource<ObjectClass>, ObjectClass::viewObjectIDValue});
}
} // namespace

void zregisterDSPObjectFactoryRows()
{
    // A function-local static is initialised only once, and the language makes concurrent first
    // callers wait for it. Later calls therefore skip the whole block, and no row is added twice.
    static const bool registered = []
    {
        // Presets get no view id. Without this row, ZcompilableComponent::zmakePreset gets no
        // preset, and preset creation and loading fail.
        zaddObjectFactoryRow({{ZModulePreset::objectIDValue, ZModulePreset::objectIDValue}},
                             {"ZModulePreset", zcreateObjectWithoutSource<ZModulePreset>, zNoObjectID});

        // Compilable points and wires: the plain kinds under both of their ids, then the six kinds.
        addRow<ZCompilableIO>("ZCompilableIO");
        // The same class is added again under a second id, with its view id given directly because
        // the addRow helper only uses the class's own ids.
        zaddObjectFactoryRow({{80003, 80003}}, {"ZCompilableIO", zcreateObjectWithoutSource<ZCompilableIO>, 500150});
        addRow<ZCompilableLink>("ZCompilableLink");
        // As with ZCompilableIO above, the link class gets a second id with an explicit view id.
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

        zaddObjectFactoryRow({{ZDSP3rdPartyControlList::objectIDValue, ZDSP3rdPartyControlList::objectIDValue}},
                             {"ZDSP3rdPartyControlList", zcreateObjectWithoutSource<ZDSP3rdPartyControlList>,
                              zNoObjectID});
        // The editing attributes are made from the id stored in the file, so this row is needed
        // when an EDIT_ATTR child is loaded.
        zaddObjectFactoryRow({{ZDSPComponentEditingAttributes::objectIDValue,
                               ZDSPComponentEditingAttributes::objectIDValue}},
                             {"ZDSPComponentEditingAttributes",
                              zcreateObjectWithoutSource<ZDSPComponentEditingAttributes>, zNoObjectID});
        // The DSP modules the DSP runs (view 500000; the two of 137 and 138 are drawn as cards).
        const ZObjectFactoryRow dspModule{"ZDSPCompilableComponent",
                                          zcreateObjectWithoutSource<ZDSPCompilableComponent>, 500000};
        // Each pair is an inclusive first-to-last range, as the single-id pairs such as {39, 39}
        // show. For example, {5, 36} sends 32 ids to the same creator and view 500000.
        zaddObjectFactoryRow({{1, 2},         {5, 36},       {39, 39},       {41, 42},       {51, 51},
                              {53, 60},       {62, 62},      {65, 66},       {68, 68},       {70, 71},
                              {75, 77},       {79, 79},      {86, 87},       {89, 89},       {92, 97},
                              {99, 100},      {103, 105},    {107, 114},     {120, 120},     {124, 125},
                              {144, 144},     {149, 151},    {157, 157},     {512, 523},     {525, 535},
                              {1001, 1006},   {65498, 65504}, {65516, 65516}, {65518, 65519}, {65528, 65531},
                              {65600, 65603}},
                             dspModule);
        // These two module ids make the same class, but with view id 500002.
        zaddObjectFactoryRow({{137, 138}}, {"ZDSPCompilableComponent",
                                            zcreateObjectWithoutSource<ZDSPCompilableComponent>, 500002});
        return true;
    }();
    // The flag exists only to run the lambda once; this line stops an unused-variable warning.
    juce::ignoreUnused(registered);
}
