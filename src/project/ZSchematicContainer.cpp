/*
 * Holds a DSP schematic: ordinary module children plus up to four system modules that sit apart in
 * systemModules, one per role, outside the child list. It loads from a built-in resource, a memory
 * buffer or a file, each time finding the schematic element and passing it to ZloadXML, and it
 * saves the attributes, the children and the system groups. The resource figures (MIPS and memory
 * use per core) are recomputed by zcalculateResourceUsage only while resourcesChanged is set.
 * Adding, removing or resizing modules and changing the header all set that flag. For DSP types 1
 * and 2 it places, replaces and numbers physical card modules by slot, and preset and third-party
 * operations fan out over the system modules first and then the children.
 */
#include "project/ZSchematicContainer.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/ZDSPModuleServices.h"
#include "dsp/ZOstrelIOModuleServices.h"
#include "dsp/ZPhysicalCardModuleServices.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/resources/ZNamedResource.h"
#include "foundation/settings/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "model/ModelXmlWriting.h"
#include "model/ZCardConnectivityComponent.h"
#include "model/ZIO.h"
#include "model/ZModuleConnectivityComponent.h"
#include "project/DataFolderFileWriting.h"
#include "project/SchematicXmlNames.h"

namespace
{
constexpr int schematicEditorID = 220001;
constexpr int samplingRateProperty = 43;
constexpr int firstCoreMIPSProperty = 44;
constexpr int phantomProperty = 210;
constexpr int ioModuleObjectID = 3;

// Indexed by role: the XML tag of each system group, used both to recognise groups when loading
// and to wrap them when saving.
const char* const groupTags[ZSchematicContainer::roleCount] = {ZSchematicXml::CPU_COMP, ZSchematicXml::HW_COMP,
                                                               ZSchematicXml::SYS_COMP, ZSchematicXml::SYS_COMP_CORE2};
// Also indexed by role; logged when a group's module cannot be built or loaded.
const char* const groupLoadFailures[ZSchematicContainer::roleCount] = {
    "ZSchematicContainer::ZloadXML: Error loading in cpu module.",
    "ZSchematicContainer::ZloadXML: Error loading in hardward module.",
    "ZSchematicContainer::ZloadXML: Error loading in system module.",
    "ZSchematicContainer::ZloadXML: Error loading in system module core2."};
// The order in which the schematic writes, copies and clears its system modules.
constexpr ZSchematicContainer::SystemRole writeOrder[] = {
    ZSchematicContainer::cpuRole, ZSchematicContainer::hardwareRole, ZSchematicContainer::systemRole,
    ZSchematicContainer::systemCore2Role};
// The order in which the operations over all modules visit them.
constexpr ZSchematicContainer::SystemRole visitOrder[] = {
    ZSchematicContainer::hardwareRole, ZSchematicContainer::systemRole, ZSchematicContainer::systemCore2Role,
    ZSchematicContainer::cpuRole};

// Null for any object that does not offer the DSP module services; callers use this as their test
// for being a module.
ZDSPModuleServices* asModule(ZBaseObject* object)
{
    return dynamic_cast<ZDSPModuleServices*>(object);
}

ZPhysicalCardModuleServices* asCard(ZBaseObject* object)
{
    return dynamic_cast<ZPhysicalCardModuleServices*>(object);
}

void logError(const juce::String& text)
{
    zwriteSystemLog(ZLOG_ERROR, text);
}

// Codes 0 to 2 name a rate; any other code gives an empty string instead of reading past the
// table.
juce::String rateName(int code)
{
    return code >= 0 && code < 3 ? juce::String(ZSchematicXml::samplingRateNames[code]) : juce::String();
}

// The first three blank-separated decimal figures of a list attribute.
juce::StringArray figureTokens(const juce::String& text)
{
    // Splits on blanks, tabs and line ends and drops empty tokens, so repeated blanks do not
    // produce empty figures; callers cap the count at maxFigureCores.
    juce::StringArray tokens;
    tokens.addTokens(text, " \t\r\n", "");
    tokens.removeEmptyStrings();
    return tokens;
}

// A card module's estimated height, used for placing.
int estimatedHeight(ZSizableComponent& sizable, ZPhysicalCardModuleServices& card)
{
    // Rounds points × 10 + 54 down to a multiple of 10 and keeps whichever is larger, that or the
    // actual height. For example 8 points give 134, which rounds down to 130.
    return juce::jmax(sizable.ZgetHeight(), (card.ZgetPointsPerCard() * 10 + 54) / 10 * 10);
}

// The output card that goes with an input card of a network slot or the serial card; 0 for none.
int pairedOutputCard(int definitionID)
{
    // Four input definitions map to their output partner; any other id gives 0.
    switch (definitionID)
    {
    case 65525:
        return 65524;
    case 65511:
        return 65510;
    case 65509:
        return 65508;
    case 65507:
        return 65506;
    default:
        return 0;
    }
}

bool isInputCardDefinition(int definitionID)
{
    switch (definitionID)
    {
    case 65507:
    case 65509:
    case 65511:
    case 65513:
    case 65515:
    case 65521:
    case 65523:
    case 65525:
    case 65527:
        return true;
    default:
        return false;
    }
}

bool isSchematicSlot(int slot)
{
    // Slots 0 to 24 and 31 to 34 are valid; 25 to 30 are not.
    return (slot >= 0 && slot <= 24) || (slot >= 31 && slot <= 34);
}
} // namespace

ZSchematicContainer::ZSchematicContainer() : elementTag(ZSchematicXml::SCHEMATIC)
{
    // Ordinary children load from COMPONENT elements; ZloadXML reads the system groups separately.
    acceptedChildTags.add(ZProjectXml::COMPONENT);
    growsWithContents = true;
    drawingPage = true;
}

ZSchematicContainer::~ZSchematicContainer()
{
    // The system modules are released first, in this order, and only then the ordinary children.
    for (auto role : {hardwareRole, systemRole, systemCore2Role, cpuRole})
        systemModules[role].reset();
    zdeleteAllChildren();
}

bool ZSchematicContainer::zacceptsChild(const ZBaseObject& object) const
{
    return ZDocumentContainer::zacceptsChild(object);
}

// ---- children ----

juce::uint16 ZSchematicContainer::znextOwnCompID()
{
    // Above every id seen so far, skipping the system modules' ids and ids in use; past the top,
    // the lowest free id from 5 on.
    for (int id = highestChildCompID + 1; id < 0xFFFF; ++id)
        if (ZBaseContainer::ZgetChild(static_cast<juce::uint16>(id)) == nullptr)
            return static_cast<juce::uint16>(id);
    // Second pass, starting just above the system-module ids. It returns 0 when every id up to
    // 0xFFFE is taken, and ZaddChild then sets that 0 as the id unchanged.
    for (int id = systemCore2ModuleID + 1; id < 0xFFFF; ++id)
        if (ZBaseContainer::ZgetChild(static_cast<juce::uint16>(id)) == nullptr)
            return static_cast<juce::uint16>(id);
    return 0;
}

void ZSchematicContainer::ZaddChild(ZBaseObject* child)
{
    if (child == nullptr)
        return;
    auto* module = asModule(child);
    if (module != nullptr)
        module->ZsetDSPType(dspType);
    // A child without an id gets a new one, while a child with an id keeps it. Either way
    // highestChildCompID rises to cover it, so later ids are issued above it.
    if (child->ZgetCompID() == 0)
        child->ZsetCompID(znextOwnCompID());
    highestChildCompID = juce::jmax(highestChildCompID, child->ZgetCompID());

    ZDocumentContainer::ZaddChild(child);
    ZfitContainerSize();

    if (module != nullptr)
    {
        // Checked first so that a module added twice is not registered as a listener twice.
        if (!module->ZhasModuleListener(this))
            module->ZaddModuleListener(this);
        // A compilable module has its need calculated at once, with the current capacities and
        // rate.
        if (module->ZisCompilableDSPModule())
            zcalculateModuleResource(*module);
    }
    // Marks the totals stale, so zcalculateResourceUsage sums again on its next call.
    resourcesChanged = true;
}

void ZSchematicContainer::ZremoveChild(ZBaseObject* child)
{
    if (child == nullptr)
        return;
    auto* module = asModule(child);
    if (module != nullptr)
    {
        // The module takes its entries out of the third-party control list before it leaves.
        module->ZremoveFromThirdPartyControlList(-1);
        // Before the removal: a child the undo record does not keep is gone after it.
        module->ZremoveModuleListener(this);
    }
    ZDocumentContainer::ZremoveChild(child);
    ZfitContainerSize();
    resourcesChanged = true;
}

ZBaseObject* ZSchematicContainer::ZgetChild(juce::uint16 compID)
{
    // Ordinary children are searched first, so a child holding a system module's id hides that
    // module here.
    if (auto* child = ZBaseContainer::ZgetChild(compID))
        return child;
    switch (compID)
    {
    case cpuModuleID:
        return systemModules[cpuRole].get();
    case hardwareModuleID:
        return systemModules[hardwareRole].get();
    case systemModuleID:
        return systemModules[systemRole].get();
    case systemCore2ModuleID:
        return systemModules[systemCore2Role].get();
    default:
        return nullptr;
    }
}

const juce::String& ZSchematicContainer::ZgetChildName(juce::uint16 compID)
{
    // Static so that the returned reference outlives the call when there is no name.
    static const juce::String empty;
    if (ZBaseContainer::ZgetChild(compID) != nullptr)
        return ZBaseContainer::ZgetChildName(compID);
    // Reached only for ids that are not ordinary children; only a system module that is compilable
    // and named gives a name.
    auto* object = ZgetChild(compID);
    auto* module = asModule(object);
    if (module != nullptr && module->ZisCompilableDSPModule())
        if (auto* named = dynamic_cast<ZNamedComponent*>(object))
            return named->ZgetName();
    return empty;
}

ZBaseObject* ZSchematicContainer::ZcreateSchematicEditor(ZBaseObject* parentObject)
{
    return ZBaseObject::ZcreateObject(schematicEditorID, parentObject, ZObjectSource(this));
}

ZBaseObject* ZSchematicContainer::ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child)
{
    // Every child of this schematic gets the same schematic editor over the whole container; a
    // pointer that is not among the children is logged and gives null.
    int index = 0;
    while (auto* candidate = ZgetNextChild(index))
        if (candidate == child)
            return ZcreateSchematicEditor(parentObject);
    logError("ZSchematicContainer->ZcreateObjectEditorForChild: Child not found!");
    return nullptr;
}

void ZSchematicContainer::zgiveCardsSystemModules()
{
    // Cards are given the hardware, system and cpu modules, but not the core-2 module. This runs
    // after loads and copies so that cards point at this schematic's current system modules.
    auto* hardware = asModule(systemModules[hardwareRole].get());
    auto* system = asModule(systemModules[systemRole].get());
    auto* cpu = asModule(systemModules[cpuRole].get());
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* card = asCard(child))
            card->ZsetSystemModules(hardware, system, cpu);
}

bool ZSchematicContainer::ZcopyChildrenToContainer(ZBaseContainer* target)
{
    const bool copied = ZDocumentContainer::ZcopyChildrenToContainer(target);
    // The rest applies only when the target is another schematic; for any other target the base
    // result is all there is.
    auto* schematic = dynamic_cast<ZSchematicContainer*>(target);
    if (schematic == nullptr)
        return copied;
    schematic->dspType = dspType;
    for (auto role : {hardwareRole, systemRole, systemCore2Role, cpuRole})
    {
        auto* module = systemModules[role].get();
        if (module == nullptr)
            continue;
        // The copy is created with the original's object id, parented to the target and filled by
        // ZobjectClone with option 1. If creation fails, the target's module for that role stays
        // as it was.
        std::unique_ptr<ZBaseObject> copy(ZBaseObject::ZcreateObject(module->ZgetObjectID(), schematic));
        if (copy == nullptr)
            continue;
        module->ZobjectClone(copy.get(), 1);
        // The assignment replaces, and destroys, any module the target already held in that role.
        schematic->systemModules[role] = std::move(copy);
    }
    // The target's cards must point at its own copies, not at this schematic's modules.
    schematic->zgiveCardsSystemModules();
    return copied;
}

// ---- loading ----

bool ZSchematicContainer::ZloadContainerXMLFromResource(const juce::String& name)
{
    // Built-in schematics are stored as "<name>.xml"; the name a definition gives may omit it.
    int size = 0;
    // The resource lookup sets size; if the plain name finds nothing, the name with "_xml"
    // appended is tried.
    const char* data = zgetNamedResource(name.toRawUTF8(), size);
    if (data == nullptr)
        data = zgetNamedResource((name + "_xml").toRawUTF8(), size);
    const juce::String caller = "ZSchematicContainer->ZloadContainerXMLFromResource";
    // A missing resource skips parsing altogether, and the log says which of the two failures
    // happened.
    auto document = data != nullptr ? zparseXmlBytes(data, static_cast<size_t>(size), caller) : nullptr;
    if (document == nullptr)
    {
        logError(caller + ": Cannot Parse XML from resource:" + name + " *** Error : " +
                 (data == nullptr ? juce::String("resource not found") : juce::String("not well-formed XML")));
        return false;
    }
    // The schematic element is looked for among the parsed root's direct children; a document of
    // any other shape fails.
    auto* element = document->getChildByName(elementTag);
    if (element == nullptr)
    {
        logError(caller + ": Node NOT found:");
        return false;
    }
    return ZloadXML(*element);
}

bool ZSchematicContainer::ZloadContainerXMLFromDataBuffer(const juce::MemoryBlock& data)
{
    const juce::String caller = "ZSchematicContainer->ZloadContainerXMLFromDataBuffer";
    // An empty block is refused before any parsing.
    if (data.getSize() == 0)
    {
        logError(caller + ": No data.");
        return false;
    }
    auto document = zparseXmlBytes(data.getData(), data.getSize(), caller);
    if (document == nullptr)
    {
        logError(caller + ": Cannot Parse XML from buffer. Buffer size:" + juce::String(data.getSize()) +
                 " *** Error : not well-formed XML");
        return false;
    }
    auto* element = document->getChildByName(elementTag);
    if (element == nullptr)
    {
        logError(caller + ": Node NOT found:");
        return false;
    }
    return ZloadXML(*element);
}

bool ZSchematicContainer::zloadSystemGroup(const juce::XmlElement& group, SystemRole role)
{
    for (auto* item : group.getChildWithTagNameIterator(ZProjectXml::COMPONENT))
    {
        // The first COMPONENT in a group creates the module; any further COMPONENT in the same
        // group loads into that same module again.
        if (systemModules[role] == nullptr)
        {
            // A missing DEF_ID falls back to noCardDefinitionID.
            const int definitionID = item->getIntAttribute(ZSchematicXml::DEF_ID.name, noCardDefinitionID);
            std::unique_ptr<ZBaseObject> module(ZBaseObject::ZcreateObject(definitionID, this));
            // Only compilable DSP modules may stand in a system group; a file cannot plant anything else.
            auto* services = asModule(module.get());
            if (services == nullptr || !services->ZisCompilableDSPModule())
            {
                logError(groupLoadFailures[role]);
                return false;
            }
            services->ZsetDSPType(dspType);
            // A system module's id is its role + 1.
            module->ZsetCompID(static_cast<juce::uint16>(role + 1));
            systemModules[role] = std::move(module);
        }
        if (!systemModules[role]->ZloadXML(*item))
        {
            logError(groupLoadFailures[role]);
            return false;
        }
    }
    return true;
}

bool ZSchematicContainer::ZloadXML(const juce::XmlElement& element)
{
    // The base reads attributes and ordinary children first; if it fails, the system groups are
    // never reached.
    if (!ZDocumentContainer::ZloadXML(element))
        return false;
    for (auto* child : element.getChildIterator())
    {
        // Each child element is compared against all four group tags. A group that fails stops the
        // whole load with false, and modules loaded up to then stay in place.
        for (int role = 0; role < roleCount; ++role)
            if (child->hasTagName(groupTags[role]) && !zloadSystemGroup(*child, static_cast<SystemRole>(role)))
                return false;
        // Runs after each child element, so cards always see the system modules loaded up to that
        // point.
        zgiveCardsSystemModules();
    }
    return true;
}

bool ZSchematicContainer::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZDocumentContainer::ZloadXMLAttribute(element))
        return false;
    dspType = element.getIntAttribute(ZSchematicXml::DSP_TYPE.name, 0);
    // Defaults are DSP type 0, one core and rate code 0.
    numCores = element.getIntAttribute(ZSchematicXml::NUM_DSP_CORE.name, 1);
    samplingRate = element.getIntAttribute(ZSchematicXml::SAMPLING_RATE.name, 0);
    const auto mips = figureTokens(element.getStringAttribute(ZSchematicXml::MIPS.name));
    // At most maxFigureCores figures are read; cores beyond the tokens given keep their previous
    // figures.
    for (int core = 0; core < juce::jmin(maxFigureCores, mips.size()); ++core)
        mipsUse[core] = mips[core].getDoubleValue();
    for (int kind = 0; kind < memoryKindCount; ++kind)
    {
        // Each memory kind has its own list attribute, read the same way into
        // memoryUse[core][kind].
        const auto figures = figureTokens(element.getStringAttribute(ZSchematicXml::memoryAttributes[kind]->name));
        for (int core = 0; core < juce::jmin(maxFigureCores, figures.size()); ++core)
            memoryUse[core][kind] = figures[core].getDoubleValue();
    }
    // -1 when absent; a negative value later keeps the phantom figure from being saved or shown.
    phantomUse = element.getDoubleAttribute(ZSchematicXml::Phatom.name, -1.0);
    audioIOBuffers = element.getIntAttribute(ZSchematicXml::AUDIO_IO_BUFFER.name, 0);
    logicIOBuffers = element.getIntAttribute(ZSchematicXml::LOGIC_IO_BUFFER.name, 0);
    return true;
}

// ---- writing ----

bool ZSchematicContainer::zwriteFigureList(juce::OutputStream& stream, const ZXmlAttribute& attribute, int memoryKind)
{
    juce::String list;
    // numCores is clamped to 0 through maxFigureCores. For example 2 cores give two figures
    // separated by one blank, and 0 cores give an empty attribute.
    const int cores = juce::jlimit(0, maxFigureCores, numCores);
    for (int core = 0; core < cores; ++core)
    {
        if (core > 0)
            list << " ";
        // A negative memoryKind selects the MIPS figures.
        list << zformatXMLReal(memoryKind < 0 ? mipsUse[core] : memoryUse[core][memoryKind]);
    }
    return zwriteXMLAttribute(stream, attribute, list);
}

bool ZSchematicContainer::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZDocumentContainer::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // Brings the figures up to date (only while resourcesChanged is set) before they are written.
    zcalculateResourceUsage();
    if (!zwriteXMLIntAttribute(stream, ZSchematicXml::DSP_TYPE, dspType) ||
        !zwriteXMLIntAttribute(stream, ZSchematicXml::NUM_DSP_CORE, numCores) ||
        !zwriteXMLIntAttribute(stream, ZSchematicXml::SAMPLING_RATE, samplingRate) ||
        !zwriteFigureList(stream, ZSchematicXml::MIPS, -1))
        return false;
    for (int kind = 0; kind < memoryKindCount; ++kind)
        if (!zwriteFigureList(stream, *ZSchematicXml::memoryAttributes[kind], kind))
            return false;
    if (!zwriteXMLIntAttribute(stream, ZSchematicXml::AUDIO_IO_BUFFER, audioIOBuffers) ||
        !zwriteXMLIntAttribute(stream, ZSchematicXml::LOGIC_IO_BUFFER, logicIOBuffers))
        return false;
    // Written only when a phantom figure was read or set, that is, when it is not negative.
    if (phantomUse >= 0.0 && !zwriteXMLAttribute(stream, ZSchematicXml::Phatom, zformatXMLReal(phantomUse)))
        return false;
    // FILE_HASH is written as fileHashWidth blanks.
    return zwriteXMLAttribute(stream, ZSchematicXml::MODEL, ZSchematicXml::modelValue) &&
           zwriteXMLAttribute(stream, ZSchematicXml::FILE_HASH,
                              juce::String::repeatedString(" ", ZSchematicXml::fileHashWidth));
}

bool ZSchematicContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // The base continues after this opening fragment. The system groups follow in writeOrder, with
    // absent roles skipped and each group wrapped in its own tag.
    if (!zwriteXMLText(stream, "\n<" + elementTag) ||
        !ZDocumentContainer::ZsaveXML(stream, withDependents, context1, context2))
        return false;
    for (auto role : writeOrder)
    {
        auto* module = systemModules[role].get();
        if (module == nullptr)
            continue;
        if (!zwriteXMLText(stream, juce::String("\n<") + groupTags[role] + ">") ||
            !module->ZsaveXML(stream, withDependents, context1, context2) ||
            !zwriteXMLText(stream, juce::String("\n</") + groupTags[role] + ">"))
            return false;
    }
    return zwriteXMLText(stream, "\n</" + elementTag + ">");
}

bool ZSchematicContainer::ZsaveSchematicXML(const juce::File& target)
{
    const juce::String caller = "ZSchematicContainer::ZsaveSchematicXML: ";
    const juce::String dataFolder = zgetSystemSettings().dataFolder;
    // The temp file always lies in the data folder, whatever folder target is in.
    const juce::File temp(dataFolder + "/temp_" + ZSchematicXml::schematicFileName);
    const auto result =
        dataFolder.isEmpty() || temp.isDirectory()
            ? ZFileWriteResult::cannotCreate
            : zwriteFileThroughTemp(temp, target, true,
                                    [&](juce::OutputStream& stream)
                                    {
                                        if (!zwriteXMLFileHeader(stream, ZSchematicXml::schematicFileType))
                                        {
                                            logError(caller + "Error writing header");
                                            return false;
                                        }
                                        if (!ZsaveXML(stream, true, nullptr, nullptr))
                                        {
                                            logError(caller + "Error writing schematic XML");
                                            return false;
                                        }
                                        if (!zwriteXMLFileFooter(stream))
                                        {
                                            logError(caller + "Error writing footer");
                                            return false;
                                        }
                                        return true;
                                    });
    switch (result)
    {
    case ZFileWriteResult::written:
        // On success every changed mark is cleared, down through the system modules as well.
        ZmarkChangedDown(false);
        return true;
    case ZFileWriteResult::cannotCreate:
        logError(caller + "Error creating temp file");
        return false;
    case ZFileWriteResult::replaceFailed:
        logError(caller + "Error copying temp file");
        return false;
    case ZFileWriteResult::writeFailed:
        // The body has already logged which part of the write failed.
        break;
    }
    return false;
}

bool ZSchematicContainer::ZloadSchematicXML(const juce::File& file)
{
    // A default File, or a path that is not an existing file, is refused before parsing.
    if (file == juce::File() || !file.existsAsFile())
    {
        logError("ZSchematicContainer::ZloadSchematicXML: Schematic file does not exists!");
        return false;
    }
    auto document = zparseXmlFile(file, "ZSchematicContainer::ZloadSchematicXML");
    // A parse failure and a missing schematic element produce the same log line.
    auto* element = document != nullptr ? document->getChildByName(elementTag) : nullptr;
    if (element == nullptr)
    {
        logError("ZSchematicContainer::ZloadSchematicXML: Schematic Node not found, Invalid XML file!");
        return false;
    }
    return ZloadXML(*element);
}

// ---- properties and flags ----

bool ZSchematicContainer::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZDocumentContainer::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // Read-only unless both permissions are granted and the schematic is editable.
    const bool readOnly = !permissionA || !permissionB || !ZisEditable();
    zcalculateResourceUsage();
    // A core's figures fill rows from firstRow in steps of 2: MIPS in firstRow and memory kind k
    // in firstRow + 2(k + 1). Core 0 starts at row 44 and the second column at row 45.
    auto showCore = [&](int core, int firstRow)
    {
        table.ZsetProperty(firstRow, readOnly, mipsUse[core]);
        for (int kind = 0; kind < memoryKindCount; ++kind)
            table.ZsetProperty(firstRow + 2 * (kind + 1), readOnly, memoryUse[core][kind]);
    };
    if (numCores != 0)
        showCore(0, firstCoreMIPSProperty);
    // The second column shows the last core that has figures: with 2 cores it shows core 1, and
    // with more cores than maxFigureCores it shows core maxFigureCores - 1.
    if (numCores >= 2)
        showCore(juce::jmin(numCores, maxFigureCores) - 1, firstCoreMIPSProperty + 1);
    if (phantomUse >= 0.0)
        table.ZsetProperty(phantomProperty, readOnly, phantomUse);
    if (!allowedSamplingRates.isEmpty())
    {
        juce::StringArray texts;
        juce::Array<int> values;
        // Stored rate codes are 0-based and the property's values are code + 1; ZsetObjectProperty
        // subtracts the 1 again.
        for (int code : allowedSamplingRates)
        {
            texts.add(rateName(code));
            values.add(code + 1);
        }
        table.ZgetProperty(samplingRateProperty).ZkeepCommonChoices(texts, values);
        table.ZsetProperty(samplingRateProperty, readOnly, samplingRate + 1);
    }
    // For DSP types 1 and 2, a parent device that carries cards adds its own card rows.
    if (dspType == 1 || dspType == 2)
        if (auto* device = dynamic_cast<ZCardConnectivityComponent*>(ZgetParent()))
            device->ZgetCardObjectProperties(table, permissionA, permissionB);
    return true;
}

bool ZSchematicContainer::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // Base properties come first; a number the base takes never reaches the rate or card handling.
    if (ZDocumentContainer::ZsetObjectProperty(propertyNumber, table))
        return true;
    bool taken = false;
    if (propertyNumber == samplingRateProperty)
    {
        const int value = static_cast<int>(table.ZgetProperty(propertyNumber).ZgetValue());
        // Choosing the current rate again changes nothing and reports false.
        if (value == samplingRate + 1)
            return false;
        samplingRate = value - 1;
        resourcesChanged = true;
        // The modules' needs depend on the rate: each is recalculated, not only the sums.
        juce::uint64 mips = 0, memory[memoryKindCount] = {};
        // The out totals are thrown away; the call is made for the per-module recalculation and
        // the refreshed figures.
        zcalculateResourceUsage(true, audioIOBuffers, logicIOBuffers, mips, memory);
        taken = true;
    }
    else if (dspType == 1 || dspType == 2)
    {
        if (auto* device = dynamic_cast<ZCardConnectivityComponent*>(ZgetParent()))
            taken = device->ZsetCardObjectProperty(propertyNumber, table);
    }
    // Only a property that was taken marks the schematic changed.
    if (taken)
        ZmarkChanged(true);
    return taken;
}

bool ZSchematicContainer::ZmarkChangedDown(bool changedState)
{
    const bool result = ZDocumentContainer::ZmarkChangedDown(changedState);
    // The system modules are not children, so the base does not reach them; each one is marked
    // separately.
    for (auto role : {hardwareRole, cpuRole, systemRole, systemCore2Role})
        if (auto* component = dynamic_cast<ZComponent*>(systemModules[role].get()))
            component->ZmarkChangedDown(changedState);
    return result;
}

void ZSchematicContainer::ZmoduleDimensionChangedHandler(ZDSPModuleServices& module)
{
    // Listener callback from a module whose size changed: its own need is recalculated if it is
    // compilable, and the totals are marked stale.
    if (module.ZisCompilableDSPModule())
        zcalculateModuleResource(module);
    resourcesChanged = true;
}

// ---- header setters ----

void ZSchematicContainer::ZsetDSPResourceCapacity(juce::uint32 newMipsCapacity,
                                                  const juce::uint32 (&newMemoryCapacities)[memoryKindCount],
                                                  int newMaxAudioIO, int newMaxNetworkIO,
                                                  const juce::Array<int>& samplingRates)
{
    mipsCapacity = newMipsCapacity;
    std::copy(std::begin(newMemoryCapacities), std::end(newMemoryCapacities), memoryCapacities);
    maxAudioIO = newMaxAudioIO;
    maxNetworkIO = newMaxNetworkIO;
    allowedSamplingRates = samplingRates;
    // A rate that is not in the new allowed list falls back to the first allowed one; an empty
    // list keeps the current rate.
    if (!allowedSamplingRates.isEmpty() && !allowedSamplingRates.contains(samplingRate))
        samplingRate = allowedSamplingRates.getFirst();
    // New capacities (and perhaps a new rate): every module's need is recalculated with them.
    resourcesChanged = true;
    juce::uint64 mips = 0, memory[memoryKindCount] = {};
    // Buffer counts of 0 and 0 make zgetIOReserve reserve room for maxAudioIO + maxNetworkIO audio
    // buffers; the totals themselves are thrown away.
    zcalculateResourceUsage(true, 0, 0, mips, memory);
}

void ZSchematicContainer::ZsetDSPTypeAndCoreCount(int newDSPType, int cores)
{
    dspType = newDSPType;
    numCores = cores;
    // System modules and children alike take the new type; numCores is only stored here, for later
    // figure calculations.
    for (auto& module : systemModules)
        if (auto* services = asModule(module.get()))
            services->ZsetDSPType(dspType);
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* module = asModule(child))
            module->ZsetDSPType(dspType);
}

void ZSchematicContainer::ZsetSystemComponentChannels(juce::uint16 hardwareChannels, juce::uint16 systemChannels,
                                                      juce::uint16 cpuChannels, juce::uint16 micPreChannels,
                                                      juce::uint16 logicOutChannels)
{
    auto apply = [](ZBaseObject* object, int channels)
    {
        if (auto* module = asModule(object))
        {
            module->ZsetChannelCount(channels);
            module->ZrebuildPointsFromDefinition();
        }
    };
    apply(systemModules[hardwareRole].get(), hardwareChannels);
    apply(systemModules[systemRole].get(), systemChannels);
    // The core-2 module takes the same channel count as the system module.
    apply(systemModules[systemCore2Role].get(), systemChannels);
    apply(systemModules[cpuRole].get(), cpuChannels);
    // Only the hardware module takes the mic preamp and logic output limits.
    if (auto* hardware = asModule(systemModules[hardwareRole].get()))
        hardware->ZsetHardwareChannelLimits(micPreChannels, logicOutChannels);
}

int ZSchematicContainer::ZgetIOKindInputs(int ioKind) const
{
    // Out-of-range kinds read as 0.
    return ioKind >= 0 && ioKind < ioKindCount ? ioKindInputs[ioKind] : 0;
}

int ZSchematicContainer::ZgetIOKindOutputs(int ioKind) const
{
    return ioKind >= 0 && ioKind < ioKindCount ? ioKindOutputs[ioKind] : 0;
}

void ZSchematicContainer::ZsetIOKindChannelCounts(int ioKind, int inputs, int outputs)
{
    // Out-of-range kinds are ignored without storing anything.
    if (ioKind < 0 || ioKind >= ioKindCount)
        return;
    ioKindInputs[ioKind] = inputs;
    ioKindOutputs[ioKind] = outputs;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        auto* ioModule = dynamic_cast<ZOstrelIOModuleServices*>(child);
        if (ioModule == nullptr || ioModule->ZgetIOKind() != ioKind)
            continue;
        auto* module = asModule(child);
        auto* definition = module != nullptr ? module->ZgetDSPModuleDefinition() : nullptr;
        // Signal-source modules of this kind take the input count; every other module of the kind,
        // including one without a definition, takes the output count.
        if (definition != nullptr && definition->ZisSignalSource())
            ioModule->ZsetInputCount(inputs);
        else
            ioModule->ZsetOutputCount(outputs);
        if (auto* component = dynamic_cast<ZComponent*>(child))
            component->ztriggerChangeUpdate();
    }
}

void ZSchematicContainer::ZsetIOModulePointLabel(int ioKind, int direction, int index, const juce::String& label)
{
    // Only DSP type 0 is handled; other types are logged and nothing is labelled.
    if (dspType != 0)
    {
        logError("ZSchematicContainer::ZsetIOModulePointLabel: Invalid Schematic type");
        return;
    }
    int childIndex = 0;
    while (auto* child = ZgetNextChild(childIndex))
    {
        auto* ioModule = dynamic_cast<ZOstrelIOModuleServices*>(child);
        auto* module = asModule(child);
        auto* connectivity = dynamic_cast<ZConnectivityComponent*>(child);
        if (ioModule == nullptr || module == nullptr || connectivity == nullptr || ioModule->ZgetIOKind() != ioKind)
            continue;
        auto* definition = module->ZgetDSPModuleDefinition();
        const bool source = definition != nullptr && definition->ZisSignalSource();
        // Direction 0 labels an output point of a signal source; any other direction labels an
        // input point of a non-source module.
        if ((direction == 0) != source)
            continue;
        const int count = direction == 0 ? connectivity->ZgetNumOutputPoints() : connectivity->ZgetNumInputPoints();
        auto* point = index >= 0 && index < count ? (direction == 0 ? connectivity->ZgetOutputPoint(index)
                                                                    : connectivity->ZgetInputPoint(index))
                                                  : nullptr;
        if (point != nullptr)
        {
            point->ZsetUserLabel(label);
            connectivity->ztriggerChangeUpdate();
        }
        // Returns after the first module that fits the kind and direction, even when index was
        // outside its range and nothing was labelled.
        return;
    }
}

void ZSchematicContainer::ZsetIOBufferCounts(int audio, int logic)
{
    audioIOBuffers = audio;
    logicIOBuffers = logic;
}

// ---- checks and queries ----

void ZSchematicContainer::ZgetSystemComponents(ZBaseObject*& system, ZBaseObject*& systemCore2) const
{
    system = systemModules[systemRole].get();
    systemCore2 = systemModules[systemCore2Role].get();
}

void ZSchematicContainer::ZgetLayoutComponents(ZBaseObject*& ioModule, ZBaseObject*& hardware, ZBaseObject*& system,
                                               ZBaseObject*& cpu, juce::String& panelName)
{
    ioModule = nullptr;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (dynamic_cast<ZOstrelIOModuleServices*>(child) != nullptr && child->ZgetObjectID() == ioModuleObjectID)
        {
            ioModule = child;
            break;
        }
    hardware = systemModules[hardwareRole].get();
    system = systemModules[systemRole].get();
    cpu = systemModules[cpuRole].get();
    panelName = hardwarePanelName;
}

bool ZSchematicContainer::ZhasModuleCount(int objectID, int minimum)
{
    int count = 0;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (asModule(child) != nullptr && child->ZgetObjectID() == objectID)
            ++count;
    // Counts only module children with that object id; a minimum of 0 is always met.
    return count >= minimum;
}

bool ZSchematicContainer::ZfindModuleOfDefinitions(const juce::Array<int>& definitionIDs, juce::String& name)
{
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        auto* module = asModule(child);
        auto* component = dynamic_cast<ZComponent*>(child);
        if (module == nullptr || component == nullptr || component->ZgetDefinition() == nullptr)
            continue;
        // True means none of the listed ids is present. The first matching module sets name to its
        // definition's description and gives false; modules without a definition are skipped.
        if (definitionIDs.contains(child->ZgetObjectID()))
        {
            name = component->ZgetDefinitionDescription();
            return false;
        }
    }
    return true;
}

bool ZSchematicContainer::ZcheckModuleSupport(const juce::String& processorName, juce::String& message)
{
    bool result = true;
    // A rate code outside 0 to 2 is checked as 0 Hz.
    const int rateHz = samplingRate >= 0 && samplingRate < 3 ? ZSchematicXml::samplingRatesHz[samplingRate] : 0;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        auto* module = asModule(child);
        if (module == nullptr)
            continue;
        // Each module is reset to supported before its check, so flags from an earlier check do
        // not linger.
        module->ZsetModuleSupported(true);
        auto* component = dynamic_cast<ZComponent*>(child);
        auto* named = dynamic_cast<ZNamedComponent*>(child);
        const juce::String moduleName = named != nullptr ? named->ZgetName() : module->ZgetModuleName();
        auto* definition = module->ZgetDSPModuleDefinition();
        const juce::String description = definition != nullptr  ? definition->ZgetDescription()
                                         : component != nullptr ? component->ZgetDefinitionDescription()
                                                                : juce::String();
        // A module supported on this processor can still fail on the sampling rate; it is then
        // flagged and reported with the rate's name.
        if (definition != nullptr && definition->ZisProcessorSupported(processorName))
        {
            if (definition->ZisSamplingRateSupported(rateHz))
                continue;
            module->ZsetModuleSupported(false);
            message << "\"" << moduleName << "\" -- " << zgetMessageText(122) << "\"" << description << "\""
                    << zgetMessageText(373) << rateName(samplingRate) << "\n";
            result = false;
            continue;
        }
        // A module without a definition is reported as unsupported but keeps its supported flag.
        if (definition != nullptr)
            module->ZsetModuleSupported(false);
        message << "\"" << moduleName << "\" -- " << zgetMessageText(122) << "\"" << description << "\""
                << zgetMessageText(123) << "\n";
        result = false;
    }
    return result;
}

void ZSchematicContainer::ZapplySamplingRateToCards(int rateIndex)
{
    if (dspType != 1 && dspType != 2)
        return;
    // Only DSP types 1 and 2 have card devices, and the parent must be a card connectivity
    // component; otherwise nothing happens.
    if (auto* device = dynamic_cast<ZCardConnectivityComponent*>(ZgetParent()))
        device->ZapplyRateIndex(rateIndex);
}

bool ZSchematicContainer::ZcheckCardsForSamplingRate(int rateIndex, juce::String& message)
{
    if (dspType != 1 && dspType != 2)
        return true;
    auto* device = dynamic_cast<ZCardConnectivityComponent*>(ZgetParent());
    // With no card parent there is no card to object, so the check passes.
    return device == nullptr || device->ZcheckCardsForRate(rateIndex, message);
}

// ---- card modules ----

void ZSchematicContainer::zplaceAsInput(const CardPlacement& placement, int& x, int& y) const
{
    // 99999999 in minInputX means no input card was included, so inputs start at x 10. The new
    // card goes 10 below the lowest input: a bottom of 200 gives y 210, and no inputs at all give
    // y 40.
    x = placement.minInputX == 99999999 ? 10 : placement.minInputX;
    y = placement.maxInputBottom < 0 ? 40 : placement.maxInputBottom + 10;
}

void ZSchematicContainer::zplaceAsOutput(const CardPlacement& placement, int& x, int& y) const
{
    // With no output card seen, outputs go 150 units left of the container's right edge.
    x = placement.maxOutputX < 0 ? ZgetContainerWidth() - 150 : placement.maxOutputX;
    y = placement.maxOutputBottom < 0 ? 40 : placement.maxOutputBottom + 10;
}

bool ZSchematicContainer::zbuildCardModule(int definitionID, int slot, int points, int x, int y)
{
    // The unique_ptr frees the object when it is not a sizable card; it is released only into
    // ZaddChild.
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(definitionID, this));
    auto* card = asCard(object.get());
    auto* sizable = dynamic_cast<ZSizableComponent*>(object.get());
    if (card == nullptr || sizable == nullptr)
    {
        logError("ZSchematicContainer::ZreplaceCardModuleToSchematic: Cannot create card module " +
                 juce::String(definitionID));
        return false;
    }
    card->ZsetCardSlot(slot, points);
    sizable->ZsetPosition(x, y);
    // Cards receive their system modules before ZaddChild.
    card->ZsetSystemModules(asModule(systemModules[hardwareRole].get()), asModule(systemModules[systemRole].get()),
                            asModule(systemModules[cpuRole].get()));
    ZaddChild(object.release());
    return true;
}

bool ZSchematicContainer::zclearCardModuleFromSchematic(int slot)
{
    if (dspType != 1 && dspType != 2)
    {
        logError("ZSchematicContainer::zclearCardModuleFromSchematic: Not supported for NON Quenta system. Abort!");
        return false;
    }
    if (!isSchematicSlot(slot))
    {
        logError("ZSchematicContainer::zclearCardModuleFromSchematic: Slot number larger than system max slot " +
                 juce::String(slot));
        return false;
    }
    // Matching cards are gathered first and removed afterwards, so the removals do not disturb the
    // ZgetNextChild walk.
    juce::Array<ZBaseObject*> found;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* card = asCard(child); card != nullptr && card->ZgetCardSlot() == slot)
            found.add(child);
    for (auto* child : found)
    {
        // Channels are reset and links released before the card leaves the schematic.
        asCard(child)->ZresetCardChannels();
        if (auto* component = dynamic_cast<ZComponent*>(child))
            component->ZreleaseLinks();
        ZremoveChild(child);
    }
    // True when at least one card in the slot was removed.
    return !found.isEmpty();
}

bool ZSchematicContainer::zclearCardModuleFromSchematic()
{
    bool result = false;
    // Slot 0 is not cleared here; after slots 1 to 24 come slots 31, 33, 34 and 32, in that order.
    for (int slot = 1; slot <= 24; ++slot)
        result = zclearCardModuleFromSchematic(slot);
    for (int slot : {31, 33, 34, 32})
        result = zclearCardModuleFromSchematic(slot);
    return result;
}

void ZSchematicContainer::CardPlacement::zinclude(ZSizableComponent& sizable, ZPhysicalCardModuleServices& card)
{
    // The bottom uses the estimated height, so a card that is not yet sized still reserves room.
    const int bottom = sizable.ZgetY() + estimatedHeight(sizable, card);
    if (card.ZisInputCard())
    {
        minInputX = juce::jmin(minInputX, sizable.ZgetX());
        maxInputBottom = juce::jmax(maxInputBottom, bottom);
    }
    else
    {
        maxOutputX = juce::jmax(maxOutputX, sizable.ZgetX());
        maxOutputBottom = juce::jmax(maxOutputBottom, bottom);
    }
}

bool ZSchematicContainer::zbeginCardReplace(int definitionID, int slot, const char* method, bool& result)
{
    // noCardDefinitionID means clearing the slot, and the type orders are renumbered only when
    // something was removed. The false return tells the caller to return result as it stands.
    if (definitionID == noCardDefinitionID)
    {
        result = zclearCardModuleFromSchematic(slot);
        if (result)
            zreOrderCardModulesInSchematic();
        return false;
    }
    // Non-card DSP types stop here with false as the result.
    if (dspType != 1 && dspType != 2)
    {
        logError(juce::String("ZSchematicContainer::") + method + ": Not supported for NON Quenta system. Abort!");
        result = false;
        return false;
    }
    return true;
}

bool ZSchematicContainer::ZreplaceCardModuleToSchematic(int definitionID, int slot, int points)
{
    if (bool result = false; !zbeginCardReplace(definitionID, slot, "ZreplaceCardModuleToSchematic", result))
        return result;
    // This path takes slots 0 to 24 and 32; slots 31, 33 and 34 go through
    // ZreplaceNetworkCardModuleToSchematic.
    if (!((slot >= 0 && slot <= 24) || slot == 32))
    {
        logError("ZSchematicContainer::ZreplaceCardModuleToSchematic: Slot number larger than system max slot " +
                 juce::String(slot));
        return false;
    }
    const bool input = isInputCardDefinition(definitionID);
    CardPlacement placement;
    bool samePlace = false;
    int x = 0, y = 0;
    int index = 0;
    // A card already in the slot with the same direction hands its position to the new card. The
    // walk stops there, so placement covers only the cards before it.
    while (auto* child = ZgetNextChild(index))
    {
        auto* card = asCard(child);
        auto* sizable = dynamic_cast<ZSizableComponent*>(child);
        if (card == nullptr || sizable == nullptr)
            continue;
        if (card->ZgetCardSlot() == slot && card->ZisInputCard() == input)
        {
            x = sizable->ZgetX();
            y = sizable->ZgetY();
            samePlace = true;
            break;
        }
        placement.zinclude(*sizable, *card);
    }
    if (!samePlace)
    {
        if (input)
            zplaceAsInput(placement, x, y);
        else
            zplaceAsOutput(placement, x, y);
    }
    // Every card in the slot goes, in both directions, before the new one is built.
    zclearCardModuleFromSchematic(slot);
    zbuildCardModule(definitionID, slot, points, x, y);
    // Definition 65507 also brings its paired card 65506, placed at the output position.
    if (definitionID == 65507)
    {
        zplaceAsOutput(placement, x, y);
        zbuildCardModule(65506, slot, points, x, y);
    }
    zreOrderCardModulesInSchematic();
    return true;
}

bool ZSchematicContainer::ZreplaceNetworkCardModuleToSchematic(int definitionID, int slot, int points)
{
    if (bool result = false; !zbeginCardReplace(definitionID, slot, "ZreplaceNetworkCardModuleToSchematic", result))
        return result;
    // Only slots 31, 33 and 34 are taken here.
    if (slot != 31 && slot != 33 && slot != 34)
    {
        logError("ZSchematicContainer::ZreplaceNetworkCardModuleToSchematic: Invalid slot number for network IO slots" +
                 juce::String(slot));
        return false;
    }
    CardPlacement placement;
    ZBaseObject* slotInput = nullptr;
    ZBaseObject* slotOutput = nullptr;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        auto* card = asCard(child);
        auto* sizable = dynamic_cast<ZSizableComponent*>(child);
        if (card == nullptr || sizable == nullptr)
            continue;
        // The slot's own cards are remembered by direction and left out of placement.
        if (card->ZgetCardSlot() == slot)
        {
            (card->ZisInputCard() ? slotInput : slotOutput) = child;
            if (slotInput != nullptr && slotOutput != nullptr)
                break;
            continue;
        }
        placement.zinclude(*sizable, *card);
    }
    // When the slot already holds a card, the existing cards are given points channels and
    // rebuilt. definitionID is not used in that case and nothing is replaced.
    if (slotInput != nullptr || slotOutput != nullptr)
    {
        for (auto* child : {slotInput, slotOutput})
            if (auto* module = asModule(child))
            {
                module->ZsetChannelCount(points);
                module->ZrebuildPointsFromDefinition();
                if (auto* component = dynamic_cast<ZComponent*>(child))
                    component->ztriggerChangeUpdate();
            }
    }
    else
    {
        int x = 0, y = 0;
        if (isInputCardDefinition(definitionID))
            zplaceAsInput(placement, x, y);
        else
            zplaceAsOutput(placement, x, y);
        zbuildCardModule(definitionID, slot, points, x, y);
        // Definition 65507 is built alone on this path; other input definitions get the partner
        // that pairedOutputCard names.
        const int paired = definitionID == 65507 ? 0 : pairedOutputCard(definitionID);
        if (paired != 0)
        {
            zplaceAsOutput(placement, x, y);
            zbuildCardModule(paired, slot, points, x, y);
        }
    }
    zreOrderCardModulesInSchematic();
    return true;
}

void ZSchematicContainer::zreOrderCardModulesInSchematic()
{
    if (dspType != 1 && dspType != 2)
    {
        logError("ZSchematicContainer::zreOrderCardModulesInSchematic: Invalid Schematic type");
        return;
    }
    using CardClass = ZPhysicalCardModuleServices::CardClass;
    // Separate counters per card class and side, with index 0 for inputs and 1 for outputs.
    int audio[2] = {}, logic[2] = {}, control[2] = {}; // [input, output]
    // Slots are walked in ascending order, so type orders follow slot numbers; for example audio
    // input cards in slots 2 and 5 get orders 0 and 1. Cards in slot 0 or above 24 keep whatever
    // order they had.
    for (int slot = 1; slot <= 24; ++slot)
    {
        int index = 0;
        while (auto* child = ZgetNextChild(index))
        {
            auto* card = asCard(child);
            if (card == nullptr || card->ZgetCardSlot() != slot)
                continue;
            const int side = card->ZisInputCard() ? 0 : 1;
            switch (card->ZgetCardClass())
            {
            case CardClass::audio:
                card->ZsetTypeOrder(audio[side]++);
                break;
            case CardClass::dante:
                // Dante cards always get order 0.
                card->ZsetTypeOrder(0);
                break;
            case CardClass::logic:
                card->ZsetTypeOrder(logic[side]++);
                break;
            case CardClass::relay:
                // Relay cards count on the logic output counter, whichever side they are on.
                card->ZsetTypeOrder(logic[1]++);
                break;
            case CardClass::control:
                card->ZsetTypeOrder(control[side]++);
                break;
            default:
                break;
            }
        }
    }
}

void ZSchematicContainer::ZsetPhysicalIOCardModulePointLabel(int kindCode, int direction, int number,
                                                             const juce::String& label)
{
    if (dspType != 1 && dspType != 2)
    {
        logError("ZSchematicContainer::ZsetPhysicalIOCardModulePointLabel: Invalid Schematic type");
        return;
    }
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        auto* card = asCard(child);
        if (card == nullptr || card->ZgetCardClass() == ZPhysicalCardModuleServices::CardClass::trigger ||
            card->ZgetCardKindCode() != kindCode)
            continue;
        // 1 signal source, 0 not, 99 without a definition (fits neither direction).
        const int sourceState = card->ZgetSignalSourceState();
        // Direction 1 needs a non-source card and direction 0 a source card; state 99 fits
        // neither.
        const bool fits = (direction == 1 && sourceState == 0) || (direction == 0 && sourceState == 1);
        int pointIndex = number;
        // A card outside slots 31 to 34 covers a band of the kind's overall numbering, starting at
        // first = typeOrder × pointsPerCard. For example order 2 with 8 points covers 16 to 23, so
        // number 19 becomes point 3. Cards in slots 31 to 34 use number directly as their own
        // index.
        if (card->ZgetCardSlot() < 31 || card->ZgetCardSlot() > 34)
        {
            const int first = card->ZgetTypeOrder() * card->ZgetPointsPerCard();
            if (number < first || number >= first + card->ZgetPointsPerCard())
                continue;
            pointIndex = number - first;
        }
        // The band check comes before the direction check, so a card of the wrong direction whose
        // band holds the number is skipped as well.
        if (!fits)
            continue;
        if (direction == 1)
            card->ZsetInputPointLabel(pointIndex, label);
        else
            card->ZsetOutputPointLabel(pointIndex, label);
        // Only the first card that fits is labelled.
        return;
    }
}

void ZSchematicContainer::ZassignCardIOBufferBase()
{
    using CardClass = ZPhysicalCardModuleServices::CardClass;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        auto* card = asCard(child);
        if (card == nullptr)
            continue;
        // Cards of any class not listed start at 0.
        juce::uint16 base = 0;
        switch (card->ZgetCardClass())
        {
        case CardClass::dante:
        case CardClass::networkLogic:
            base = 64;
            break;
        case CardClass::networkControl:
            base = 320;
            break;
        case CardClass::trigger:
            base = 128;
            break;
        case CardClass::control:
            base = 256;
            break;
        default:
            base = 0;
            break;
        }
        card->ZsetIOBufferBase(base);
    }
}

// ---- presets and third-party entries ----

juce::Array<ZDSPModuleServices*> ZSchematicContainer::zgetVisitedModules()
{
    // System modules come first in visitOrder, then the children in container order; every
    // operation that walks all modules uses this order.
    juce::Array<ZDSPModuleServices*> modules;
    for (auto role : visitOrder)
        if (auto* module = asModule(systemModules[role].get()))
            modules.add(module);
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* module = asModule(child))
            modules.add(module);
    return modules;
}

ZDSPModuleServices* ZSchematicContainer::zfindModule(juce::uint16 compID)
{
    // System modules are searched before children, so here a system module wins a shared id,
    // unlike in ZgetChild.
    for (auto role : visitOrder)
        if (auto* module = systemModules[role].get(); module != nullptr && module->ZgetCompID() == compID)
            return asModule(module);
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* module = asModule(child); module != nullptr && child->ZgetCompID() == compID)
            return module;
    return nullptr;
}

bool ZSchematicContainer::ZapplySchematicPreset(int presetNumber)
{
    // An out-of-range number is treated as done, with nothing recalled.
    if (presetNumber < 0 || presetNumber >= ZCompilableModuleServices::presetCount)
        return true;
    for (auto* module : zgetVisitedModules())
        if (module->ZhasPreset(presetNumber))
        {
            module->ZrecallPreset(presetNumber);
            // Each module that recalled the preset is marked changed.
            if (auto* component = dynamic_cast<ZComponent*>(module))
                component->ZmarkChanged(true);
        }
    return true;
}

bool ZSchematicContainer::ZdeleteSchematicPreset(int presetNumber)
{
    if (presetNumber >= 0 && presetNumber < ZCompilableModuleServices::presetCount)
        for (auto* module : zgetVisitedModules())
            if (module->ZhasPreset(presetNumber))
                module->ZdeletePreset(presetNumber);
    return true;
}

bool ZSchematicContainer::ZcopySchematicPreset(int fromPreset, int toPreset)
{
    // Stops at the first module that fails, leaving earlier modules already copied; the preset
    // numbers are not range-checked here.
    for (auto* module : zgetVisitedModules())
        if (!module->ZcopyPreset(fromPreset, toPreset))
            return false;
    return true;
}

bool ZSchematicContainer::ZsetCurrentValueToPreset(int presetNumber)
{
    // Stops at the first module that fails; modules visited before it keep the stored values.
    for (auto* module : zgetVisitedModules())
        if (!module->ZsetCurrentValueToPreset(presetNumber))
            return false;
    return true;
}

bool ZSchematicContainer::ZhasSchematicPreset(int presetNumber)
{
    if (presetNumber < 0 || presetNumber >= ZCompilableModuleServices::presetCount)
        return false;
    for (auto* module : zgetVisitedModules())
        if (module->ZhasPreset(presetNumber))
            return true;
    return false;
}

bool ZSchematicContainer::ZsetModulePresetValue(int presetNumber, juce::uint16 moduleID, int moduleType, int channel,
                                                int aux, int parameterNumber, const juce::var& value)
{
    // The preset table has 200 entries: a larger number touches nothing.
    if (presetNumber < 0 || presetNumber >= ZCompilableModuleServices::presetCount)
        return false;
    auto* module = zfindModule(moduleID);
    // An unknown moduleID gives false.
    return module != nullptr &&
           module->ZsetPresetValueByParameter(presetNumber, moduleType, channel, aux, parameterNumber, value);
}

void ZSchematicContainer::ZcollectPresetValues(juce::Array<ZKorvelModuleValue*>& list, int presetNumber,
                                               const juce::String& context)
{
    if (presetNumber < 0 || presetNumber >= ZCompilableModuleServices::presetCount)
        return;
    for (auto* module : zgetVisitedModules())
        if (module->ZhasPreset(presetNumber))
            module->ZcollectPresetValueList(list, context, presetNumber);
}

bool ZSchematicContainer::ZregenerateCurrentValues(juce::int64 deviceID)
{
    // Every module regenerates its list; individual results are not collected, and the call
    // returns true.
    for (auto* module : zgetVisitedModules())
        module->zreGenerateCurrentValueList(false, true, deviceID);
    return true;
}

bool ZSchematicContainer::ZremoveThirdPartyControlConfig(juce::int64 key, juce::uint16 moduleID, ZUniqueName& names,
                                                         int& count)
{
    // A nonzero moduleID touches only that module and reports its result. 0 touches all modules,
    // ignores their results and gives true.
    if (moduleID != 0)
    {
        auto* module = zfindModule(moduleID);
        return module != nullptr && module->ZremoveThirdPartyConfig(key, names, count);
    }
    for (auto* module : zgetVisitedModules())
        module->ZremoveThirdPartyConfig(key, names, count);
    return true;
}

bool ZSchematicContainer::ZsetThirdPartyControlConfig(juce::int64 key, juce::uint16 moduleID,
                                                      const ZDSP3rdPartyControlEntry& entry, ZUniqueName& names,
                                                      int& count)
{
    auto* module = zfindModule(moduleID);
    if (module == nullptr || !module->ZsetThirdPartyConfig(key, entry, names, count))
        return false;
    // Only a successful set marks the module changed.
    if (auto* component = dynamic_cast<ZComponent*>(module))
        component->ZmarkChanged(true);
    return true;
}

void ZSchematicContainer::ZnumberThirdPartyControlEntries(ZThirdPartyControlTable& table, int& counter,
                                                          const juce::String& tag)
{
    // Entries are numbered across modules in visit order, with counter carrying on from one module
    // to the next.
    for (auto* module : zgetVisitedModules())
        if (module->ZhasThirdPartyControlList())
            module->ZnumberThirdPartyEntries(table, counter, tag);
}

void ZSchematicContainer::ZcollectThirdPartyControlNames(ZUniqueName& names)
{
    for (auto* module : zgetVisitedModules())
        module->ZcollectThirdPartyNames(names);
}

void ZSchematicContainer::ZcountThirdPartyControlEntries(int& count)
{
    // count is not reset here, only added to.
    for (auto* module : zgetVisitedModules())
        count += module->ZgetThirdPartyControlCount();
}

bool ZSchematicContainer::ZhasThirdPartyControlEntries()
{
    for (auto* module : zgetVisitedModules())
        if (module->ZgetThirdPartyControlCount() > 0)
            return true;
    return false;
}

// ---- resource figures ----

double ZSchematicContainer::ZgetMIPSUse(int core) const
{
    // Out-of-range cores read as 0.
    return core >= 0 && core < maxFigureCores ? mipsUse[core] : 0.0;
}

double ZSchematicContainer::ZgetMemoryUse(int core, int memoryKind) const
{
    return core >= 0 && core < maxFigureCores && memoryKind >= 0 && memoryKind < memoryKindCount
               ? memoryUse[core][memoryKind]
               : 0.0;
}

void ZSchematicContainer::zcalculateModuleResource(ZDSPModuleServices& module)
{
    // The module works out its own need from the current capacities and rate code.
    module.ZcalculateModuleResource(mipsCapacity, memoryCapacities, samplingRate);
}

int ZSchematicContainer::zgetFigureCores() const
{
    return juce::jlimit(0, maxFigureCores, numCores);
}

juce::uint64 ZSchematicContainer::zgetIOReserve(int audioBuffers, int logicBuffers) const
{
    // An explicit audio buffer count wins, and 0 or less falls back to maxAudioIO + maxNetworkIO.
    // Each audio buffer reserves 64 and each logic buffer 1: 0 audio buffers with maxAudioIO 16
    // and maxNetworkIO 32, plus 10 logic buffers, give 48 × 64 + 10 = 3082.
    const juce::int64 audio = audioBuffers > 0 ? audioBuffers : juce::int64(maxAudioIO) + maxNetworkIO;
    // Negative counts add nothing.
    const juce::int64 reserve = juce::jmax<juce::int64>(0, audio) * 64 + (logicBuffers > 0 ? logicBuffers : 0);
    return static_cast<juce::uint64>(reserve);
}

double ZSchematicContainer::zgetOverheadFactor() const
{
    // Single-precision factors, as the processor budgets were written.
    if (dspType == 0)
        return static_cast<double>(0.13f);
    // Other DSP types get no MIPS overhead.
    if (dspType == 1 || dspType == 2)
        return static_cast<double>(0.15f);
    return 0.0;
}

bool ZSchematicContainer::zmustStartNewCore(ZDSPModuleServices& module, const std::map<int, int>& limitCounts)
{
    auto* definition = module.ZgetDSPModuleDefinition();
    auto* object = dynamic_cast<ZBaseObject*>(&module);
    // Only limited objects with a nonzero per-core limit for this DSP type can force a new core.
    if (definition == nullptr || object == nullptr || !definition->ZisLimitedObject() ||
        definition->ZgetPerCoreLimit(dspType) == 0)
        return false;
    const auto found = limitCounts.find(object->ZgetObjectID());
    // True once the remaining count for that object id has run down to 0.
    return found != limitCounts.end() && found->second <= 0;
}

void ZSchematicContainer::zgetModuleResourceNeed(ZDSPModuleServices& module, bool recalculate, juce::uint64& mipsNeed,
                                                 juce::uint64 (&memoryNeed)[memoryKindCount],
                                                 juce::Array<int>& mipsGroups, juce::Array<int>& memoryGroups)
{
    if (recalculate)
        zcalculateModuleResource(module);
    mipsNeed = module.ZgetMIPSNeed();
    for (int kind = 0; kind < memoryKindCount; ++kind)
        memoryNeed[kind] = module.ZgetMemoryNeed(kind);
    auto* definition = module.ZgetDSPModuleDefinition();
    if (definition == nullptr)
        return;
    const int mipsGroup = definition->ZgetSingleMipsGroup(dspType);
    // A single-MIPS module whose group is already counted on this core adds no MIPS.
    if (definition->ZisSingleMips(dspType) && mipsGroup != 0 && mipsGroups.contains(mipsGroup))
        mipsNeed = 0;
    const int memoryGroup = definition->ZgetSingleDataMemoryGroup(dspType);
    // For a module in a shared data memory group, a nonzero base replaces its own need for that
    // kind. The first module of the group adds the base (a negative base counts as 0), and later
    // ones add 0.
    if (memoryGroup != 0)
    {
        const bool counted = memoryGroups.contains(memoryGroup);
        for (int kind = 0; kind < memoryKindCount; ++kind)
        {
            const int base = definition->ZgetSingleDataMemoryBase(dspType, kind);
            if (base != 0)
                memoryNeed[kind] = counted ? 0 : static_cast<juce::uint64>(juce::jmax(0, base));
        }
    }
}

void ZSchematicContainer::zassignObjectPerCoreLimit(ZDSPModuleServices& module, juce::Array<int>& mipsGroups,
                                                    juce::Array<int>& memoryGroups, std::map<int, int>& limitCounts)
{
    auto* definition = module.ZgetDSPModuleDefinition();
    auto* object = dynamic_cast<ZBaseObject*>(&module);
    if (definition == nullptr || object == nullptr)
        return;
    const int limit = definition->ZgetPerCoreLimit(dspType);
    // The first instance stores limit - 1 remaining; for example limit 3 counts 2, 1, 0, and the
    // fourth instance makes zmustStartNewCore clear the tables first.
    if (definition->ZisLimitedObject() && limit != 0)
    {
        auto found = limitCounts.find(object->ZgetObjectID());
        if (found == limitCounts.end())
            limitCounts[object->ZgetObjectID()] = limit - 1;
        else if (found->second <= 0)
        {
            logError("ZSchematicContainer::zassignObjectPerCoreLimit: ***** Should not hit this case. Program error!");
            // Reached only when the new-core check did not run first; the count then restarts as
            // if this were the first instance.
            found->second = limit - 1;
        }
        else
            --found->second;
    }
    const int mipsGroup = definition->ZgetSingleMipsGroup(dspType);
    if (definition->ZisSingleMips(dspType) && mipsGroup != 0)
        mipsGroups.addIfNotAlreadyThere(mipsGroup);
    const int memoryGroup = definition->ZgetSingleDataMemoryGroup(dspType);
    // The memory group is registered only when the base for memory kind 0 is nonzero.
    if (definition->ZgetSingleDataMemoryBase(dspType, 0) != 0 && memoryGroup != 0)
        memoryGroups.addIfNotAlreadyThere(memoryGroup);
}

void ZSchematicContainer::zcalculateResourceUsage()
{
    juce::uint64 mips = 0, memory[memoryKindCount] = {};
    // Uses the stored buffer counts and keeps the modules' stored needs; the totals only feed the
    // figures.
    zcalculateResourceUsage(false, audioIOBuffers, logicIOBuffers, mips, memory);
}

void ZSchematicContainer::zcalculateResourceUsage(bool recalculate, int audioBuffers, int logicBuffers,
                                                  juce::uint64& mipsTotal,
                                                  juce::uint64 (&memoryTotals)[memoryKindCount])
{
    // Nothing is summed while resourcesChanged is clear, and the out totals stay as the caller
    // passed them.
    if (!resourcesChanged)
        return;
    const juce::uint64 reserve = zgetIOReserve(audioBuffers, logicBuffers);
    const double factor = zgetOverheadFactor();
    // A core count of 0 divides as 1.
    const juce::uint64 cores = numCores > 0 ? static_cast<juce::uint64>(numCores) : 1;
    // The MIPS total starts with the overhead, cores × capacity × factor; for example 2 cores,
    // capacity 1000 and factor 0.15 start it at 300.
    mipsTotal = static_cast<juce::uint64>(static_cast<double>(juce::jmax(0, numCores)) * mipsCapacity * factor);
    for (auto& total : memoryTotals)
        total = 0;
    std::map<int, int> limitCounts;
    juce::Array<int> mipsGroups, memoryGroups;
    // Core assignment restarts for this pass.
    zresetCoreAssignment();
    int index = 0;
    while (auto* child = ZgetNextChild(index))
    {
        auto* module = asModule(child);
        if (module == nullptr || !module->ZisCompilableDSPModule())
            continue;
        // A limited module that has used up its per-core allowance starts a new core, so the
        // shared groups and limit counts begin afresh.
        if (zmustStartNewCore(*module, limitCounts))
        {
            mipsGroups.clear();
            memoryGroups.clear();
            limitCounts.clear();
        }
        juce::uint64 mips = 0, memory[memoryKindCount] = {};
        zgetModuleResourceNeed(*module, recalculate, mips, memory, mipsGroups, memoryGroups);
        mipsTotal += mips;
        for (int kind = 0; kind < memoryKindCount; ++kind)
            memoryTotals[kind] += memory[kind];
        zassignObjectPerCoreLimit(*module, mipsGroups, memoryGroups, limitCounts);
        // Every compilable module is set to core 0 here.
        module->ZsetCore(0);
    }
    for (int core = 0; core < zgetFigureCores(); ++core)
    {
        // Every core shows the same figure: the total spread evenly over the cores, as a
        // percentage of one core's capacity. For example a total of 1500 on 2 cores with capacity
        // 1000 gives 75.
        mipsUse[core] = mipsCapacity != 0 ? static_cast<double>(mipsTotal) * 100.0 / cores / mipsCapacity : 0.0;
        for (int kind = 0; kind < memoryKindCount; ++kind)
        {
            const juce::uint64 capacity = memoryCapacities[kind];
            double figure = 0.0;
            // Memory kind 0 loses the I/O reserve from its capacity; for example capacity 10000,
            // reserve 3082 and a total of 2000 on one core give 2000 × 100 / 6918, about 28.9.
            if (kind == 0 && capacity != 0 && reserve >= capacity)
                // No room beside the I/O reserve: reported as full, one word past the capacity.
                figure = (static_cast<double>(reserve) + static_cast<double>(memoryTotals[kind]) / cores + 1.0) *
                         100.0 / static_cast<double>(capacity);
            else if (capacity != 0)
                figure = static_cast<double>(memoryTotals[kind]) * 100.0 / cores /
                         static_cast<double>(kind == 0 ? capacity - reserve : capacity);
            memoryUse[core][kind] = figure;
        }
    }
    // Cleared only after the figures are stored, so later calls skip the work until something sets
    // the flag again.
    resourcesChanged = false;
}
