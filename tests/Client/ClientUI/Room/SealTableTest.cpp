/*
 * Loads seal catalogues from a program folder and checks the seal list, the bitmap list and the
 * PNG list that come out. The fixture owns the three lists, and a seal table works on them by
 * reference to its folder, so what one table loads is seen by the next. A test writes seal.ini and
 * pictures first, then calls LoadSealTable, and then asks SealImageIndex for a key, which reads
 * the PNG at that moment. Bitmaps are entered while loading but made into cells on first use. The
 * first test reads the shipped folder, the others a temporary one.
 */
#include "Client/ClientUI/Room/SealTable.h"
#include "CorvaneTestPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Graphic.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Tabs/PngImageList.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

const fs::path kShipped = CORVANE_PROGRAM_DIR;

// A program folder with a Seal folder of the test's own, and the data
// module's two seal picture lists.
class SealTableTest : public testing::Test {
protected:
    // The cell size must be known before a picture goes in. 65 by 32 is also the size PaintBitmap
    // draws.
    SealTableTest() : imgSeal_(nullptr), pngSeal_(nullptr) {
        imgSeal_.SetSize(65, 32);
        pngSeal_.SetPngWidth(45);
        pngSeal_.SetPngHeight(22);
        // Process id and test name together keep test processes running side by side out of each
        // other's folders, which the destructor deletes whole.
        folder_ = fs::temp_directory_path() / ("corvane-seal-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "Seal");
    }
    ~SealTableTest() override { fs::remove_all(folder_); }

    // Gives a new table over the same lists. A test about repeated calls on one table has to keep
    // the returned object.
    TSealTable Table() { return TSealTable(list_, imgSeal_, pngSeal_, folder_.string() + "/"); }
    void WriteIni(const std::string& utf8) const {
        // The literals are UTF-8 but the catalogue is written as GBK, which matters for the byte
        // limit on names. Opening the stream empties an older file, and the temporary closes it
        // before the method returns.
        std::ofstream(folder_ / "Seal" / "seal.ini", std::ios::binary) << Utf8ToGbk(utf8);
    }
    void ShipPicture(const std::string& shipped, const std::string& as) const {
        fs::copy_file(kShipped / "Seal" / shipped, folder_ / "Seal" / as,
                      fs::copy_options::overwrite_existing);
    }
    // A one-colour dialog bitmap; returns the colour as the image list holds it.
    std::uint32_t PaintBitmap(const std::string& name, std::uint32_t colour) const {
        TBitmap bitmap(65, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 65; ++x)
                bitmap.Image().SetPixel(x, y, colour);
        EXPECT_TRUE(bitmap.SaveToFile((folder_ / "Seal" / name).string()));
        // The expected colour is read back from the saved file, so whatever the bitmap format does
        // to the channels is in it too. The mask drops the top byte.
        TBitmap back;
        EXPECT_TRUE(back.LoadFromBytes(ReadFileBytes((folder_ / "Seal" / name).string())));
        return back.Image().Pixel(0, 0) & 0xFFFFFFu;
    }

    // Declared first, so the harness is built before the image lists and destroyed after them.
    TGuiHarness gui_;
    fs::path folder_;
    TSealList list_;
    TImageList imgSeal_;
    TskPngImageList pngSeal_;
};

TEST_F(SealTableTest, ReadsTheShippedCatalogueWithItsPictures) {
    TSealTable table(list_, imgSeal_, pngSeal_, kShipped.string() + "/");
    table.LoadSealTable();
    // These values are those of the shipped seal.ini; a change to that catalogue has to be
    // followed here.
    ASSERT_EQ(list_.Count(), 20);
    EXPECT_EQ(imgSeal_.Count(), 20);
    EXPECT_EQ(list_.Key(0), "1101");
    EXPECT_EQ(list_[0].Name, "帅哥");
    EXPECT_EQ(list_[0].Value, 200);
    EXPECT_EQ(list_[0].Time, 60);
    EXPECT_EQ(list_.Key(19), "5504");
    EXPECT_EQ(list_[19].Type, 5);
    // Type and ID make up the key: 5 * 1000 + 504 = 5504.
    EXPECT_EQ(list_[19].ID, 504);
    EXPECT_EQ(list_[19].Name, "大师");

    // A seal's picture is read when the seal is first drawn, and is then
    // the picture Add keeps for its file.
    for (int i = 0; i < imgSeal_.Count(); ++i)
        EXPECT_FALSE(imgSeal_.CellMade(i)) << i;
    TBitmap picture;
    ASSERT_TRUE(picture.LoadFromBytes(ReadFileBytes((kShipped / "Seal" / "504.bmp").string())));
    // A second list of the same cell size takes the picture at once and gives the reference bytes
    // for the lazily made cell.
    TImageList eager(nullptr);
    eager.SetSize(65, 32);
    eager.Add(picture, nullptr);
    const TPixelImage& drawn = *imgSeal_.Cell(list_[19].BmpIndex);
    EXPECT_TRUE(imgSeal_.CellMade(list_[19].BmpIndex));
    EXPECT_FALSE(imgSeal_.CellMade(0));
    ASSERT_EQ(drawn.ByteSize(), eager.Cell(0)->ByteSize());
    EXPECT_TRUE(std::equal(drawn.Data(), drawn.Data() + drawn.ByteSize(), eager.Cell(0)->Data()));

    // PNG pictures come in the order seals are first seen, once each.
    EXPECT_EQ(table.SealImageIndex(5504), 0);
    EXPECT_EQ(table.SealImageIndex(1101), 1);
    EXPECT_EQ(table.SealImageIndex(5504), 0);
    EXPECT_EQ(pngSeal_.Count(), 2);
    EXPECT_EQ(pngSeal_.PngImages().Items(0)->PngImage().Width(), 45);
    // No section has this key, so the answer is -1.
    EXPECT_EQ(table.SealImageIndex(9999), -1);
}

struct TSectionCase {
    const char* label;
    std::string ini;
    int count;
    std::int32_t key, id;
    std::int16_t type;
    std::string name;
    std::int32_t value, time;
};

// The name limit counts GBK bytes. Ten Chinese characters fill 20 bytes, so the eleventh is
// dropped. With a leading "a", nine more characters make 19 bytes and the tenth would need bytes
// 20 and 21, so it goes as a whole. A section that is counted but absent still gives a seal.
TEST_F(SealTableTest, SectionsAndTheirDefaults) {
    const std::vector<TSectionCase> cases = {
        {"empty section", "[Count]\nCount=1\n[1]\n", 1, 1101, 101, 1, "", 500, 50},
        {"all keys", "[Count]\nCount=1\n[1]\nID=7\nType=3\nName=猪头\nValue=9\nTime=1\n", 1, 3007, 7, 3,
         "猪头", 9, 1},
        {"name cut at 20 bytes", "[Count]\nCount=1\n[1]\nName=一二三四五六七八九十壹\n", 1, 1101, 101, 1,
         "一二三四五六七八九十", 500, 50},
        {"no half character", "[Count]\nCount=1\n[1]\nName=a一二三四五六七八九十\n", 1, 1101, 101, 1,
         "a一二三四五六七八九", 500, 50},
        {"count beyond the sections", "[Count]\nCount=2\n[1]\nID=5\n", 2, 1005, 5, 1, "", 500, 50},
        {"huge count is capped", "[Count]\nCount=2147483647\n", TSealTable::MaxSealCount, 1101, 101, 1, "",
         500, 50},
    };
    for (const TSectionCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share the list, so it is emptied to keep earlier seals out of this count.
        list_.Clear();
        WriteIni(c.ini);
        Table().LoadSealTable();
        ASSERT_EQ(list_.Count(), c.count);
        const TSealInfo& seal = list_[0];
        EXPECT_EQ(list_.Key(0), std::to_string(c.key));
        EXPECT_EQ(seal.Key, c.key);
        EXPECT_EQ(seal.ID, c.id);
        EXPECT_EQ(seal.Type, c.type);
        EXPECT_EQ(seal.Name, c.name);
        EXPECT_EQ(seal.Value, c.value);
        EXPECT_EQ(seal.Time, c.time);
        // Loading the catalogue reads no PNG; the index stays -1 until SealImageIndex is asked for
        // the seal.
        EXPECT_EQ(seal.PngIndex, -1);
    }
}

TEST_F(SealTableTest, NoSealsWithoutACountOrAFile) {
    // An empty file, a negative count and a count that is no number must each load nothing, even
    // where section 1 is there.
    for (const char* ini : {"", "[Count]\nCount=-3\n[1]\nID=5\n", "[Count]\nCount=x\n[1]\n"}) {
        SCOPED_TRACE(ini);
        WriteIni(ini);
        Table().LoadSealTable();
        EXPECT_TRUE(list_.Empty());
    }
    fs::remove(folder_ / "Seal" / "seal.ini");
    TSealTable table = Table();
    table.LoadSealTable();
    EXPECT_TRUE(list_.Empty());
    EXPECT_EQ(table.SealImageIndex(1101), -1);
}

TEST_F(SealTableTest, ReadOncePerRunUnlessNothingWasRead) {
    WriteIni("");
    // One table is kept for the three loads. The first finds nothing and leaves the way open, the
    // second reads ID 102, and the third must ignore the new file with its two sections.
    TSealTable table = Table();
    table.LoadSealTable();
    WriteIni("[Count]\nCount=1\n[1]\nID=102\n");
    table.LoadSealTable();
    ASSERT_EQ(list_.Count(), 1);
    WriteIni("[Count]\nCount=2\n[1]\nID=103\n");
    table.LoadSealTable();
    ASSERT_EQ(list_.Count(), 1);
    EXPECT_EQ(list_[0].ID, 102);
}

TEST_F(SealTableTest, ABitmapMissingShiftsTheLaterOnes) {
    WriteIni("[Count]\nCount=3\n[1]\nID=101\n[2]\nID=102\n[3]\nID=103\n");
    PaintBitmap("101.bmp", 0x0000FF);
    const std::uint32_t third = PaintBitmap("103.bmp", 0x00FF00);
    Table().LoadSealTable();
    // 102.bmp is absent, so the picture of the third seal lands at index 1, not 2. A seal's place
    // in the list is therefore no index into the bitmaps.
    ASSERT_EQ(imgSeal_.Count(), 2);
    EXPECT_EQ(imgSeal_.Cell(1)->Pixel(10, 10) & 0xFFFFFFu, third);
}

TEST_F(SealTableTest, EachSealKeepsItsOwnBitmapIndexWhateverIsMissing) {
    struct Case {
        const char* name;
        std::vector<bool> present;  // seals 101, 102, ... with a bitmap file
    } cases[] = {
        {"all there", {true, true, true}},           {"the first missing", {false, true, true}},
        {"the middle missing", {true, false, true}}, {"the last missing", {true, true, false}},
        {"none there", {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list_.Clear();
        imgSeal_.Clear();
        std::string ini = "[Count]\nCount=" + std::to_string(c.present.size()) + "\n";
        std::vector<std::uint32_t> colours;
        for (std::size_t i = 0; i < c.present.size(); ++i) {
            const std::string id = std::to_string(101 + i);
            ini += "[" + std::to_string(i + 1) + "]\nID=" + id + "\n";
            // The folder is shared by the cases, so a bitmap painted for an earlier one has to go.
            fs::remove(folder_ / "Seal" / (id + ".bmp"));
            // The colours differ by seal, 0x100040, 0x200040 and 0x300040, so a mixed-up index
            // shows. The 0 for an absent bitmap keeps this vector in step with the seals.
            colours.push_back(c.present[i] ? PaintBitmap(id + ".bmp", 0x100000u * (i + 1) + 0x40) : 0);
        }
        WriteIni(ini);
        Table().LoadSealTable();
        ASSERT_EQ(list_.Count(), static_cast<int>(c.present.size()));
        for (std::size_t i = 0; i < c.present.size(); ++i) {
            const TSealInfo& seal = list_[static_cast<int>(i)];
            if (!c.present[i]) {
                EXPECT_EQ(seal.BmpIndex, -1) << seal.ID;
                continue;
            }
            ASSERT_GE(seal.BmpIndex, 0) << seal.ID;
            EXPECT_EQ(imgSeal_.Cell(seal.BmpIndex)->Pixel(10, 10) & 0xFFFFFFu, colours[i]) << seal.ID;
        }
    }
}

TEST_F(SealTableTest, PictureNamesHaveAtLeastThreeDigits) {
    WriteIni("[Count]\nCount=2\n[1]\nID=7\n[2]\nID=1234\n");
    ShipPicture("101.png", "007.png");
    ShipPicture("102.png", "1234.png");
    TSealTable table = Table();
    table.LoadSealTable();
    // ID 7 is padded to 007.png while 1234 stays as it is. This seal is asked for first, so it
    // gets PNG index 0 although it is second in the catalogue.
    EXPECT_EQ(table.SealImageIndex(1234 + 1000), 0);
    EXPECT_EQ(table.SealImageIndex(1007), 1);
}

TEST_F(SealTableTest, KeysOfNoSealTouchNoFile) {
    // Type 0 with ID 0 or -1 gives the keys the engine reports for "no seal".
    WriteIni("[Count]\nCount=2\n[1]\nID=0\nType=0\n[2]\nID=-1\nType=0\n");
    // Pictures lie ready under the names these IDs would give, so the -1 below comes from refusing
    // the key and not from an absent file.
    ShipPicture("101.png", "000.png");
    ShipPicture("101.png", "-001.png");
    TSealTable table = Table();
    table.LoadSealTable();
    ASSERT_EQ(list_.Count(), 2);
    EXPECT_EQ(table.SealImageIndex(0), -1);
    EXPECT_EQ(table.SealImageIndex(-1), -1);
    EXPECT_EQ(pngSeal_.Count(), 0);
}

TEST_F(SealTableTest, EqualKeysFindTheFirstSeal) {
    WriteIni("[Count]\nCount=2\n[1]\nID=101\nName=甲\n[2]\nID=101\nName=乙\n");
    ShipPicture("101.png", "101.png");
    TSealTable table = Table();
    table.LoadSealTable();
    EXPECT_EQ(table.SealImageIndex(1101), 0);
    EXPECT_EQ(list_[0].PngIndex, 0);
    // The search stops at the first seal with the key, so the second gets no index and its picture
    // is not loaded again.
    EXPECT_EQ(list_[1].PngIndex, -1);
    EXPECT_EQ(pngSeal_.Count(), 1);
}

TEST_F(SealTableTest, AMissingPictureIsTriedAgain) {
    WriteIni("[Count]\nCount=1\n[1]\nID=101\n");
    TSealTable table = Table();
    table.LoadSealTable();
    // A failure is not remembered. An absent file and an unreadable one both give -1 and add
    // nothing, so the good picture later still gets index 0.
    EXPECT_EQ(table.SealImageIndex(1101), -1);
    std::ofstream(folder_ / "Seal" / "101.png", std::ios::binary) << "not a picture";
    EXPECT_EQ(table.SealImageIndex(1101), -1);
    ShipPicture("101.png", "101.png");
    EXPECT_EQ(table.SealImageIndex(1101), 0);
    EXPECT_EQ(pngSeal_.Count(), 1);
}

}  // namespace
