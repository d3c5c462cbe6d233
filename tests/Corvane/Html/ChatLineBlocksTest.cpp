#include <gtest/gtest.h>

#include <filesystem>

#include "Corvane/Html/ChatLineBlocks.h"
#include "HtmlTestSupport.h"

namespace corvane {
namespace {

using testing::HtmlTest;

// "乗" is 0x81 0x5C in GBK and "亄" is 0x81 0x7B: their trail bytes are "\" and
// "{", which fooled byte scans of GBK text. In memory the text is UTF-8.
constexpr const char* kTrail5C = "乗";
constexpr const char* kTrail7B = "亄";

struct TCase {
    std::string Input;
    std::string Expected;
};

class BlocksTest : public HtmlTest {};

TEST_F(BlocksTest, ExpandEmotionCodes) {
    const TCase cases[] = {
        {"a\\e105b\\E102c", "a<img src=\"{P}Emotions/5.gif\">b<img src=\"{P}VIPEmotions/2.gif\">c"},
        {"\\e101\\e999", "<img src=\"{P}Emotions/1.gif\"><img src=\"{P}Emotions/899.gif\">"},
        {"x\\e099y", "x\\e099y"},
        {"x\\e100y", "x\\e100y"},
        {"x\\eabcy", "x\\eabcy"},
        {"x\\e1a5y", "x\\e1a5y"},
        {"end\\e10", "end\\e10"},
        {"end\\e", "end\\e"},
        {"\\e1050", "<img src=\"{P}Emotions/5.gif\">0"},
        {"\\e099\\e105", "\\e099<img src=\"{P}Emotions/5.gif\">"},
        {"\\e你好吗\\e105", "\\e你好吗<img src=\"{P}Emotions/5.gif\">"},
        {std::string(kTrail5C) + "e105", std::string(kTrail5C) + "e105"},
        {std::string(kTrail5C) + "E105", std::string(kTrail5C) + "E105"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ExpandEmotionCodes(context_, c.Input), P(c.Expected)) << c.Input;
    }
}

TEST_F(BlocksTest, ColorWordIndex) {
    const std::pair<std::string, int> cases[] = {
        {"\\ColorWord5", 5},    {"\\ColorWord12", 12}, {"x\\ColorWord07y", 7},
        {"\\ColorWord123", 12}, {"\\ColorWord", -1},   {"\\ColorWordab", -1},
        {"\\ColorWord5x", -1},  {"no code", -1},       {std::string(kTrail5C) + "ColorWord12", -1},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ColorWordIndex(text), expected) << text;
    }
}

TEST_F(BlocksTest, FormatStyledText) {
    const TCase cases[] = {
        {"Hello", "<FONT STYLE=\"font: 10pt 宋体; color:#000000\">Hello</FONT>"},
        {"Hello{style}color: red", "<FONT STYLE=\"color: red\">Hello</FONT>"},
        {"Hello{style}  font:bold 12pt 宋体; color=#0000FF  ",
         "<FONT STYLE=\"font: bold 12pt 宋体; color: #0000FF\">Hello</FONT>"},
        {"<b>Hi</b>{style}", "<FONT STYLE=\"\"><b>Hi</b></FONT>"},
        {"Hi<script>x</script>{style}color: red; background: url(http://x)",
         "<FONT STYLE=\"color: red\">Hi</FONT>"},
        // Quotes of a font name stay inside the attribute.
        {"Hi{style}font-family: \"a b\"; color: red",
         "<FONT STYLE=\"font-family: &quot;a b&quot;; color: red\">Hi</FONT>"},
        // A style longer than 100 characters never shows up as text.
        {"Hi{style}color: red;" + std::string(120, ' ') + "SHOWN", "<FONT STYLE=\"color: red\">Hi</FONT>"},
        // "亄" ends in the byte of "{" in GBK; it is no style mark.
        {std::string("A") + kTrail7B + "style}color: red",
         std::string("<FONT STYLE=\"font: 10pt 宋体; color:#000000\">A") + kTrail7B +
             "style}color: red</FONT>"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FormatStyledText(context_, c.Input), P(c.Expected)) << c.Input;
    }
}

TEST_F(BlocksTest, SealImageTag) {
    EXPECT_EQ(SealImageTag(context_, -1), "");
    EXPECT_EQ(SealImageTag(context_, 0), P("<img src=\"{P}Seal/0.png\">"));
    EXPECT_EQ(SealImageTag(context_, 2007), P("<img src=\"{P}Seal/7.png\">"));
}

TEST_F(BlocksTest, LevelIconByFilePresence) {
    folder_.AddFile("Dat/255.gif");
    folder_.AddFile("Dat/1050.gif");
    folder_.AddFile("Dat/2030.gif");
    struct {
        int Role, Level;
        const char* Expected;
    } cases[] = {
        {50, 0, ""},                                  // role picture missing
        {255, 1050, "<img src=\"{P}Dat/255.gif\">"},  // the role wins
        {1, 1050, "<img src=\"{P}Dat/1050.gif\">"},   // level picture
        {1, 1040, ""},                                // level picture missing
        {1, 1020, ""},                                // level without a picture
        {1, 2030, "<img src=\"{P}Dat/2030.gif\">"},
        {0x1FF, 1050, ""},                            // low byte 255, but Dat/511.gif is missing
        {30, 1050, "<img src=\"{P}Dat/1050.gif\">"},  // role 30 has no picture rule
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelIconTag(context_, c.Role, c.Level), P(c.Expected)) << c.Role << "/" << c.Level;
    }
}

TEST_F(BlocksTest, PictureLookUpsAreTrustedForTheirLifetimeOnly) {
    std::uint32_t tick = 0xFFFFF000;  // the wrap of the tick is harmless
    const THtmlContext cached(
        folder_.Path(), [] { return TDateTime(testing::kFixedNow); }, [&] { return tick; });
    const std::string icon = testing::WithProgramUrl("<img src=\"{P}Dat/255.gif\">", cached);

    EXPECT_EQ(LevelIconTag(cached, 255, 0), "");
    folder_.AddFile("Dat/255.gif");
    tick += THtmlContext::PictureCheckMs - 1;
    EXPECT_EQ(LevelIconTag(cached, 255, 0), "") << "still trusted: no new look-up";
    tick += 1;
    EXPECT_EQ(LevelIconTag(cached, 255, 0), icon) << "looked up again";

    std::filesystem::remove(folder_ / "Dat/255.gif");
    EXPECT_EQ(LevelIconTag(cached, 255, 0), icon);
    tick += THtmlContext::PictureCheckMs;
    EXPECT_EQ(LevelIconTag(cached, 255, 0), "");
    // Without a tick every look-up asks the folder.
    folder_.AddFile("Dat/255.gif");
    EXPECT_EQ(LevelIconTag(context_, 255, 0), P("<img src=\"{P}Dat/255.gif\">"));
}

// The program ships "emotions/" while chat lines ask for "Emotions/": a
// picture present only in another case is addressed by its real name, and
// an exact name wins over one in another case.
TEST_F(BlocksTest, PicturesAreFoundWhateverTheCaseOfTheirNames) {
    folder_.AddFile("emotions/5.gif");
    folder_.AddFile("Dat/Laba.GIF");
    folder_.AddFile("VIPEmotions/2.gif");
    folder_.AddFile("vipemotions/2.gif");
    std::uint32_t tick = 0;
    const THtmlContext cached(
        folder_.Path(), [] { return TDateTime(testing::kFixedNow); }, [&] { return tick; });
    const THtmlContext* const contexts[] = {&context_, &cached};
    for (const THtmlContext* context : contexts) {
        const std::string url = context->ProgramUrl();
        EXPECT_EQ(ExpandEmotionCodes(*context, "\\e105\\E102\\e106"),
                  "<img src=\"" + url + "emotions/5.gif\"><img src=\"" + url +
                      "VIPEmotions/2.gif\"><img src=\"" + url + "Emotions/6.gif\">");
        EXPECT_TRUE(context->PictureExists("dat/laba.gif"));
        EXPECT_EQ(context->PictureUrl("dat/laba.gif"), url + "Dat/Laba.GIF");
        EXPECT_FALSE(context->PictureExists("Emotions/6.gif"));
        EXPECT_FALSE(context->PictureExists("Emotions"));  // a folder is no picture
    }
}

TEST_F(BlocksTest, HintAndSystemMessage) {
    EXPECT_EQ(FormatHint("x"),
              "<FONT STYLE=\"FONT:bold; color: black\">【提示】</FONT><FONT STYLE=\"color: black\">x</FONT>");
    EXPECT_EQ(FormatSystemMessage("100%"),
              "<FONT STYLE=\"FONT:bold; color: black\">【系统消息】</FONT><FONT STYLE=\"color: "
              "black\">100%</FONT>");
}

TEST(HtmlContextTest, ProgramFolderAsUrl) {
    THtmlContext plain("/opt/corvane");
    EXPECT_EQ(plain.ProgramFolder(), "/opt/corvane/");
    EXPECT_EQ(plain.ProgramUrl(), "file:///opt/corvane/");
    EXPECT_EQ(plain.PictureUrl("Dat/laba.gif"), "file:///opt/corvane/Dat/laba.gif");

    // Characters that would end an attribute or start a fragment are encoded.
    THtmlContext odd("/home/a b/\"x\"#1/程序/");
    EXPECT_EQ(odd.ProgramUrl(), "file:///home/a%20b/%22x%22%231/%E7%A8%8B%E5%BA%8F/");
    EXPECT_TRUE(odd.Sanitizer().IsAllowedPicture(odd.PictureUrl("Emotions/5.gif")));
}

}  // namespace
}  // namespace corvane
