/*
 * Checks a set of ten on/off switches that is kept in the MaskOff section of an account's ini
 * file. The calls have an order: a file name is set, Load fills the switches, and only then do
 * SetSwitch and Save have an effect; before a load every query answers false. The tests cover a
 * fresh file, a hand-written one with mixed letter case, and a path that cannot be written. The
 * fixture creates the account's folder but not the file.
 */
#include "Client/ClientUI/Shell/MaskOffSet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"

namespace fs = std::filesystem;

namespace {

class MaskOffSetTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id is enough here, because tests in one process run one after another and
        // TearDown removes the folder in between.
        folder_ = fs::temp_directory_path() / ("corvane-maskoff-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "Users" / "alice");
        config_ = (folder_ / "Users" / "alice" / "Config.dat").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    std::string config_;
};

// The position is the switch index, so Gift is 3 and LuckWinning is 9. The same order is expected
// of the keys in a newly written file.
const char* const kKeys[] = {"PublicChat",          "PrivateChat",      "UserEL",    "Gift",
                             "GiftTipInLaba",       "GiftTipInPrivate", "PropSound", "PropShake",
                             "LuxuryGiftInPrivate", "LuckWinning"};

}  // namespace

TEST(MaskOffSet, TheTenSwitches) {
    const char* captions[] = {"屏蔽公聊信息",        "屏蔽私聊信息",         "屏蔽用户进出信息",
                              "屏蔽礼物信息",        "屏蔽礼物在小喇叭提示", "屏蔽接收礼物在私聊框提示",
                              "屏蔽道具声音",        "屏蔽道具振动",         "屏蔽大型道具私聊框提示",
                              "屏蔽幸运礼物中奖提示"};
    for (int i = 0; i < TMaskOffSet::SwitchCount; ++i) {
        EXPECT_EQ(TMaskOffSet::Key(i), kKeys[i]);
        EXPECT_EQ(TMaskOffSet::Caption(i), captions[i]);
    }
    // Indexes outside 0 to 9 give an empty text, on both sides of the range.
    EXPECT_EQ(TMaskOffSet::Key(10), "");
    EXPECT_EQ(TMaskOffSet::Caption(-1), "");
}

TEST(MaskOffSet, EverythingIsOffBeforeTheFirstLoad) {
    TMaskOffSet set;
    set.SetSwitch(1, true);
    // Covers each value an std::uint8_t can hold. The counter is an int because an 8-bit one would
    // wrap and never reach 256.
    for (int i = 0; i < 256; ++i)
        EXPECT_FALSE(set.IsMasked(static_cast<std::uint8_t>(i)));
    EXPECT_TRUE(set.Switches().empty());
    EXPECT_FALSE(gMaskOffSet.IsMasked(0));
}

TEST_F(MaskOffSetTest, AFreshAccountGetsAllTenKeysOff) {
    TMaskOffSet set;
    set.SetFileName(config_);
    set.Load();
    EXPECT_EQ(set.Switches(), std::vector<bool>(10, false));
    const corvane::TIniFile ini(config_);
    std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
    // Load itself has written the keys, since Save is not called in this test.
    EXPECT_EQ(ini.ReadSection("MaskOff"), keys);
    for (const char* key : kKeys)
        EXPECT_EQ(ini.ReadString("MaskOff", key, "missing"), "0");
}

TEST_F(MaskOffSetTest, ReadsTheFileAndSavesAllTenAtOnce) {
    // Section and key names differ in case from the ones looked up, "Gift= 1 " has blanks to trim,
    // and PropShake holds an x, which does not count as on.
    std::ofstream(config_, std::ios::binary)
        << "[user]\r\nisp=1\r\n[maskoff]\r\nprivatechat=1\r\nGift= 1 \r\nPropShake=x\r\n[Font]\r\nChat="
        << corvane::Utf8ToGbk("宋体,9,0,0,0,0") << "\r\n";
    TMaskOffSet set;
    set.SetFileName(config_);
    set.Load();
    std::vector<bool> expected(10, false);
    expected[1] = expected[3] = true;
    EXPECT_EQ(set.Switches(), expected);
    EXPECT_TRUE(set.IsMasked(1));
    EXPECT_TRUE(set.IsMasked(129));  // the index is taken modulo 128
    EXPECT_FALSE(set.IsMasked(10));

    // 137 - 128 = 9, the last switch.
    set.SetSwitch(137, true);  // switch 9
    set.SetSwitch(200, true);  // 72: outside, ignored
    set.Save();
    const corvane::TIniFile ini(config_);
    EXPECT_EQ(ini.ReadString("MaskOff", "LuckWinning", ""), "1");
    // The x is replaced by a proper 0, because Save writes all ten switches and not just the
    // changed ones.
    EXPECT_EQ(ini.ReadString("MaskOff", "PropShake", ""), "0");
    // Saving must leave other sections as they were, including their GBK text.
    EXPECT_EQ(ini.ReadString("Font", "Chat", ""), "宋体,9,0,0,0,0");
    EXPECT_EQ(ini.ReadString("user", "isp", ""), "1");
    // The section keeps its name as written and gains the missing keys once.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"user", "maskoff", "Font"}));
    // Three of the keys were there before under other spellings. Ten and not more shows that these
    // were reused rather than added again.
    EXPECT_EQ(ini.ReadSection("MaskOff").size(), 10u);

    TMaskOffSet again;
    again.SetFileName(config_);
    again.Load();
    expected[9] = true;
    EXPECT_EQ(again.Switches(), expected);
}

TEST_F(MaskOffSetTest, AnUnwritableFileLeavesTheSwitchesOff) {
    TMaskOffSet set;
    // This account folder does not exist, and neither Load nor Save may create it, as the last
    // check confirms.
    set.SetFileName((folder_ / "Users" / "nobody" / "Config.dat").string());
    set.Load();
    EXPECT_EQ(set.Switches(), std::vector<bool>(10, false));
    set.SetSwitch(0, true);
    set.Save();
    // The failed write does not undo the change in memory.
    EXPECT_TRUE(set.IsMasked(0));
    EXPECT_FALSE(fs::exists(folder_ / "Users" / "nobody"));
}
