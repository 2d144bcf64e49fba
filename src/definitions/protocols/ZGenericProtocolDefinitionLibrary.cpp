/*
 * Keeps the protocol entries together with a set of their names, which supplies unique names for
 * new protocols. Additions and removals update both under the library's write lock.
 * zloadCustomProtocolFile reads the user's file with readingCustomFile set, so an unreadable entry
 * there is noted instead of failing the load. ZupdateCustomGenericProtocolXML later writes all
 * custom protocols to a temp file, keeps the old file aside once if it had such entries, and then
 * replaces it. Export callers write the header, then each protocol by id, then the footer, on a
 * stream they own.
 */
#include "definitions/protocols/ZGenericProtocolDefinitionLibrary.h"

#include "definitions/protocols/ZGenericProtocolDefinition.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/ZFileReplace.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "foundation/text/TextUtilities.h"

namespace
{
// The file type written into the header of the catalogue files made here.
constexpr int catalogueFileType = 4;

bool writeLibraryStart(juce::OutputStream& stream)
{
    return zwriteXMLFileHeader(stream, catalogueFileType) && zwriteStringToStream("\n<LIBRARY>\n", stream);
}

bool writeLibraryEnd(juce::OutputStream& stream)
{
    return zwriteStringToStream("\n</LIBRARY>\n", stream);
}
} // namespace

juce::File ZGenericProtocolDefinitionLibrary::zgetCustomFile()
{
    // The user's file sits in the ConfigXML folder under the configured data folder.
    return juce::File(zgetSystemSettings().dataFolder + "/ConfigXML/" + customFileName);
}

void ZGenericProtocolDefinitionLibrary::ZclearLibrary()
{
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    ZObjectDefinitionLibrary::ZclearLibrary();
    // Names are cleared together with the entries, under the same lock.
    protocolNames.Zclear();
}

void ZGenericProtocolDefinitionLibrary::zaddDefinition(ZObjectDefinition* definition)
{
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    ZObjectDefinitionLibrary::zaddDefinition(definition);
    // A name is recorded only when the library now holds this very object, and only once.
    if (definition != nullptr && ZfindDefinition(definition->ZgetID()) == definition &&
        !protocolNames.ZhasName(definition->ZgetName()))
        protocolNames.ZaddName(definition->ZgetName());
}

void ZGenericProtocolDefinitionLibrary::zremoveDefinition(ZObjectDefinition* definition)
{
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    // The name is dropped before the base removal, while it can still be read from the definition.
    if (definition != nullptr)
        protocolNames.ZremoveName(definition->ZgetName());
    ZObjectDefinitionLibrary::zremoveDefinition(definition);
}

bool ZGenericProtocolDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    if (zaddLoadedDefinition(new ZGenericProtocolDefinition(), element, "ZGenericProtocolDefinitionLibrary"))
        return true;
    // In the user's file one unreadable entry must not lose the others.
    if (readingCustomFile)
    {
        // This happens only while the user's file is read: the load reports success, and the bad
        // entry is remembered for the next rewrite.
        customFileHadBadEntries = true;
        return true;
    }
    return false;
}

bool ZGenericProtocolDefinitionLibrary::zloadCustomProtocolFile()
{
    // The flag is set only around this load, so entries from other files still fail as usual.
    readingCustomFile = true;
    const bool loaded = ZloadLibraryConfigFile(customFileName);
    readingCustomFile = false;
    return loaded;
}

juce::String ZGenericProtocolDefinitionLibrary::ZgetUniqueProtocolName(const juce::String& name) const
{
    const juce::ScopedReadLock reading(zgetLibraryLock());
    auto unique = name;
    // Repeats while the proposed name is still taken; a name that is not in use comes back
    // unchanged.
    while (protocolNames.ZhasName(unique))
        unique = protocolNames.ZgetUniqueName(unique);
    return unique;
}

bool ZGenericProtocolDefinitionLibrary::ZisProtocolNameUsed(const juce::String& name) const
{
    const juce::ScopedReadLock reading(zgetLibraryLock());
    return protocolNames.ZhasName(name);
}

bool ZGenericProtocolDefinitionLibrary::ZexportGenericProtocolXMLHeader(juce::OutputStream* stream) const
{
    // A null stream writes nothing and returns false.
    if (stream == nullptr)
        return false;
    if (!writeLibraryStart(*stream))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZGenericProtocolDefinitionLibrary::ZexportGenericProtocolXMLHeader: Error "
                                    "writing header");
        return false;
    }
    return true;
}

bool ZGenericProtocolDefinitionLibrary::ZexportGenericProtocolXML(juce::OutputStream* stream, int protocolId) const
{
    if (stream == nullptr)
        return false;
    const juce::ScopedReadLock reading(zgetLibraryLock());
    auto* definition = ZfindDefinition(protocolId);
    if (definition == nullptr)
        return false;
    auto* protocol = dynamic_cast<ZGenericProtocolDefinition*>(definition);
    // An entry of another kind under that id writes nothing but counts as success; only an absent
    // id returns false.
    if (protocol == nullptr)
        return true;
    if (!protocol->ZsaveXMLAttribute(*stream))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZGenericProtocolDefinitionLibrary::ZexportGenericProtocolXML: Error writing protocol XML");
        return false;
    }
    return true;
}

bool ZGenericProtocolDefinitionLibrary::ZexportGenericProtocolXMLFooter(juce::OutputStream* stream) const
{
    // The stream stays the caller's whatever happens here.
    if (stream == nullptr)
        return false;
    if (!writeLibraryEnd(*stream))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZGenericProtocolDefinitionLibrary::ZexportGenericProtocolXMLFooter: Error writing end tag");
        return false;
    }
    if (!zwriteXMLFileFooter(*stream))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZGenericProtocolDefinitionLibrary::ZexportGenericProtocolXMLFooter: Error writing footer");
        return false;
    }
    return true;
}

bool ZGenericProtocolDefinitionLibrary::zwriteCustomProtocols(juce::OutputStream& stream) const
{
    const juce::ScopedReadLock reading(zgetLibraryLock());
    // Only custom protocols go into the user's file; built-in ones are skipped, and the first
    // failed write stops the list.
    for (int protocolId : ZgetDefinitionIDList())
    {
        auto* protocol = dynamic_cast<ZGenericProtocolDefinition*>(ZfindDefinition(protocolId));
        if (protocol != nullptr && protocol->ZisCustom() && !protocol->ZsaveXMLAttribute(stream))
            return false;
    }
    return true;
}

bool ZGenericProtocolDefinitionLibrary::ZupdateCustomGenericProtocolXML()
{
    const auto target = zgetCustomFile();
    const auto temp = target.getSiblingFile(juce::String("temp_") + customFileName);
    // Everything is written to a temp file beside the target, so the target stays untouched until
    // the final replace.
    if (!zprepareTempFile(temp))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZGenericProtocolDefinitionLibrary::ZupdateCustomGenericProtocolXML: Error creating temp file");
        return false;
    }

    {
        // Scoped so the stream is closed before the file is moved aside or replaced.
        juce::FileOutputStream stream(temp);
        if (!stream.openedOk())
        {
            zwriteSystemLog(ZLOG_ERROR, "ZGenericProtocolDefinitionLibrary::ZupdateCustomGenericProtocolXML: Error "
                                        "opening temp file");
            return false;
        }
        // The first failing step names the log line, and later steps are not tried. Flushing
        // before the status check catches failures of buffered writes.
        const char* failure = nullptr;
        if (!writeLibraryStart(stream))
            failure = "Error writing header";
        else if (!zwriteCustomProtocols(stream))
            failure = "Error writing protocol XML";
        else if (!writeLibraryEnd(stream))
            failure = "Error writing end tag";
        else if (!zwriteXMLFileFooter(stream) || (stream.flush(), stream.getStatus().failed()))
            failure = "Error writing footer";
        if (failure != nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR,
                            juce::String("ZGenericProtocolDefinitionLibrary::ZupdateCustomGenericProtocolXML: ") +
                                failure);
            return false;
        }
    }

    // The entries that could not be read would be lost by the rewrite: keep the old file aside once.
    if (customFileHadBadEntries && target.existsAsFile())
    {
        // An empty File coming back means the old file could not be moved aside, and the update
        // stops.
        if (zkeepFileAside(target) == juce::File())
        {
            zwriteSystemLog(ZLOG_ERROR, "ZGenericProtocolDefinitionLibrary::ZupdateCustomGenericProtocolXML: Cannot "
                                        "keep the unreadable file aside");
            return false;
        }
        // Cleared so that later rewrites keep no further copies.
        customFileHadBadEntries = false;
    }
    // Only at this point does the target file change.
    if (!zreplaceFileFromTemp(temp, target))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZGenericProtocolDefinitionLibrary::ZupdateCustomGenericProtocolXML: Error copying temp file");
        return false;
    }
    return true;
}
