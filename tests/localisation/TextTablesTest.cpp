/*
 * Reads the label, message and tooltip tables through their lookups and checks exact texts in
 * every language and the fall-back to English where a translation cell is empty. It also checks
 * the unknown texts for ids outside a table and how language indices outside the seven columns are
 * handled. Each table keeps its own current language as process-wide state, so the fixture resets
 * all three to English around every test. Several tests compare addresses to check that lookups
 * hand out references to stored strings.
 */
#include "localisation/TextTables.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
enum class Table
{
    label,
    message,
    tooltip
};

// Used only to label failure messages.
const char* tableName(Table table)
{
    return table == Table::label ? "label" : table == Table::message ? "message" : "tooltip";
}

// Passes on the reference each lookup returns, not a copy, so address comparisons made through it
// stay meaningful.
const juce::String& textOf(Table table, int textId)
{
    switch (table)
    {
    case Table::label:
        return zgetLabelText(textId);
    case Table::message:
        return zgetMessageText(textId);
    default:
        return zgetTooltipText(textId);
    }
}

// All three setters are needed because each table's language is set on its own, as
// EachTableHasItsOwnLanguage shows.
void setAllLanguages(int languageIndex)
{
    zsetLabelLanguage(languageIndex);
    zsetMessageLanguage(languageIndex);
    zsetTooltipLanguage(languageIndex);
}

// Every test starts and ends in English, as the process does.
class TextTables : public ::testing::Test
{
protected:
    // Without the reset, a language chosen by one test would carry into the next, and results
    // would depend on test order.
    void SetUp() override { setAllLanguages(0); }
    void TearDown() override { setAllLanguages(0); }
};

// The translation column indices; English is column 0, so 0 to 6 are the valid languages.
constexpr int simplifiedChinese = 1, traditionalChinese = 2, german = 3, italian = 4, french = 5, spanish = 6;

// Rows whose texts are given in full, in the languages given; an empty translation shows English.
struct QuotedRow
{
    Table table;
    int textId;
    // Indexed by the same language numbers, so texts[0] is the English cell.
    const char* texts[7]; // UTF-8, one per language
};

// Where a cell repeats the English text, as in label 35 for columns 1 to 4 or tooltip 38 in
// traditional Chinese, the translation is empty and English shows. Label 274 keeps a trailing
// blank in Spanish.
const QuotedRow quotedRows[] = {
    {Table::label,
     0,
     {"Network View", "网络模式", "網絡模式", "Netzwerk", "Network View", "Vue Réseau", "Visualización Red"}},
    {Table::label, 35, {"Clear", "Clear", "Clear", "Clear", "Clear", "Effacer", "Borrar"}},
    {Table::label, 160, {"MIPs %", "指令执行百分比", "指令執行百分比", "MIPs %", "MIPs %", "% MIPs", "MIPs %"}},
    {Table::label,
     274,
     {"Under ONLINE mode\nSelection Not Available", "在在线模式\n选择不可用", "在在線模式\n選擇不可用",
      "Im ONLINE Modus\nAuswahl nicht verfügbar", "Under ONLINE mode\nSelection Not Available",
      "Mode ONLINE activé\nSélection non disponible", "En Modo ONLINE\nSelección No Disponible "}},
    {Table::label, 569, {"Company :", "公司名称：", "公司名稱：", "Firmen :", "Firma : ", "Société :", "Empresa :"}},
    {Table::label,
     714,
     {"Language Setup", "语言设置", "語言設置", "Sprache", "Language Setup", "Language Setup", "Language Setup"}},
    {Table::label, 997, {"Tamsin", "Tamsin", "Tamsin", "Tamsin", "Tamsin", "Tamsin", "Tamsin"}},
    {Table::label, 1003, {"", "", "", "", "", "", ""}},
    {Table::label, 1009, {"", "", "", "", "", "", ""}},
    {Table::message,
     0,
     {"Please select the project file to open.", "请选择项目", "請選擇項目",
      "Bitte wählen Sie das Projekt aus, das geöffnet werden soll", "Please select the project file to open.",
      "Veuillez sélectionner le fichier de Projet à ouvrir.",
      "Por favor, seleccione el archivo de proyecto que desea abrir"}},
    {Table::message,
     401,
     {"Cannot open file : ", "不能打开文件 : ", "不能打開文件 : ", "Cannot open file : ", "Cannot open file : ",
      "Cannot open file : ", "Cannot open file : "}},
    {Table::message, 171, {"", "", "", "", "", "", ""}},
    {Table::tooltip,
     0,
     {"Device not Online.", "设备不在线.", "設備不在線.", "Gerät nicht Online.", "Device not Online.",
      "Appareil pas Online.", "¡Dispositivo no OnLine."}},
    {Table::tooltip,
     38,
     {"Maximize Window", "最大化窗口", "Maximize Window", "Fenster maximieren", "Maximize Window", "Maximize Window",
      "Maximize Window"}},
    {Table::tooltip,
     236,
     {"Log files are available to download", "Log files are available to download",
      "Log files are available to download", "Log files are available to download",
      "Log files are available to download", "Log files are available to download",
      "Log files are available to download"}},
};

// The text one table holds under one id.
struct TextRow
{
    Table table;
    int textId;
    const char* text;
};

// English texts given character for character: line breaks, leading and trailing blanks, quotes.
const TextRow englishRows[] = {
    {Table::label, 65, "Meters"},
    {Table::label, 76, "Meters"},
    {Table::label, 79, "Ok"},
    {Table::label, 624,
     "FIRMWARE UPDATE IN PROGRESS.\nThis may take up to 10 minutes.\nDO NOT power off the device. When "
     "complete,\ndevice will come back online.\n \n "},
    {Table::label, 722, "Instruction Mem "},
    {Table::label, 748, " (Not Loaded Yet!)"},
    {Table::label, 870, " CAN Bus ID"},
    {Table::label, 1001, "Please load UCI configuration file via Virivive rivudize"},
    {Table::message, 7, "Please select the property file."},
    {Table::message, 8, "\n\nError Setting Project ONLINE:\n\nPlease fix the following error and retry.\n\n"},
    {Table::message, 12, "Device \""},
    {Table::message, 13, "\" is NOT ONLINE, will skip loading this device."},
    {Table::message, 121, "New name already in use, suggest to use the following name : "},
    {Table::message, 294,
     " is now available.\nPlease click \"Download Latest Software\" button to download the install package.\n\n"},
    {Table::message, 295,
     "New Device Firmware versions are now available. Please go to Device Firmware Download Manager to check and "
     "download the latest device firmware.\n\n"},
    {Table::message, 388, "\"\n\nCurrently running panel design will be deleted.\n\nDo you want to proceed?"},
    {Table::message, 404,
     " which is larger than the max number of Tap defined in FIR filter. Either increase the number of Tap or "
     "decrease the number of coefficients in file."},
    {Table::message, 428, "CAN Bus ID already in use. Please select a different CAN bus ID"},
    {Table::message, 495,
     "Note that the maximum phantom power made available is 100mA for the device. Please calculate the total "
     "current draw across all phantom power microphones using the microphone specifications and ensure it is below "
     "this limitation to prevent power shutdown and possible hardware damage."},
    {Table::tooltip, 11, "Load the project design to all physical devices and switch to online device control mode."},
    {Table::tooltip, 12, "Finished online control mode and switch back to offline design mode."},
    {Table::tooltip, 17, "Save Project"},
    {Table::tooltip, 21,
     "Arrange opened windows in Tile mode\n(Available only when opened windows is less than or equal to 4)"},
    {Table::tooltip, 24,
     "Detected outdated firmware version, may still be compatible with the software, recommend to upgrade device "
     "firmware.\n"},
    {Table::tooltip, 84, "DSP processing resource usage (MIPS) in core "},
    {Table::tooltip, 152,
     "When enabled for a password protected page, the page will auto logout after the specified time period. "},
    {Table::tooltip, 173,
     "Treat this button as an action button. When pressed, it will send out a specific target control value. "
     "Otherwise, it will be treated as an toggle button which send '0' or '1' to the target."},
    {Table::tooltip, 179,
     "This action trigger module configure what action need to be taken when certain logic input channel of this "
     "module is ON. You can connect up this module input pin to the Logic Output Module output channel. Double "
     "click on this module to configure the action.\n\nNote: that each channel can only be connected to one and "
     "only one other channel"},
    {Table::tooltip, 216, "Start the driver testing mode to verify and debug the Lua Device Driver."},
    {Table::tooltip, 224, "The timeout period for the master password. "},
};
} // namespace

// fromUTF8 reads the literals as UTF-8, so accented and Chinese characters compare as characters
// rather than raw bytes.
TEST_F(TextTables, QuotedRowsReadInEveryLanguage)
{
    for (const auto& row : quotedRows)
        for (int language = 0; language < 7; ++language)
        {
            setAllLanguages(language);
            EXPECT_EQ(textOf(row.table, row.textId), juce::String::fromUTF8(row.texts[language]))
                << tableName(row.table) << " " << row.textId << " language " << language;
        }
}

// Runs in English only, as left by SetUp; breaks, blanks and quotes at the ends of texts must come
// through unchanged.
TEST_F(TextTables, EnglishTextsKeepLineBreaksBlanksAndQuotes)
{
    for (const auto& row : englishRows)
        EXPECT_EQ(textOf(row.table, row.textId), juce::String::fromUTF8(row.text))
            << tableName(row.table) << " " << row.textId;
}

TEST_F(TextTables, SameEnglishUnderTwoIdsKeepsSeparateTranslations)
{
    // Labels 65 and 76 both read Meters in English, yet their Chinese texts differ, so
    // translations are held per id rather than per English text.
    zsetLabelLanguage(simplifiedChinese);
    EXPECT_EQ(zgetLabelText(65), juce::String::fromUTF8("电平"));
    EXPECT_EQ(zgetLabelText(76), juce::String::fromUTF8("电平表"));
}

TEST_F(TextTables, LastMessageShowsEnglishOutsideChinese)
{
    // Taken in English, as left by SetUp, before any language change.
    const juce::String englishText = zgetMessageText(495);
    for (int language = 1; language < 7; ++language)
    {
        zsetMessageLanguage(language);
        const bool chinese = language == simplifiedChinese || language == traditionalChinese;
        // Outside the two Chinese columns, message 495 reads exactly as English, Italian included.
        EXPECT_EQ(zgetMessageText(495) == englishText, !chinese) << "language " << language;
    }
}

TEST_F(TextTables, IdsPastTheEndGiveEachTablesUnknownText)
{
    // The last ids are 1009, 495 and 236, so 1010, 496 and 237 are the first past the end. Labels
    // answer with their own wording, tooltips with the message wording.
    const TextRow cases[] = {
        {Table::label, 1010, "*** Unknown ***"},
        {Table::label, 5000, "*** Unknown ***"},
        {Table::label, INT_MAX, "*** Unknown ***"},
        {Table::message, 496, "*** Unknown Message ***"},
        {Table::message, INT_MAX, "*** Unknown Message ***"},
        {Table::tooltip, 237, "*** Unknown Message ***"},
        {Table::tooltip, 1000, "*** Unknown Message ***"},
        // Negative ids are answered the same way instead of reading before the table.
        {Table::label, -1, "*** Unknown ***"},
        {Table::message, -7, "*** Unknown Message ***"},
        {Table::tooltip, INT_MIN, "*** Unknown Message ***"},
    };
    // Repeated for every language, since the unknown text must not depend on the chosen column.
    for (int language = 0; language < 7; ++language)
    {
        setAllLanguages(language);
        for (const auto& c : cases)
            EXPECT_EQ(textOf(c.table, c.textId), juce::String(c.text))
                << tableName(c.table) << " " << c.textId << " language " << language;
    }
    // The tooltip table's unknown text is a string of its own, not the message table's.
    EXPECT_NE(&zgetTooltipText(237), &zgetMessageText(496));
    // Every past-the-end tooltip id gives that same object, whether 237 or 9999.
    EXPECT_EQ(&zgetTooltipText(237), &zgetTooltipText(9999));
}

TEST_F(TextTables, LookupsHandOutTheStoredStringItself)
{
    // Equal addresses on repeated calls show that the lookup returns a reference to one stored
    // string.
    EXPECT_EQ(&zgetLabelText(0), &zgetLabelText(0));
    EXPECT_EQ(&zgetMessageText(401), &zgetMessageText(401));

    // A missing translation gives the English cell itself, not a copy of it.
    const juce::String* englishCell = &zgetTooltipText(38);
    // Tooltip 38 has no traditional Chinese text, so the lookup returns the English cell object
    // itself. The simplified Chinese column holds its own text and so gives another object.
    zsetTooltipLanguage(traditionalChinese);
    EXPECT_EQ(&zgetTooltipText(38), englishCell);
    zsetTooltipLanguage(simplifiedChinese);
    EXPECT_NE(&zgetTooltipText(38), englishCell);

    // A caller's copy shares the stored characters instead of duplicating them.
    const juce::String copy = zgetLabelText(274);
    // juce::String copies share one reference-counted character buffer, so an equal address shows
    // that the copy holds the stored characters.
    EXPECT_EQ(copy.getCharPointer().getAddress(), zgetLabelText(274).getCharPointer().getAddress());
}

TEST_F(TextTables, EachTableHasItsOwnLanguage)
{
    // Only the label table changes, so messages and tooltips stay in English.
    zsetLabelLanguage(french);
    EXPECT_EQ(zgetLabelText(0), juce::String::fromUTF8("Vue Réseau"));
    EXPECT_EQ(zgetMessageText(0), "Please select the project file to open.");
    EXPECT_EQ(zgetTooltipText(0), "Device not Online.");

    zsetMessageLanguage(german);
    zsetTooltipLanguage(spanish);
    EXPECT_EQ(zgetLabelText(0), juce::String::fromUTF8("Vue Réseau"));
    EXPECT_EQ(zgetMessageText(0), juce::String::fromUTF8("Bitte wählen Sie das Projekt aus, das geöffnet werden soll"));
    EXPECT_EQ(zgetTooltipText(0), juce::String::fromUTF8("¡Dispositivo no OnLine."));
    // Tooltip 40 lies in the Spanish gap that runs from 34 on, so it reads English although the
    // tooltip language is Spanish.
    EXPECT_EQ(zgetTooltipText(40), "Minimize Window");
}

TEST_F(TextTables, LanguageIndexOutsideTheColumnsReadsAsEnglish)
{
    // Indices past the columns, negative ones and the int extremes all read as English instead of
    // indexing outside a row.
    for (int language : {7, 8, 100, -1, INT_MIN, INT_MAX})
    {
        setAllLanguages(language);
        EXPECT_EQ(zgetLabelText(0), "Network View") << language;
        // Label 1009 is an empty row, so it gives an empty text rather than the unknown text.
        EXPECT_EQ(zgetLabelText(1009), "") << language;
        EXPECT_EQ(zgetMessageText(401), "Cannot open file : ") << language;
        EXPECT_EQ(zgetMessageText(0), "Please select the project file to open.") << language;
        EXPECT_EQ(zgetTooltipText(236), "Log files are available to download") << language;
        // 237 still gives the unknown text, whatever the language index.
        EXPECT_EQ(zgetTooltipText(237), "*** Unknown Message ***") << language;
    }
    // Italian is a valid column, yet tooltip 0 still reads English, because its Italian cell is
    // empty and falls back.
    setAllLanguages(italian);
    EXPECT_EQ(zgetTooltipText(0), "Device not Online.");
}
