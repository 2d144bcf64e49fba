/*
 * Checks an HTTPS peer's public key digest against a shared pin file. The file is read into a map
 * of peer to digest. A peer already in the map is compared; a new peer is added and the whole map
 * is written back. The read, compare and write all happen under one process-wide lock.
 */
#include "net/http/ZPeerKeyPins.h"

#include "foundation/files/ZFileReplace.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "foundation/text/ByteText.h"

namespace
{
juce::CriticalSection& pinFileLock()
{
    // A function-local static, so every check in the process shares this one lock.
    static juce::CriticalSection lock;
    return lock;
}

bool isDigest(const juce::String& text)
{
    // Only lowercase hex passes, which is why the parse lowercases the digest first.
    return text.length() == 64 && text.containsOnly("0123456789abcdef");
}
} // namespace

juce::File ZPeerKeyPins::zgetDefaultFile()
{
    const juce::String folder = zgetSystemSettings().dataFolder;
    return folder.isEmpty() ? juce::File() : juce::File(folder).getChildFile("PeerKeyPins.txt");
}

std::map<juce::String, juce::String> ZPeerKeyPins::zparsePins(const juce::String& text)
{
    std::map<juce::String, juce::String> pins;
    juce::StringArray lines;
    lines.addLines(text);
    for (const auto& line : lines)
    {
        const juce::String trimmed = line.trim();
        if (trimmed.isEmpty() || trimmed.startsWithChar('#'))
            continue;
        // The peer runs up to the first blank; when a peer appears on several lines, the last
        // valid line wins.
        const juce::String peer = trimmed.upToFirstOccurrenceOf(" ", false, false);
        const juce::String digest = trimmed.fromFirstOccurrenceOf(" ", false, false).trim().toLowerCase();
        if (peer.isNotEmpty() && isDigest(digest))
            pins[peer] = digest;
    }
    return pins;
}

std::map<juce::String, juce::String> ZPeerKeyPins::zreadPinFile(const juce::File& pinFile)
{
    juce::MemoryBlock bytes;
    // An unreadable file gives the same empty map as a missing one.
    if (!pinFile.existsAsFile() || !pinFile.loadFileAsData(bytes))
        return {};
    // Edited by hand, so anything may be in it: never a malformed text.
    return zparsePins(zbytesToText(bytes.getData(), bytes.getSize()));
}

juce::String ZPeerKeyPins::zformatPins(const std::map<juce::String, juce::String>& pins)
{
    // The heading starts with '#', so zparsePins skips it when the file is read back.
    juce::String text = "# Public keys of HTTPS peers, as first seen. Remove a peer's line to accept a new key.\n";
    for (const auto& [peer, digest] : pins)
        text << peer << " " << digest << "\n";
    return text;
}

ZPeerKeyPins::Result ZPeerKeyPins::zcheckPeerKey(const juce::File& pinFile, const juce::String& peer,
                                                 const juce::String& digest)
{
    // Held across reading, comparing and writing, so two connections pinning at once cannot lose
    // each other's entries.
    const juce::ScopedLock hold(pinFileLock());
    // zgetDefaultFile returns an empty File when there is no data folder.
    if (pinFile == juce::File())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZPeerKeyPins::zcheckPeerKey: no data folder to keep the key of " + peer);
        return zpinFailed;
    }
    auto pins = zreadPinFile(pinFile);
    const auto found = pins.find(peer);
    if (found != pins.end())
        return found->second == digest ? zkeyMatches : zkeyChanged;
    pins[peer] = digest;
    // The whole map is written to a sibling temp file, and the pin file is then replaced from it.
    const juce::File temp = pinFile.getSiblingFile("temp_" + pinFile.getFileName());
    if (!zprepareTempFile(temp) || !temp.replaceWithText(zformatPins(pins), false, false, "\n") ||
        !zreplaceFileFromTemp(temp, pinFile))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZPeerKeyPins::zcheckPeerKey: cannot write " + pinFile.getFullPathName());
        temp.deleteFile();
        return zpinFailed;
    }
    temp.deleteFile();
    return zkeyPinned;
}
