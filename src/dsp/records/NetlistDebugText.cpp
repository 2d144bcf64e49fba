/*
 * Formats the text of the netlist debug files: lines ending in CR LF, hex dumps of 16 bytes a line
 * with an optional decoded column, and dumps of four-byte words as C-style hex literals. Every
 * dump line goes through formatted, so no single line is longer than 255 characters.
 */
#include "dsp/records/NetlistDebugText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace
{
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// vsnprintf answers the length the whole text would need, so a 300-character result keeps only its
// first 255 characters, and an error (a negative answer) gives an empty string.
std::string formatted(const char* format, ...)
{
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    return std::string(line, std::size_t(length > 0 ? std::min(length, int(sizeof(line)) - 1) : 0));
}

// Reads four bytes as one big-endian signed value: ff ff ff fe gives -2.
std::int32_t signedWord(const std::uint8_t* b)
{
    return std::int32_t((std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
                        std::uint32_t(b[3]));
}
} // namespace

void zappendDebugLine(std::string& out, const char* text)
{
    for (const char* c = text; *c != '\0'; ++c)
    {
        if (*c == '\n')
            out += "\r\n";
        else
            out += *c;
    }
}

void zappendDebugDump(std::string& out, const std::uint8_t* bytes, std::size_t size, ZDebugDumpColumns columns)
{
    for (std::size_t offset = 0; offset < size; offset += 16)
    {
        std::uint8_t b[16];
        // Bytes past the area's end read as 0xFF, so a 20-byte area prints its second line as four
        // real bytes followed by twelve ff.
        for (std::size_t i = 0; i < 16; ++i)
            b[i] = offset + i < size ? bytes[offset + i] : 0xFF;
        const std::string hex = formatted("%02x %02x %02x %02x  %02x %02x %02x %02x    %02x %02x %02x %02x  %02x %02x "
                                          "%02x %02x",
                                          b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11],
                                          b[12], b[13], b[14], b[15]);
        if (columns == ZDebugDumpColumns::noOffsetIndent)
        {
            out += "        " + hex + "\r\n";
            continue;
        }
        // The offset is printed in decimal, so the third line starts "000032: ".
        out += formatted("%06d: ", int(offset)) + hex;
        switch (columns)
        {
        case ZDebugDumpColumns::signedWords:
            out += formatted("     (%10d, %10d, %10d, %10d)", signedWord(b), signedWord(b + 4), signedWord(b + 8),
                             signedWord(b + 12));
            break;
        // The bytes go in raw, NUL and control bytes included, as two groups of eight with a blank
        // between them.
        case ZDebugDumpColumns::characters:
            out += "     (";
            out.append(reinterpret_cast<const char*>(b), 8);
            out += ' ';
            out.append(reinterpret_cast<const char*>(b + 8), 8);
            out += ')';
            break;
        default:
            out += ' ';
            break;
        }
        out += "\r\n";
    }
}

void zappendWordDump(std::string& out, const std::uint8_t* bytes, std::size_t size)
{
    // Only whole words are written: a 10-byte area gives two lines, and its last two bytes are
    // dropped.
    for (std::size_t offset = 0; offset + 4 <= size; offset += 4)
        out += formatted("0x%02x%02x%02x%02x,\r\n", bytes[offset], bytes[offset + 1], bytes[offset + 2],
                         bytes[offset + 3]);
}
