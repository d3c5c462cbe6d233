/*
 * Checks the readers of three XML catalogues (gifts, emotions and colour words) by writing files
 * to a temporary folder and comparing the parsed entries with expected values. The fixture gives
 * each test its own folder, and its helpers turn short relative names into the full paths that the
 * readers take. The gift file is UTF-8, while the other two are converted to GBK under a gb2312
 * declaration, so results that match the UTF-8 literals here also prove the conversion. Several
 * inputs are malformed or too long on purpose, to pin what is skipped, zeroed or cut.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/Shell/GiftFile.h"
#include "Platform/Base/Text.h"

namespace fs = std::filesystem;

namespace {

class CataloguesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes from deleting each other's files.
        folder_ = fs::temp_directory_path() / ("corvane-catalogues-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, std::string_view bytes) {
        fs::create_directories((folder_ / name).parent_path());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a reader opens it.
        std::ofstream((folder_ / name), std::ios::binary) << bytes;
        return (folder_ / name).string();
    }
    // The closing slash matters: callers append a file name directly, and the colour word test
    // expects this exact text in front of the picture names.
    std::string Folder(const std::string& name) const { return (folder_ / name).string() + "/"; }

    fs::path folder_;
};

}  // namespace

TEST_F(CataloguesTest, GiftFileFromUtf8) {
    const std::string path = Write("GiftItem/gift.xml",
                                   R"(<?xml version="1.0" encoding="utf-8"?>
<gifts>
  <category id="3">
    <gift id="5" unit="朵" type="1" name="玫瑰花，一朵很长很长的名字" value="100" simple="1"/>
    <gift id="45" type="7" name="团" value="x" simple="true"/>
    <!-- a comment is no gift -->
  </category>
  <category id="oops"><gift id="123" unit="辆车" value="200"/></category>
</gifts>)");
    // Picture names pad the id with spaces to three places. Gift 45 gets no picture, which must
    // leave an empty path and not shift the later ones.
    Write("GiftItem/  5.bmp", "not read here");
    Write("GiftItem/123.BMP", "found whatever its case");

    const TGiftFile file = ReadGiftFile(path);
    ASSERT_EQ(file.Gifts.Count(), 3);
    EXPECT_EQ(file.Gifts.Key(0), "5");
    const TGiftInfo& rose = file.Gifts[0];
    EXPECT_EQ(rose.Id, 5);
    EXPECT_EQ(rose.CategoryId, 3);
    EXPECT_EQ(rose.Unit, "朵");
    EXPECT_EQ(rose.Type, 1);
    EXPECT_EQ(corvane::GbkByteLength(rose.Name), 20u);  // cut to its field on a whole character
    // The full name is 13 double-byte characters, 26 bytes in GBK, and the first ten of them fill
    // the 20 bytes.
    EXPECT_EQ(rose.Name, "玫瑰花，一朵很长很长");
    EXPECT_EQ(rose.Value, 100);
    EXPECT_TRUE(rose.Simple);

    const TGiftInfo& group = file.Gifts[1];
    EXPECT_EQ(group.Unit, "");
    EXPECT_EQ(group.Value, 0);   // not a number
    EXPECT_FALSE(group.Simple);  // only "1" is set
    // The category id "oops" is no number and becomes 0, yet the gift inside it is still listed.
    EXPECT_EQ(file.Gifts[2].CategoryId, 0);
    EXPECT_EQ(file.Gifts[2].Unit, "辆");  // two bytes

    // The paths run parallel to the gifts, with the same index for both, so their number must
    // match even where a picture is absent.
    ASSERT_EQ(file.PicturePaths.size(), 3u);
    EXPECT_EQ(fs::path(file.PicturePaths[0]).filename(), "  5.bmp");
    EXPECT_EQ(file.PicturePaths[1], "");
    EXPECT_EQ(fs::path(file.PicturePaths[2]).filename(), "123.BMP");

    EXPECT_EQ(GiftPictureName(7), "  7.bmp");
    EXPECT_EQ(GiftPictureName(45), " 45.bmp");
    EXPECT_EQ(GiftPictureName(1234), "1234.bmp");
}

TEST_F(CataloguesTest, GiftFilesThatAreMissingOrBroken) {
    EXPECT_EQ(ReadGiftFile(Folder("none") + "gift.xml").Gifts.Count(), 0);
    // The text breaks off inside a tag. The gift whose id was already readable is not kept, so a
    // damaged file yields an empty list and not a partial one.
    EXPECT_EQ(ReadGiftFile(Write("broken.xml", "<gifts><category id=\"1\"><gift id=\"1\"")).Gifts.Count(), 0);
}

TEST_F(CataloguesTest, EmotionsFromGbk) {
    Write("Emotions/faceconfig.xml", corvane::Utf8ToGbk(R"(<?xml version="1.0" encoding="gb2312"?>
<faces>
  <FaceTab><nType> 1 </nType><TabName>默认</TabName></FaceTab>
  <FaceTab><nType>2</nType><TabName><![CDATA[ 会员 ]]></TabName><TabName>second</TabName></FaceTab>
  <group><FaceTab><nType>9</nType><TabName>nested, not seen</TabName></FaceTab></group>
  <FC><FP>1.gif</FP><nType>1</nType><FN>微笑<b>bold</b> after</FN></FC>
  <FC><FP>2.gif</FP><extra><nType>2</nType></extra><FN/></FC>
</faces>)"));
    TEmotionManager emotions;
    EXPECT_FALSE(emotions.Loaded());
    emotions.LoadFromFolder(Folder("emotions"));  // found whatever the case of its folder
    EXPECT_TRUE(emotions.Loaded());
    // Two and not three, because the FaceTab inside the group element is not a direct child of the
    // root.
    ASSERT_EQ(emotions.Tabs().Count(), 2);
    // The file has " 1 " with blanks around it, so the key is trimmed before it is stored.
    EXPECT_EQ(emotions.Tabs().Key(0), "1");
    EXPECT_EQ(emotions.Tabs()[0].TabName, "默认");
    // Blanks inside CDATA are trimmed as well, and the first TabName wins over the later "second".
    EXPECT_EQ(emotions.Tabs()[1].TabName, "会员");
    ASSERT_EQ(emotions.Faces().Count(), 2);
    EXPECT_EQ(emotions.Faces().Key(0), "1.gif");
    EXPECT_EQ(emotions.Faces()[0].Name, "微笑");  // the first text node only
    EXPECT_EQ(emotions.Faces()[1].Type, "");      // not a direct child
    EXPECT_EQ(emotions.Faces()[1].Name, "");

    TEmotionManager missing;
    missing.LoadFromFolder(Folder("nothing"));
    // Loaded tells that a load was attempted, not that anything was found.
    EXPECT_TRUE(missing.Loaded());
    EXPECT_EQ(missing.Tabs().Count(), 0);
}

TEST_F(CataloguesTest, ColourWordsFromGbk) {
    // Longer than the 2999 bytes that an entry's html may keep, so the second word must come back
    // cut.
    const std::string longHtml(3100, 'x');
    Write("ColorWord/word.xml", corvane::Utf8ToGbk(R"(<?xml version="1.0" encoding="gb2312"?>
<words>
  <item><index>1</index><Name>生日快乐</Name><html><![CDATA[<img src="IMAGES/cake.gif"><img src="images/a.gif">]]></html></item>
  <item><index>2</index><Name>长</Name><html>)" + longHtml +
                                                   "中</html></item>\n"
                                                   "</words>"));
    TColorWordManager words;
    const std::string folder = Folder("ColorWord");
    words.LoadFromFolder(folder);
    EXPECT_TRUE(words.Loaded());
    ASSERT_EQ(words.Words().Count(), 2);
    EXPECT_EQ(words.Words().Key(0), "1");
    EXPECT_EQ(words.Words()[0].Name, "生日快乐");
    // The images/ prefix is replaced by the folder in whatever letter case it was written, at
    // every place in the text.
    EXPECT_EQ(words.Words()[0].Html, "<img src=\"" + folder + "cake.gif\"><img src=\"" + folder + "a.gif\">");
    EXPECT_EQ(words.Words()[1].Html, longHtml.substr(0, 2999));

    // A double-byte character across the 2999th byte is left out whole.
    TColorWordManager cut;
    // The 2998 single bytes and one double-byte character make 3000, so the limit of 2999 falls
    // between the two halves of that character.
    Write("Cut/word.xml", corvane::Utf8ToGbk("<w><item><index>1</index><html>" + std::string(2998, 'y') +
                                             "中</html></item></w>"));
    cut.LoadFromFolder(Folder("Cut"));
    EXPECT_EQ(cut.Words()[0].Html, std::string(2998, 'y'));

    // Loaded once: a second load changes nothing.
    words.LoadFromFolder(Folder("Cut"));
    // The other folder holds a single item, so a list that had been replaced would count 1 here.
    EXPECT_EQ(words.Words().Count(), 2);
}
