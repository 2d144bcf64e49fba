/*
 * Unpacks bytes held in memory as either a gzip member or a zip entry, and lists or builds zip
 * archives on disk. zdecompressData chooses by the gzip magic bytes and otherwise takes the first
 * zip entry. Both readers cap the unpacked size at zmaxZipEntrySize, read into a separate stream
 * first and copy into the caller's block only on success. Exceptions thrown while reading are
 * caught and answered as false.
 */
#include "foundation/files/ZipArchive.h"

#include "foundation/files/PathFile.h"
#include "foundation/text/Hashes.h"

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
        // With no name the first entry is taken; a name that matches no entry finds no entry, and
        // the call gives false.
        const int index = entryName == nullptr ? 0 : zip.getIndexOfFileName(*entryName, false);
        const auto* entry = zip.getEntry(index);
        if (entry == nullptr)
            return false;

        const juce::int64 entrySize = entry->uncompressedSize;
        // An entry declared empty counts as unreadable, like one over the size cap.
        if (entrySize <= 0 || entrySize > zmaxZipEntrySize)
            return false;

        std::unique_ptr<juce::InputStream> in(zip.createStreamForEntry(index));
        if (in == nullptr)
            return false;

        // Read aside first, so that a failed read leaves the caller's block as it was. The memory
        // grows with the bytes that really arrive, never with the size the archive declares.
        juce::MemoryOutputStream entryData;
        // Fewer bytes than declared, as from a truncated archive, fail the read.
        if (entryData.writeFromInputStream(*in, entrySize) != entrySize)
            return false;

        // The block is only ever grown: a larger block keeps its size and its bytes past
        // entrySize, and the entry is copied to its start.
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

bool isGzipData(const void* bytes, std::size_t size)
{
    const auto* b = static_cast<const std::uint8_t*>(bytes);
    // A gzip member holds at least 18 bytes (a 10-byte header and an 8-byte trailer), and this
    // minimum also keeps the trailer read in readGzip inside the buffer.
    return bytes != nullptr && size >= 18 && b[0] == 0x1f && b[1] == 0x8b;
}

// Unpacks one gzip member; only a stream whose trailer (CRC-32 and size of the unpacked bytes,
// both little-endian) matches what came out counts as read.
bool readGzip(const void* bytes, std::size_t size, juce::MemoryBlock& block)
{
    try
    {
        juce::MemoryInputStream source(bytes, size, false);
        juce::GZIPDecompressorInputStream in(&source, false, juce::GZIPDecompressorInputStream::gzipFormat);
        juce::MemoryOutputStream unpacked;
        // Asking for one byte more than the cap lets an oversized stream show itself as a count
        // above the cap instead of being cut off silently.
        const juce::int64 count = unpacked.writeFromInputStream(in, zmaxZipEntrySize + 1);
        if (count <= 0 || count > zmaxZipEntrySize)
            return false;
        // The trailer is read from the last 8 bytes of the input, so the check matches only when
        // the member ends the buffer; the size field is compared as 32 bits.
        const auto* trailer = static_cast<const std::uint8_t*>(bytes) + size - 8;
        if (juce::ByteOrder::littleEndianInt(trailer + 4) != std::uint32_t(count) ||
            juce::ByteOrder::littleEndianInt(trailer) != ~zupdateCRC32(unpacked.getData(), int(count)))
            return false;
        if (block.getSize() < size_t(count))
            block.setSize(size_t(count));
        block.copyFrom(unpacked.getData(), 0, size_t(count));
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
    // "dir\sub/name.txt" gives "name.txt", and a path that ends in a separator gives an empty
    // name.
    return path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false);
}
} // namespace

bool zisValidZipData(const void* bytes, std::size_t size)
{
    if (bytes == nullptr || size == 0)
        return false;
    juce::MemoryInputStream source(bytes, size, false);
    juce::ZipFile zip(source);
    // Valid here means the framework found at least one entry; nothing is unpacked.
    return zip.getNumEntries() > 0;
}

bool zdecompressData(const void* bytes, std::size_t size, juce::MemoryBlock& block)
{
    if (isGzipData(bytes, size))
        return readGzip(bytes, size, block);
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
    // Level 0 stores the file without compression, under its own file name without its folders.
    builder.addFile(file, 0, entryName);

    // Written beside the target and moved over it, so an older archive is replaced, not appended to.
    juce::TemporaryFile temp(target);
    {
        // The block closes the stream before the temporary file is moved; on each earlier return
        // the TemporaryFile destructor deletes the temporary and the target stays as it was.
        juce::FileOutputStream out(temp.getFile());
        if (!out.openedOk() || !builder.writeToStream(out, nullptr))
            return false;
        out.flush();
        // Write failures show up in the stream's status after the flush, so the status is checked
        // before the move.
        if (out.getStatus().failed())
            return false;
    }
    return temp.overwriteTargetFileWithTemporary();
}
