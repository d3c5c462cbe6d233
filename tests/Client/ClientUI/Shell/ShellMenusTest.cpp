// The colour-word menu and the blocking switches' menu, filled into the
// skinned pop-up menu the chat frame shows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Platform/Base/IniFile.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

// Gives each test its own empty folder for catalogues and settings, made before the body runs and
// deleted with its contents after it. Menus made in the body are gone before TearDown and before
// gui_ is destroyed.
class ShellMenusTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("corvane-shellmenus-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> Captions(const TPopupMenu& menu) const {
        std::vector<std::string> captions;
        for (int i = 0; i < menu.Items()->Count(); ++i)
            captions.push_back(menu.Items()->Items(i)->Caption());
        return captions;
    }

    TGuiHarness gui_;
    fs::path folder_;
};

}  // namespace

TEST_F(ShellMenusTest, ColourWordsBecomeRadioItemsInListOrder) {
    // The text is converted so the file holds GBK bytes, and the temporary stream closes at the
    // end of the statement, before the load reads it. The index values run 2, 1 against the order
    // in the file, so the expected captions show that file order counts and nothing is sorted by
    // index.
    std::ofstream(folder_ / "word.xml", std::ios::binary) << Utf8ToGbk(
        "<words><item><index>2</index><Name>生日快乐</Name><html>a</html></item>"
        "<item><index>1</index><Name>晚安</Name><html>b</html></item></words>");
    TColorWordManager words;
    words.LoadFromFolder(folder_.string() + "/");
    TskSkinPopupMenu menu(nullptr);
    // An item already in the menu shows that filling replaces what was there; if it stayed, there
    // would be three captions.
    auto* stale = new TMenuItem(nullptr);
    stale->SetCaption("old");
    menu.Items()->Add(stale);

    words.FillMenu(menu);
    EXPECT_EQ(Captions(menu), (std::vector<std::string>{"生日快乐", "晚安"}));
    for (int i = 0; i < menu.Items()->Count(); ++i) {
        EXPECT_TRUE(menu.Items()->Items(i)->RadioItem());
        EXPECT_EQ(menu.Items()->Items(i)->GroupIndex(), 0);
    }
    // Filling again does not add twice.
    words.FillMenu(menu);
    EXPECT_EQ(menu.Items()->Count(), 2);
    // An empty catalogue empties the menu.
    TColorWordManager none;
    none.FillMenu(menu);
    EXPECT_EQ(menu.Items()->Count(), 0);
}

TEST_F(ShellMenusTest, SwitchMenuTicksTogglesAndSaves) {
    const std::string config = (folder_ / "Config.dat").string();
    // Only switch 3 is on in the file before Load, so exactly one tick, at i == 3, is expected
    // below.
    TIniFile(config).WriteString("MaskOff", std::string(TMaskOffSet::Key(3)), "1");
    TMaskOffSet set;
    set.SetFileName(config);
    set.Load();

    TskSkinPopupMenu menu(nullptr);
    set.FillMenu(menu);
    ASSERT_EQ(menu.Items()->Count(), TMaskOffSet::SwitchCount);
    for (int i = 0; i < TMaskOffSet::SwitchCount; ++i) {
        EXPECT_EQ(menu.Items()->Items(i)->Caption(), TMaskOffSet::Caption(i)) << i;
        EXPECT_EQ(menu.Items()->Items(i)->Checked(), i == 3) << i;
    }
    menu.Items()->Items(7)->Click();
    EXPECT_TRUE(menu.Items()->Items(7)->Checked());
    EXPECT_TRUE(set.IsMasked(7));
    // The click itself has to write the file; the test calls no save.
    EXPECT_EQ(TIniFile(config).ReadString("MaskOff", TMaskOffSet::Key(7), ""), "1");
    menu.Items()->Items(3)->Click();
    EXPECT_FALSE(set.IsMasked(3));
    // A switch turned off is stored as "0" rather than having its key removed.
    EXPECT_EQ(TIniFile(config).ReadString("MaskOff", TMaskOffSet::Key(3), ""), "0");

    // Once another menu is filled, the first one's clicks set nothing.
    TskSkinPopupMenu second(nullptr);
    set.FillMenu(second);
    // The new menu takes its ticks from the set as it stands now: 7 was turned on by the click
    // above.
    EXPECT_TRUE(second.Items()->Items(7)->Checked());
    menu.Items()->Items(0)->Click();
    EXPECT_FALSE(set.IsMasked(0));
    second.Items()->Items(0)->Click();
    EXPECT_TRUE(set.IsMasked(0));
    // Refilling the same menu replaces its items.
    set.FillMenu(second);
    EXPECT_EQ(second.Items()->Count(), TMaskOffSet::SwitchCount);
}
