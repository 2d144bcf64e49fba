/*
 * Holds the design-template catalogue as the process-wide instance and fills it from the
 * downloaded list in the data folder. Loading empties the entries under the lock and parses every
 * DESIGN element of every DESIGN_LIST. It refuses entries whose design or picture file name could
 * leave the template folder, marks each entry as downloaded when both of its files exist, and
 * loads its picture. Lookups take the same lock and match a model by its name in parentheses, so a
 * reload and a lookup never interleave.
 */
#include "foundation/catalogues/ZDSPDesignInfo.h"
#include "foundation/files/XmlParsing.h"

#include "foundation/catalogues/CatalogueFileNames.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"

ZDSPDesignInfo& zgetDesignCatalogue()
{
    // This is a function-local static: it is built on the first call, and the language makes that
    // first construction happen once even with several threads.
    static ZDSPDesignInfo catalogue;
    return catalogue;
}

ZDSPDesignInfo::ZDSPDesignInfo() = default;
ZDSPDesignInfo::~ZDSPDesignInfo() = default;

void ZDSPDesignInfo::ZclearDesignList()
{
    const juce::ScopedLock sl(lock);
    entries.clear();
}

bool ZDSPDesignInfo::ZloadDesignListFromFile()
{
    const juce::String folder = zgetSystemSettings().dataFolder;
    const juce::File listFile(folder + "/" + "DSPTemplateList.xml");
    const juce::String templateFolder = folder + "/" + "DSPDesignTemplate" + "/";

    // The lock is held through the parse and the picture loads, so lookups wait for the whole
    // reload rather than see a half-filled list.
    const juce::ScopedLock sl(lock);
    entries.clear();

    std::unique_ptr<juce::XmlElement> root =
        listFile.existsAsFile() ? zparseXmlFile(listFile, "ZDSPDesignInfo::ZloadDesignListFromFile") : nullptr;
    if (root == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPDesignInfo::ZloadDesignListFromFile: File not found");
        return true;
    }

    int nextId = 0;
    for (auto* list : root->getChildWithTagNameIterator("DESIGN_LIST"))
    {
        // With several DESIGN_LIST elements, the version of the last one remains.
        listVersion = list->getStringAttribute("DESIGN_TEMPLATE_VERSION");
        for (auto* design : list->getChildWithTagNameIterator("DESIGN"))
        {
            // The id is taken before the file-name check, so a refused entry leaves a gap: ids run
            // 0, 2 when the second of three is refused.
            const int id = nextId++;
            const juce::String designName = design->getStringAttribute("DESIGN_CACHE_LOCATION");
            const juce::String imageName = design->getStringAttribute("IMAGE_CACHE_LOCATION");
            // The list comes from the network: its file names must stay inside the template folder.
            if (!zisPlainCatalogueFileName(designName) || !zisPlainCatalogueFileName(imageName))
            {
                zwriteSystemLog(ZLOG_ERROR, "ZDSPDesignInfo::ZloadDesignListFromFile: File name refused: " +
                                                (zisPlainCatalogueFileName(designName) ? imageName : designName));
                continue;
            }

            auto entry = std::make_unique<ZDSPDesignEntry>();
            entry->name = design->getStringAttribute("NAME");
            entry->description = design->getStringAttribute("DESC");
            entry->designFilePath = templateFolder + designName;
            entry->imageFilePath = templateFolder + imageName;
            entry->downloadUrl = design->getStringAttribute("DESIGN_DOWNLOAD_URL");
            entry->supportedModels = design->getStringAttribute("SUPPORTED_MODEL");
            // Downloaded needs both files; an empty picture name alone marks the entry as not
            // downloaded.
            entry->downloaded = juce::File(entry->designFilePath).existsAsFile() && imageName.isNotEmpty() &&
                                juce::File(entry->imageFilePath).existsAsFile();
            entry->id = id;
            entry->zloadTemplateImage();
            entries.add(entry.release());
        }
    }
    return true;
}

bool ZDSPDesignInfo::ZhasDesignForModel(const juce::String& model) const
{
    // The parentheses keep a model from matching a longer one: "(M1)" is not found in "Mixer
    // (M10)".
    const juce::String needle = "(" + model + ")";
    const juce::ScopedLock sl(lock);
    for (const auto* entry : entries)
        if (entry != nullptr && (model.isEmpty() || entry->name.contains(needle)))
            return true;
    return false;
}

juce::Array<ZDSPDesignEntry> ZDSPDesignInfo::ZgetDesignsForModel(const juce::String& model) const
{
    const juce::String needle = "(" + model + ")";
    juce::Array<ZDSPDesignEntry> found;
    const juce::ScopedLock sl(lock);
    for (const auto* entry : entries)
        if (entry != nullptr && (model.isEmpty() || entry->supportedModels.contains(needle)))
            found.add(*entry);
    return found;
}

juce::String ZDSPDesignInfo::ZgetListVersion() const
{
    const juce::ScopedLock sl(lock);
    return listVersion;
}
