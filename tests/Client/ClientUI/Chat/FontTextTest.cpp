// The font text: parsed, validated, written back; and the
// user's font kept in the account's Config.dat.

#include "Client/ClientUI/Chat/FontText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Client/ClientUI/Chat/UserFontStore.h"
#include "Platform/Base/IniFile.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

// Checks the six-field font text in both directions and then the storing of such a text.
// ReadFontText gives the fields or nothing, FontFieldsText writes them back, and StoreUserFont
// compares a new text with the entry in memory before it touches the file.
TEST(FontText, ATextReadsAsItsFontAndBack) {
    std::optional<TFontFields> font = ReadFontText("宋体,12,255,1,0,1");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name, "宋体");
    EXPECT_EQ(font->Size, 12);
    EXPECT_EQ(font->Color, 255);
    EXPECT_EQ(font->Style, fsBold | fsUnderline);
    EXPECT_EQ(FontFieldsText(*font), "宋体,12,255,1,0,1");
    // An empty name and a size of 0 are replaced by 宋体 and 9, while colour and style are kept.
    EXPECT_EQ(FontFieldsText({"", 0, 16711680, fsItalic}), "宋体,9,16711680,0,1,0");
    // Only "1" sets a flag.
    EXPECT_EQ(ReadFontText("Arial,9,0,2,1,0")->Style, fsItalic);
}

TEST(FontText, DamagedTextsAreRefused) {
    // Wrong field counts, an empty field, letters for a number and even a blank after the 9 refuse
    // the whole text. A flag of 2 is still a number, so it is read, as not set.
    const char* damaged[] = {
        "",
        "宋体,9,0,0,0",
        "宋体",
        "宋体,x,0,0,0,0",
        "宋体,9,red,0,0,0",
        "宋体,9,0,0,0,yes",
        "宋体,9,0,,0,0",
        "宋体,9 ,0,0,0,0",
    };
    for (const char* text : damaged)
        EXPECT_FALSE(ReadFontText(text)) << text;
    EXPECT_TRUE(ReadFontText(kDefaultFontText));
}

TEST(UserFontStore, ANewTextIsKeptAndWrittenToTheAccountsFile) {
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("corvane-userfont-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::string file = (folder / "Users" / "Ann" / "Config.dat").string();
    std::string entry = kDefaultFontText;

    EXPECT_FALSE(StoreUserFont(entry, "Chat", kDefaultFontText, file));
    EXPECT_FALSE(fs::exists(file)) << "an unchanged text writes nothing";

    // A changed text updates entry and the file together, and the folders above the file, which do
    // not exist yet, are made on the way.
    EXPECT_TRUE(StoreUserFont(entry, "Chat", "黑体,12,255,1,0,0", file));
    EXPECT_EQ(entry, "黑体,12,255,1,0,0");
    EXPECT_EQ(TIniFile(file).ReadString("Font", "Chat", ""), "黑体,12,255,1,0,0");

    std::string laba = kDefaultFontText;
    // The second key goes into the same section and must leave the Chat entry as it was.
    EXPECT_TRUE(StoreUserFont(laba, "Laba", "宋体,10,0,0,0,0", file));
    EXPECT_EQ(TIniFile(file).ReadString("Font", "Chat", ""), "黑体,12,255,1,0,0");
    EXPECT_EQ(TIniFile(file).ReadString("Font", "Laba", ""), "宋体,10,0,0,0,0");
    fs::remove_all(folder);
}

}  // namespace
