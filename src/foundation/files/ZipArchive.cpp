#include "foundation/files/ZipArchive.h"

#include "foundation/files/PathFile.h"

#include <memory>

namespace
{
bool readEntry(const void* bytes, std::size_t size, const juce::String* entryName, juce::MemoryBlock& block)
{
    if (bytes == nullptr || size == 0)
        return false;
    try
    {
        juce::MemoryInputStream source(bytes, size, false);
        juce::ZipFile zip(source);
        const int index = entryName == nullptr ? 0 : zip.getIndexOfFileName(*entryName, false);
        const auto* entry = zip.getEntry(index);
        if (entry == nullptr)
            return false;

        const juce::int64 entrySize = entry->uncompressedSize;
        if (entrySize <= 0 || entrySize > zmaxZipEntrySize)
            return false;

        std::unique_ptr<juce::InputStream> in(zip.createStreamForEntry(index));
        if (in == nullptr)
            return false;

        // Read aside first, so that a failed read leaves the caller's block as it was.
        juce::MemoryBlock entryData(size_t(entrySize), false);
        if (in->read(entryData.getData(), int(entrySize)) != int(entrySize))
            return false;

        if (block.getSize() < size_t(entrySize))
            block.setSize(size_t(entrySize));
        block.copyFrom(entryData.getData(), 0, size_t(entrySize));
        return true;
    }
    catch (...)
    {
        return false;
    }
}

// The file's own name, whichever separator its path uses.
juce::String ownFileName(const juce::String& path)
{
    return path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false);
}
} // namespace

bool zisValidZipData(const void* bytes, std::size_t size)
{
    if (bytes == nullptr || size == 0)
        return false;
    juce::MemoryInputStream source(bytes, size, false);
    juce::ZipFile zip(source);
    return zip.getNumEntries() > 0;
}

bool zdecompressData(const void* bytes, std::size_t size, juce::MemoryBlock& block)
{
    return readEntry(bytes, size, nullptr, block);
}

bool zreadZipEntry(const void* bytes, std::size_t size, const juce::String& entryName, juce::MemoryBlock& block)
{
    return readEntry(bytes, size, &entryName, block);
}

juce::StringArray zlistZipEntryNames(const juce::String& zipPath)
{
    juce::StringArray names;
    const juce::File file = zexistingFileAtPath(zipPath);
    if (file == juce::File())
        return names;
    juce::ZipFile zip(file);
    for (int i = 0; i < zip.getNumEntries(); ++i)
        names.add(zip.getEntry(i)->filename);
    return names;
}

bool zcreateZipWithFile(const juce::String& zipPath, const juce::String& filePath)
{
    if (zipPath.isEmpty())
        return false;
    const juce::File file = zexistingFileAtPath(filePath);
    if (file == juce::File())
        return false;
    const juce::File target = zpathToFile(zipPath);
    const juce::String entryName = ownFileName(filePath);
    if (entryName.isEmpty())
        return false;

    juce::ZipFile::Builder builder;
    builder.addFile(file, 0, entryName);

    // Written beside the target and moved over it, so an older archive is replaced, not appended to.
    juce::TemporaryFile temp(target);
    {
        juce::FileOutputStream out(temp.getFile());
        if (!out.openedOk() || !builder.writeToStream(out, nullptr))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temp.overwriteTargetFileWithTemporary();
}
