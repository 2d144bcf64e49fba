#pragma once

#include <juce_core/juce_core.h>

#include <map>

// The public keys of HTTPS peers whose certificates the trust store does not vouch for (devices
// with certificates of their own), kept as first seen. The file is plain text, one peer a line:
// the peer, a blank and the SHA-256 digest of its public key in hex. Removing a peer's line
// accepts its next key (a replaced or reset unit). All connections share the file under one lock.
class ZPeerKeyPins
{
public:
    enum Result
    {
        zkeyMatches, // the peer's pinned key
        zkeyPinned,  // first seen: now pinned
        zkeyChanged, // another key than the pinned one
        zpinFailed   // the pin file cannot be written
    };

    // "PeerKeyPins.txt" in the application data folder.
    static juce::File zgetDefaultFile();

    // Compares the digest with the peer's pinned one, pinning it when the peer has none.
    static Result zcheckPeerKey(const juce::File& pinFile, const juce::String& peer, const juce::String& digest);

    // The pins of a file's text; lines that are not a peer and a 64-digit hex digest are skipped.
    static std::map<juce::String, juce::String> zparsePins(const juce::String& text);
    // The pins of a pin file as it lies on disk (bytes that are not UTF-8 read a character a byte);
    // none when there is no file.
    static std::map<juce::String, juce::String> zreadPinFile(const juce::File& pinFile);
    static juce::String zformatPins(const std::map<juce::String, juce::String>& pins);
};
