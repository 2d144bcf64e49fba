// The build-time tool that turns a table's .tsv source into C++ must refuse a malformed source,
// naming the file and the line, so that a broken table fails the build instead of shipping.
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

namespace
{
// The exact first line the tool expects: an id column and seven language columns, tab-separated
// and ending in a newline.
const char* const header = "id\ten\tzh-Hans\tzh-Hant\tde\tit\tfr\tes\n";

// exitCode -1 marks a tool that failed to start or to finish, kept apart from the tool's own exit
// codes; wroteSource tells whether the output file exists afterwards.
struct GeneratorRun
{
    int exitCode;
    juce::String output;
    bool wroteSource;
};

// Passes zcells, the row count the table must have, the source path and the output path. Output is
// read before waiting up to 10 s, and the tool is killed on time-out.
GeneratorRun runGenerator(const ZTempFolder& temp, const juce::File& table, int rowCount)
{
    const juce::File out = temp.zgetChild("cells.cpp");
    juce::ChildProcess tool;
    const juce::StringArray args{ZTEXTGEN_PATH, "zcells", juce::String(rowCount), table.getFullPathName(),
                                 out.getFullPathName()};
    if (!tool.start(args))
        return {-1, "could not start the generator", false};
    const juce::String output = tool.readAllProcessOutput();
    if (!tool.waitForProcessToFinish(10000))
    {
        tool.kill();
        return {-1, "the generator did not finish", false};
    }
    return {static_cast<int>(tool.getExitCode()), output, out.existsAsFile()};
}

juce::File writeBytes(const ZTempFolder& temp, const std::string& bytes)
{
    // Every call writes the same table.tsv, so each case needs a folder of its own.
    const juce::File file = temp.zgetChild("table.tsv");
    if (bytes.empty())
        file.create(); // replaceWithData() deletes the file for no bytes
    else
        file.replaceWithData(bytes.data(), bytes.size());
    return file;
}
} // namespace

TEST(TextTableGenerator, AcceptsAWellFormedTable)
{
    ZTempFolder temp;
    // Three rows for a count of 3: UTF-8 cells, a row with no text at all, and escaped line
    // breaks, tabs, backslashes and quotes, with blanks kept at the ends of cells.
    const std::string table = std::string(header) +
                              "0\tOk\t\xe7\xa1\xae\xe5\xae\x9a\t\t\t\t\t\n"          // UTF-8 cells
                              "1\t\t\t\t\t\t\t\n"                                    // a row without text
                              "2\t two\\nlines \\t\\\\ \"q\" \tzwei\\r\t\t\t\t\t\n"; // escapes and blanks
    const GeneratorRun run = runGenerator(temp, writeBytes(temp, table), 3);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.wroteSource);
}

TEST(TextTableGenerator, RefusesMalformedTablesNamingTheLine)
{
    const std::string row0 = "0\tOk\t\t\t\t\t\t\n";
    const std::string row1 = "1\tCancel\t\t\t\t\t\t\n";
    struct Case
    {
        const char* what;
        std::string bytes;
        int rowCount;
        int line;
    };
    const Case cases[] = {
        {"empty file", "", 2, 0},
        {"byte order mark", "\xef\xbb\xbf" + std::string(header) + row0 + row1, 2, 1},
        {"wrong header", "id\ten\tzh\tzh-Hant\tde\tit\tfr\tes\n" + row0 + row1, 2, 1},
        {"header only", header, 2, 1},
        {"CRLF line ends", std::string(header) + "0\tOk\t\t\t\t\t\t\r\n" + row1, 2, 2},
        {"no final line end", std::string(header) + row0 + "1\tCancel\t\t\t\t\t\t", 2, 3},
        {"seven fields", std::string(header) + row0 + "1\tCancel\t\t\t\t\t\n", 2, 3},
        {"nine fields", std::string(header) + "0\tOk\t\t\t\t\t\t\t\n" + row1, 2, 2},
        {"ids out of order", std::string(header) + row1 + row0, 2, 2},
        {"gap in the ids", std::string(header) + row0 + "2\tCancel\t\t\t\t\t\t\n", 2, 3},
        {"id with a leading zero", std::string(header) + "00\tOk\t\t\t\t\t\t\n" + row1, 2, 2},
        {"blank line", std::string(header) + row0 + "\n" + row1, 2, 3},
        {"too few rows", std::string(header) + row0, 2, 2},
        {"too many rows", std::string(header) + row0 + row1 + "2\tMore\t\t\t\t\t\t\n", 2, 4},
        {"unknown escape", std::string(header) + row0 + "1\tCan\\xcel\t\t\t\t\t\t\n", 2, 3},
        {"backslash ending a cell", std::string(header) + row0 + "1\tCancel\t\t\t\\\t\t\t\n", 2, 3},
        {"translation without English", std::string(header) + row0 + "1\t\t\t\t\t\t\tCancelar\n", 2, 3},
        {"invalid UTF-8", std::string(header) + row0 + "1\tCancel\t\xe7\xa1\t\t\t\t\t\n", 2, 3},
        {"overlong UTF-8", std::string(header) + row0 + "1\tCancel\t\xc0\xaf\t\t\t\t\t\n", 2, 3},
        {"control character",
         std::string(header) + row0 +
             "1\tCan\x01"
             "cel\t\t\t\t\t\t\n",
         2, 3},
    };
    for (const auto& c : cases)
    {
        // A fresh folder per case keeps an earlier case's table or output file from deciding this
        // one's result.
        ZTempFolder temp;
        const juce::File table = writeBytes(temp, c.bytes);
        const GeneratorRun run = runGenerator(temp, table, c.rowCount);
        EXPECT_EQ(run.exitCode, 1) << c.what << ": " << run.output;
        EXPECT_FALSE(run.wroteSource) << c.what;
        // Errors must carry a path:line: prefix, so the build log points at the faulty line.
        EXPECT_TRUE(run.output.contains(table.getFullPathName() + ":" + juce::String(c.line) + ":"))
            << c.what << ": " << run.output;
    }
}

TEST(TextTableGenerator, RefusesAMissingFile)
{
    ZTempFolder temp;
    const juce::File missing = temp.zgetChild("missing.tsv");
    const GeneratorRun run = runGenerator(temp, missing, 2);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.wroteSource);
    // Only the path is expected here, with no line number.
    EXPECT_TRUE(run.output.contains(missing.getFullPathName())) << run.output;
}
