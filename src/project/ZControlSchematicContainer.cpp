/*
 * Holds the control schematic's blocks and links, and adds its own attributes (the largest I/O
 * buffer and the installed driver list) to the document container's XML. ZloadXMLAttribute and
 * ZsaveXMLAttribute are a matched pair: the driver list travels as one space-separated attribute.
 * ZsaveControlSchematicXML writes the header, the whole tagged element and the footer through a
 * temporary data-folder file, then reports target's MD5 digest. Two collectors merge driver ids
 * into a caller's array without duplicates.
 */
#include "project/ZControlSchematicContainer.h"

#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "dsp/ZCompilableComponentServices.h"
#include "dsp/ZControlIOBlockServices.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/Hashes.h"
#include "model/ModelXmlWriting.h"
#include "project/DataFolderFileWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/SubContainerSupport.h"

namespace
{
constexpr int editorID = 220017;
constexpr int schematicFileType = 1;

// Every save failure is logged as an error under the save method's name.
void logSave(const char* what)
{
    zwriteSystemLog(ZLOG_ERROR, juce::String("ZControlSchematicContainer::ZsaveControlSchematicXML: ") + what);
}
} // namespace

ZControlSchematicContainer::ZControlSchematicContainer()
{
    acceptedChildTags.add(ZProjectXml::COMPONENT);
    growsWithContents = true;
}

bool ZControlSchematicContainer::ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType,
                                                     juce::Array<ZBaseObject*>& editors)
{
    panelType = 4;
    return zaddEditorOn(editorID, parentObject, this, editors);
}

void ZControlSchematicContainer::ZaddChild(ZBaseObject* child)
{
    // Each compilable block added here is set to DSP type 1 before the document container takes
    // it.
    if (auto* block = dynamic_cast<ZCompilableComponentServices*>(child))
        block->ZsetDSPType(1);
    ZDocumentContainer::ZaddChild(child);
}

bool ZControlSchematicContainer::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZDocumentContainer::ZloadXMLAttribute(element))
        return false;
    // A missing attribute reads as 0.
    largestIOBuffer = element.getIntAttribute(ZProjectXml::MAX_IO_BUF.name, 0);
    // Cleared first so that loading again replaces the list instead of appending to it.
    installedDrivers.clear();
    const auto text = element.getStringAttribute(ZProjectXml::INSTALLED_DRIVERS.name);
    // Tokens split on spaces, tabs and line breaks, so "3  7\n12" gives 3, 7 and 12; a non-numeric
    // token reads as 0.
    for (const auto& token : juce::StringArray::fromTokens(text, " \t\r\n", {}))
        if (token.isNotEmpty())
            installedDrivers.add(token.getIntValue());
    return true;
}

bool ZControlSchematicContainer::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZDocumentContainer::ZsaveXMLAttribute(stream, context1, context2) ||
        !zwriteXMLIntAttribute(stream, ZProjectXml::MAX_IO_BUF, largestIOBuffer))
        return false;
    // An empty list writes no attribute, which the loader reads back as an empty list.
    if (installedDrivers.isEmpty())
        return true;
    juce::StringArray ids;
    // Single spaces join the ids, so 3, 7 and 12 become "3 7 12", the form ZloadXMLAttribute
    // splits again.
    for (int id : installedDrivers)
        ids.add(juce::String(id));
    return zwriteXMLAttribute(stream, ZProjectXml::INSTALLED_DRIVERS, ids.joinIntoString(" "));
}

bool ZControlSchematicContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                          void* context2)
{
    return zsaveTaggedElement(*this, ZProjectXml::CTL_SCHEMATIC, stream, withDependents, context1, context2);
}

bool ZControlSchematicContainer::ZsaveControlSchematicXML(const juce::File& target, juce::String& digest)
{
    // Cleared first so that every failing return leaves digest empty.
    digest = {};
    const juce::File temp = zgetDataFolderFile(tempFileName);
    if (temp.getFullPathName().isEmpty() || temp.isDirectory())
    {
        logSave("Error creating temp file");
        return false;
    }
    // Set to each step's message before that step runs, so a write failure logs the step that
    // failed; it stays null if the writer never ran the lambda.
    const char* failure = nullptr;
    const auto result = zwriteFileThroughTemp(temp, target, true,
                                              [&](juce::OutputStream& stream)
                                              {
                                                  failure = "Error writing header";
                                                  if (!zwriteXMLFileHeader(stream, schematicFileType))
                                                      return false;
                                                  failure = "Error writing schematic XML";
                                                  if (!ZsaveXML(stream, true, nullptr, nullptr))
                                                      return false;
                                                  failure = "Error writing footer";
                                                  return zwriteXMLFileFooter(stream);
                                              });
    switch (result)
    {
    case ZFileWriteResult::written:
        break;
    case ZFileWriteResult::cannotCreate:
        logSave("Error creating temp file");
        return false;
    case ZFileWriteResult::writeFailed:
        logSave(failure != nullptr ? failure : "Error writing schematic XML");
        return false;
    case ZFileWriteResult::replaceFailed:
        logSave("Error copying temp file");
        return false;
    }
    // Reached only after target is written, so a failed save leaves the changed marks as they
    // were.
    ZmarkChangedDown(false);
    digest = zgetFileMD5String(target.getFullPathName());
    return true;
}

// Adds without duplicates: if drivers holds 3 and the installed list is 3 and 7, drivers ends as 3
// and 7.
void ZControlSchematicContainer::ZcollectInstalledDrivers(juce::Array<int>& drivers) const
{
    for (int id : installedDrivers)
        drivers.addIfNotAlreadyThere(id);
}

void ZControlSchematicContainer::ZcollectGenericDeviceIDs(juce::Array<int>& drivers) const
{
    int index = 0;
    // ZgetNextChild advances index. Only I/O blocks whose parameter address is a generic-protocol
    // address add their protocol; all other children are skipped.
    while (auto* child = ZgetNextChild(index))
        if (auto* block = dynamic_cast<ZControlIOBlockServices*>(child))
            if (auto* generic = dynamic_cast<ZDSPGenericParameterID*>(block->ZgetParameterAddress()))
                drivers.addIfNotAlreadyThere(generic->ZgetProtocol());
}
