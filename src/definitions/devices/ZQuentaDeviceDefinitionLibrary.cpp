/*
 * Manages the main-family device catalogue, including entries that come from Lua driver files and
 * downloaded lists. Both reload paths check that an id lies in the Lua-driven range and take the
 * library's write lock. They then go through zreadInPlace, which reads into the entry already held
 * for that id, so existing pointers see the new values, or else into a new entry that is added.
 * Driver files are checked for existence, header type and a KORVEL root before their LIBRARY,
 * DRIVER_DEF and DEFINITION levels are walked.
 */
#include "definitions/devices/ZQuentaDeviceDefinitionLibrary.h"

#include "definitions/core/DefinitionXml.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/logs/ZSystemLog.h"

namespace
{
// The type number zreadLuaXMLFileHeader must report for a file to be treated as a Lua driver file.
constexpr int luaDriverFileType = 15;

// The file's name as the log names it: the text after the last "/" or "\".
juce::String fileNameOf(const juce::String& path)
{
    // Cuts at "/" first and then at "\", so "C:\a/b\c.xml" gives "c.xml"; a path with neither
    // separator comes back whole.
    return path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false);
}

bool isLuaDrivenDevice(int definitionId, const char* method)
{
    // Ids inside the range pass without a log entry; any other id is logged as an error naming the
    // calling method, and refused.
    if (ZCardBasedDeviceDefinition::zisLuaDrivenDeviceID(definitionId))
        return true;
    zwriteSystemLog(ZLOG_ERROR,
                    juce::String("ZQuentaDeviceDefinitionLibrary::") + method +
                        ": definition ID outside the Lua driver range skipped. ID=" + juce::String(definitionId));
    return false;
}
} // namespace

bool ZQuentaDeviceDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZQuentaDeviceDefinition(), element, "ZQuentaDeviceDefinitionLibrary");
}

bool ZQuentaDeviceDefinitionLibrary::zreadInPlace(const juce::XmlElement& element, int definitionId,
                                                  const char* failureLine, bool offerHeldAgain)
{
    // A held entry of another type casts to null and is treated as absent, so a new entry is built
    // for that id.
    auto* held = dynamic_cast<ZQuentaDeviceDefinition*>(ZfindDefinition(definitionId));
    auto* definition = held != nullptr ? held : new ZQuentaDeviceDefinition();
    if (definition->ZloadXML(&element) == 0)
    {
        zwriteSystemLog(ZLOG_ERROR, failureLine);
        // A held entry stays, with what was read of it.
        if (held == nullptr)
            delete definition;
        return false;
    }
    // A new entry is always offered to the library. A held one is offered only when offerHeldAgain
    // is set, which the downloaded-list reload does and the driver install does not.
    if (held == nullptr || offerHeldAgain)
    {
        // The library logs a held id as a duplicate; the held entry itself is never freed.
        zaddDefinition(definition);
        // After the add, the id must resolve to this very object. If it resolves elsewhere or to
        // nothing, the new entry was not kept and is deleted here, yet the method still returns
        // true.
        if (held == nullptr && ZfindDefinition(definitionId) != definition)
            delete definition;
    }
    return true;
}

bool ZQuentaDeviceDefinitionLibrary::ZreloadComponentDefinition(const juce::XmlElement* element)
{
    // A null element, or one without ID, reads as id 0, which is refused before the lock is taken.
    const int definitionId = element != nullptr ? element->getIntAttribute("ID", 0) : 0;
    if (definitionId == 0 || !isLuaDrivenDevice(definitionId, "ZreloadComponentDefinition"))
        return false;

    // Held until the read in place finishes, so lookups wait rather than see an entry half
    // rewritten.
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    return zreadInPlace(*element, definitionId,
                        "ZQuentaDeviceDefinitionLibrary::ZreloadComponentDefinition: Invalid definition detected!! "
                        "Skipping definition!",
                        true);
}

bool ZQuentaDeviceDefinitionLibrary::ZinstallLuaDriverDeviceXML(const juce::String& filePath, int onlyDriverId)
{
    const auto fileName = fileNameOf(filePath);
    // Only absolute paths are used. A relative one becomes a default File, which fails the
    // existence check below with the same log as a missing file.
    const juce::File file =
        filePath.isNotEmpty() && juce::File::isAbsolutePath(filePath) ? juce::File(filePath) : juce::File();
    if (filePath.isEmpty() || !file.existsAsFile())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZQuentaDeviceDefinitionLibrary->ZreInstallLuaDriverDeviceXML: Driver file not "
                                    "found. Skipping config file : " +
                                        fileName);
        return false;
    }

    juce::String luaVersion;
    // The header type is checked before the whole document is parsed; any type other than
    // luaDriverFileType stops the install.
    if (zreadLuaXMLFileHeader(file, luaVersion) != luaDriverFileType)
    {
        zwriteSystemLog(
            ZLOG_ERROR,
            "ZQuentaDeviceDefinitionLibrary->ZinstallLuaDriverDeviceXML: invalid XML Type detected in file:" +
                fileName);
        return false;
    }

    juce::XmlDocument document(file);
    const auto root = document.getDocumentElement();
    if (root == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZQuentaDeviceDefinitionLibrary->ZreInstallLuaDriverDeviceXML: Cannot Parse XML from file:" +
                            fileName + " *** Error : " + document.getLastParseError());
        return false;
    }
    // A root other than KORVEL is not treated as an error: it is logged as an empty library and
    // counts as success.
    if (!zhasDefinitionTag(*root, "KORVEL"))
    {
        zwriteSystemLog(
            ZLOG_WARNING,
            "ZQuentaDeviceDefinitionLibrary->ZinstallLuaDriverDeviceXML: Empty library, no definition found" +
                fileName);
        return true;
    }

    // Lookups from device threads wait while entries are re-read in place.
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    bool allRead = true;
    // Only DEFINITION elements under DRIVER_DEF under LIBRARY under the root are read; other tags
    // at each level are skipped.
    for (const auto* library : root->getChildIterator())
    {
        if (!zhasDefinitionTag(*library, "LIBRARY"))
            continue;
        for (const auto* driver : library->getChildIterator())
        {
            if (!zhasDefinitionTag(*driver, "DRIVER_DEF"))
                continue;
            for (const auto* element : driver->getChildIterator())
            {
                if (!zhasDefinitionTag(*element, "DEFINITION"))
                    continue;
                const int definitionId = element->getIntAttribute("ID", 0);
                // A missing or zero ID aborts the whole install at once; entries read before it
                // stay installed.
                if (definitionId == 0)
                {
                    zwriteSystemLog(ZLOG_ERROR, "ZQuentaDeviceDefinitionLibrary->ZreInstallLuaDriverDeviceXML: Cannot "
                                                "obtain proper protocol ID for file : " +
                                                    fileName);
                    return false;
                }
                // Ids outside the Lua-driven range are skipped without making the result false.
                if (!isLuaDrivenDevice(definitionId, "ZinstallLuaDriverDeviceXML"))
                    continue;
                // With onlyDriverId 42, a file holding in-range ids 42 and 43 installs 42 and logs
                // 43; with 0, every in-range id is installed.
                if (onlyDriverId != 0 && definitionId != onlyDriverId)
                {
                    zwriteSystemLog(ZLOG_ERROR, "ZQuentaDeviceDefinitionLibrary::ZinstallLuaDriverDeviceXML: "
                                                "definition ID other than the file's driver skipped. ID=" +
                                                    juce::String(definitionId));
                    continue;
                }
                // Passing false means a held entry is only rewritten, not offered again. A failed
                // read clears allRead and the loop goes on.
                if (!zreadInPlace(*element, definitionId,
                                  "ZQuentaDeviceDefinitionLibrary->zloadComponentDefinition: Invalid definition "
                                  "detected!! Skipping definition!",
                                  false))
                    allRead = false;
            }
        }
    }
    // True only when every DEFINITION that reached zreadInPlace was read. A file with no
    // DEFINITION elements also returns true.
    return allRead;
}
