// Build tool: turns one localised text table from its .tsv source into a C++ source that holds
// the cells as UTF-8 literals, row after row, seven languages per row.
// Usage: ztextgen <array name> <row count> <table.tsv> <out.cpp>
//
// The source is checked strictly, and any fault fails the build with "file:line: reason":
// UTF-8 without BOM and with LF line ends; the header line; one line per row with the id in
// order and exactly 8 TAB-separated fields; only the escapes \n \t \r and \\; a row without an
// English text holds no text at all; exactly <row count> rows and a final line end.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Each row stores this many cells, one for each language column after the id in the header.
constexpr int languageCount = 7;
constexpr const char* headerLine = "id\ten\tzh-Hans\tzh-Hant\tde\tit\tfr\tes";

// main prints it as "file:line: reason".
struct SourceError
{
    int line; // 0: the file as a whole
    std::string reason;
};

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one (overlong forms,
// surrogates and code points past U+10FFFF count as invalid).
std::size_t utf8SequenceLength(const std::string& text, std::size_t i)
{
    // Bytes are cast to unsigned char so values 0x80 to 0xff compare as such instead of as
    // negative chars.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned int codePoint = 0;
    // Leads 0xc0 and 0xc1 can only start overlong two-byte forms, so two-byte sequences need no
    // overlong check below; leads above 0xf4 would pass U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf)
    {
        length = 2;
        codePoint = lead & 0x1fu;
    }
    else if (lead >= 0xe0 && lead <= 0xef)
    {
        length = 3;
        codePoint = lead & 0x0fu;
    }
    else if (lead >= 0xf0 && lead <= 0xf4)
    {
        length = 4;
        codePoint = lead & 0x07u;
    }
    else
        return 0;
    // A sequence cut off at the end of the line is invalid.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
    {
        if ((byte(i + k) & 0xc0u) != 0x80u)
            return 0;
        // Example: bytes c3 a9 give 0xc3 & 0x1f = 3, then (3 << 6) | 0x29 = 0xe9.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3fu);
    }
    // Example: e0 80 80 decodes to 0, below 0x800, so it is overlong.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    if (overlong || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

std::optional<std::string> checkLineCharacters(const std::string& line)
{
    for (std::size_t i = 0; i < line.size();)
    {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // CR gets its own message because a CRLF file split on LF leaves CR at the end of each
        // line.
        if (c == '\r')
            return "carriage return in the line (line ends must be LF only)";
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return "control character " + std::to_string(c) + " in the line";
        const std::size_t length = utf8SequenceLength(line, i);
        if (length == 0)
            return "invalid UTF-8 at byte " + std::to_string(i + 1) + " of the line";
        i += length;
    }
    return std::nullopt;
}

// Every TAB splits, and empty fields are kept: "a\t\tb" gives "a", "", "b", and an empty line
// gives one empty field.
std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// The decoded text goes into text, which is cleared first so one buffer can be reused; on failure
// the message is returned and text is left partial.
std::optional<std::string> unescapeCell(const std::string& cell, std::string& text)
{
    text.clear();
    for (std::size_t i = 0; i < cell.size(); ++i)
    {
        if (cell[i] != '\\')
        {
            text += cell[i];
            continue;
        }
        // The pre-increment steps onto the escape character; a lone backslash at the end has none.
        if (++i == cell.size())
            return std::string("backslash at the end of a cell");
        switch (cell[i])
        {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            return std::string("invalid escape \\") + cell[i] + " (only \\n, \\t, \\r and \\\\ are allowed)";
        }
    }
    return std::nullopt;
}

// Reads and checks the whole source; fills cells (rows × 7) or returns the first fault.
std::optional<SourceError> readTable(const std::string& content, int rowCount, std::vector<std::string>& cells)
{
    if (content.empty())
        return SourceError{0, "the file is empty"};
    // compare on content shorter than three bytes compares the shorter substring and does not
    // throw.
    if (content.compare(0, 3, "\xef\xbb\xbf") == 0)
        return SourceError{1, "the file starts with a byte order mark"};
    if (content.back() != '\n')
    {
        const auto lines = 1 + std::count(content.begin(), content.end(), '\n');
        return SourceError{static_cast<int>(lines), "the last line has no line end"};
    }

    int lineNumber = 0;
    std::size_t start = 0;
    while (start < content.size())
    {
        // Because content ends with LF, find always succeeds inside the loop.
        const std::size_t end = content.find('\n', start);
        const std::string line = content.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        if (const auto fault = checkLineCharacters(line))
            return SourceError{lineNumber, *fault};
        if (lineNumber == 1)
        {
            if (line != headerLine)
                return SourceError{
                    1, "the header must be \"id<TAB>en<TAB>zh-Hans<TAB>zh-Hant<TAB>de<TAB>it<TAB>fr<TAB>es\""};
            continue;
        }

        const int expectedId = lineNumber - 2;
        // This is checked before splitting, so extra rows fail with this message rather than a
        // field-count error.
        if (expectedId >= rowCount)
            return SourceError{lineNumber, "more rows than the table's " + std::to_string(rowCount)};
        const auto fields = splitFields(line);
        if (fields.size() != 1 + languageCount)
            return SourceError{lineNumber, "expected 8 TAB-separated fields (id and 7 cells), found " +
                                               std::to_string(fields.size())};
        if (fields[0] != std::to_string(expectedId))
            return SourceError{lineNumber, "id \"" + fields[0] + "\" where " + std::to_string(expectedId) +
                                               " was expected (ids run from 0 in order without gaps)"};

        std::string text;
        bool anyText = false;
        for (int column = 0; column < languageCount; ++column)
        {
            if (const auto fault = unescapeCell(fields[1 + column], text))
                return SourceError{lineNumber, "column " + std::to_string(column + 2) + ": " + *fault};
            anyText = anyText || !text.empty();
            // Cells are appended even when empty, so row r occupies indexes r * 7 to r * 7 + 6.
            cells.push_back(text);
        }
        // This is the English cell of the row just added.
        if (cells[cells.size() - languageCount].empty() && anyText)
            return SourceError{lineNumber, "a row without an English text must not hold translations"};
    }

    // lineNumber - 1 is the number of data rows; a header-only file gives 0, which fails because
    // rowCount is at least 1.
    if (lineNumber == 0 || lineNumber - 1 != rowCount)
        return SourceError{lineNumber, "the table has " + std::to_string(std::max(lineNumber - 1, 0)) +
                                           " rows, expected " + std::to_string(rowCount)};
    return std::nullopt;
}

// Only quote, backslash, LF, TAB and CR are escaped; readTable has already refused the other
// control characters.
std::string cppLiteral(const std::string& text)
{
    std::string literal = "\"";
    for (char c : text)
    {
        switch (c)
        {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\n':
            literal += "\\n";
            break;
        case '\t':
            literal += "\\t";
            break;
        case '\r':
            literal += "\\r";
            break;
        default:
            literal += c; // printable ASCII or checked UTF-8
        }
    }
    return literal + "\"";
}

bool isIdentifier(const std::string& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}
} // namespace

// Exit code 2 means bad arguments, and 1 means a read, check or write failure.
int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: ztextgen <array name> <row count> <table.tsv> <out.cpp>\n");
        return 2;
    }
    const std::string arrayName = argv[1];
    const std::string source = argv[3];
    const fs::path output = argv[4];
    int rowCount = 0;
    try
    {
        // stoi throws on text with no leading number or on overflow, and the catch turns that into
        // 0, which is rejected. Trailing characters are accepted, so "12x" gives 12.
        rowCount = std::stoi(argv[2]);
    }
    catch (...)
    {
        rowCount = 0;
    }
    if (!isIdentifier(arrayName) || rowCount <= 0)
    {
        std::fprintf(stderr, "usage: ztextgen <array name> <row count> <table.tsv> <out.cpp>\n");
        return 2;
    }

    // Binary mode passes CR bytes through unchanged, so the CRLF check sees them on any platform.
    std::ifstream in(source, std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "ztextgen: %s: cannot read the file\n", source.c_str());
        return 1;
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::vector<std::string> cells;
    if (const auto fault = readTable(content, rowCount, cells))
    {
        std::fprintf(stderr, "ztextgen: %s:%d: %s\n", source.c_str(), fault->line, fault->reason.c_str());
        return 1;
    }

    std::ostringstream out;
    // The array size is written as rowCount * zlanguageCount and resolved when the generated
    // source is compiled.
    out << "// generated by ztextgen from " << fs::path(source).filename().string() << "; edit that file instead\n"
        << "#include \"localisation/TextTableCells.h\"\n\n"
        << "const char* const " << arrayName << "[" << rowCount << " * zlanguageCount] = {\n";
    for (int row = 0; row < rowCount; ++row)
    {
        out << "    // " << row << "\n";
        for (int column = 0; column < languageCount; ++column)
            out << "    " << cppLiteral(cells[static_cast<std::size_t>(row * languageCount + column)]) << ",\n";
    }
    out << "};\n";

    // Written beside the target and moved over it, so a failed run never leaves half a source.
    const fs::path temporary = output.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        file.flush();
        // The flush makes write errors show in the stream state before the rename.
        if (!file)
        {
            std::fprintf(stderr, "ztextgen: %s: cannot write the file\n", temporary.string().c_str());
            return 1;
        }
    }
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing.
    fs::rename(temporary, output, ec);
    if (ec)
    {
        std::fprintf(stderr, "ztextgen: %s: cannot write the file (%s)\n", output.string().c_str(),
                     ec.message().c_str());
        // Removing the temporary reuses ec, and its result is ignored because the rename error has
        // already been reported.
        fs::remove(temporary, ec);
        return 1;
    }
    return 0;
}
