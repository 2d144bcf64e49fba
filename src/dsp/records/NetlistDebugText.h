#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text of the netlists' debug files, built as bytes: every "\n" becomes carriage return and
// line feed, and byte dumps keep their bytes as they are (a "%c" column holds raw bytes).

// Appends the text with each "\n" written as "\r\n".
void zappendDebugLine(std::string& out, const char* text);

// How a dump line ends after its 16 bytes, each form with the line's offset in the area first.
enum class ZDebugDumpColumns
{
    bytesOnly,      // "%06d: %02x ... %02x \n"
    signedWords,    // "...     (%10d, %10d, %10d, %10d)\n": the four big-endian 32-bit values
    characters,     // "...     (%c%c%c%c%c%c%c%c %c%c%c%c%c%c%c%c)\n"
    noOffsetIndent, // "        %02x ... %02x\n": no offset, an eight-blank indent
};

// Appends the area's bytes 16 to a line (a short last line is padded with 0xFF).
void zappendDebugDump(std::string& out, const std::uint8_t* bytes, std::size_t size, ZDebugDumpColumns columns);

// Appends "0x%02x%02x%02x%02x," and CR LF for every four bytes.
void zappendWordDump(std::string& out, const std::uint8_t* bytes, std::size_t size);
