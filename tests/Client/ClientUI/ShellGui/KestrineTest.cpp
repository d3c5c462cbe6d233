/*
 * Drives the creation, late loading, failure and end of the program's data module, TgKestrine,
 * against a temporary program folder. A test first puts the files it wants into the folder, then
 * calls Create, which makes the module, points gKestrine at it and runs DataModuleCreate; lines
 * the module logs end up in log_. The checks then read the module's skins and image lists and the
 * program-wide pointers and values. The end has two steps, destroying the module and then
 * FinalizeKestrine, and TearDown goes through both after each test.
 */
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/ResDll.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Strings.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Tabs/PngImageList.h"
#include "Skin/Tabs/PngImageStorage.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

const fs::path kShipped = CORVANE_PROGRAM_DIR;

// A program folder put together from the shipped pack and skins.
class KestrineTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("corvane-kestrine-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "SkinRes" / "Default");
    }
    void TearDown() override {
        // The module goes while log_ and gui_ still exist. Left to the members' own destruction,
        // log_ would go first, and a line logged by the dying module would land in a destroyed
        // vector.
        module_.reset();
        FinalizeKestrine();
        fs::remove_all(folder_);
    }

    // copy_file without options throws when the target exists, so a file can be shipped only once
    // into a folder.
    void Ship(const fs::path& file) const { fs::copy_file(kShipped / file, folder_ / file); }
    void ShipAll() const {
        Ship("Kestrine.rcc");
        Ship("SkinRes/Default/skin1.skn");
        Ship("SkinRes/Default/skin2.skn");
    }
    void Write(const fs::path& file, std::string_view bytes) const {
        std::ofstream(folder_ / file, std::ios::binary) << bytes;
    }
    void Create(bool windowPartsLater = false) {
        module_ =
            std::make_unique<TgKestrine>(nullptr, [this](std::string_view line) { log_.emplace_back(line); });
        // Set before DataModuleCreate, so the global already points at the module while it fills
        // itself.
        gKestrine = module_.get();
        module_->DataModuleCreate(folder_.string(), windowPartsLater);
    }
    // Every program-wide object exists, whatever failed.
    static void ExpectAllGlobals() {
        EXPECT_NE(gResDll, nullptr);
        EXPECT_NE(gEmotionManager, nullptr);
        EXPECT_NE(gGiftInfoManager, nullptr);
        EXPECT_NE(gWorldGiftInfoManager, nullptr);
        EXPECT_NE(gGiftInfoManager, gWorldGiftInfoManager);
        EXPECT_NE(gColorWordManager, nullptr);
        EXPECT_NE(FilterWords, nullptr);
        // The assertion guards the call below; on failure it leaves this helper only, and the
        // calling test goes on.
        ASSERT_NE(gSealList, nullptr);
        EXPECT_TRUE(gSealList->Empty());
    }

    TGuiHarness gui_;
    fs::path folder_;
    std::unique_ptr<TgKestrine> module_;
    std::vector<std::string> log_;
};

// Counts the cells a strip yields for one cell size, by loading it into a fresh list. The counts
// come from the shipped pack itself, so the tests hold no numbers that new artwork would change.
int StripCells(TResDLL& res, const char* name, int w, int h) {
    TImageList list(nullptr);
    list.SetSize(w, h);
    res.LoadImageListRes(list, name, "BMP");
    return list.Count();
}

bool SamePixels(const TPixelImage& a, const TPixelImage& b) {
    // The sizes are compared first, so std::equal does not read past the shorter buffer.
    return a.Width() == b.Width() && a.Height() == b.Height() && a.ByteSize() == b.ByteSize() &&
           std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data());
}

}  // namespace

TEST_F(KestrineTest, CreatedWithTheShippedSkinsAndPack) {
    ShipAll();
    // GBK bytes with CRLF line ends, a blank line in the middle and no line end after the last
    // word.
    Write("Filter.txt", Utf8ToGbk("坏词\r\nbad\r\n\r\nworse"));
    // A value other than zero, so the 0 expected below proves that creation resets it.
    LoginLineCode = 7;
    Create();
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(LoginLineCode, 0);
    EXPECT_EQ(AppPath, folder_.string() + "/");
    ExpectAllGlobals();
    EXPECT_FALSE(gEmotionManager->Loaded());
    EXPECT_FALSE(gColorWordManager->Loaded());

    EXPECT_FALSE(module_->skinData1->Empty());
    EXPECT_FALSE(module_->skinData2->Empty());
    EXPECT_EQ(module_->skinData1->CompressedStoredSkin(), module_->storedSkin1.get());
    EXPECT_EQ(module_->skinData2->CompressedStoredSkin(), module_->storedSkin2.get());
    for (TskSkinData* data : {module_->skinData1.get(), module_->skinData2.get()}) {
        EXPECT_TRUE(data->SkinnableForm());
        EXPECT_TRUE(data->DlgListViewDrawSkin);
        EXPECT_EQ(data->DlgListViewItemSkinDataName, "listbox");
        EXPECT_FALSE(data->AnimationForAllWindows);
        EXPECT_EQ(data->SkinIndex(), 0);
    }

    // Blank lines are no words; GBK becomes text.
    ASSERT_EQ(FilterWords->Count(), 3);
    EXPECT_EQ(FilterWords->Get(0), "坏词");
    EXPECT_EQ(FilterWords->Get(1), "bad");
    EXPECT_EQ(FilterWords->Get(2), "worse");

    // Level icons first, then order icons; each list from its own strip.
    TResDLL res(folder_.string() + "/Kestrine.DLL");
    const int levels = StripCells(res, "UserLevel", 16, 16);
    const int orders = StripCells(res, "UserOrder", 16, 16);
    // Without these two checks empty strips would pass: 0 + 0 equals the count of an unfilled
    // list.
    ASSERT_GT(levels, 0);
    ASSERT_GT(orders, 0);
    ASSERT_EQ(module_->imgLstUserOrder->Count(), levels + orders);
    // A sum does not show the order, so the first cells are compared pixel by pixel with the level
    // strip loaded alone.
    TImageList level(nullptr);
    res.LoadImageListRes(level, "UserLevel", "BMP");
    for (int i = 0; i < levels; ++i)
        EXPECT_TRUE(SamePixels(*module_->imgLstUserOrder->Cell(i), *level.Cell(i))) << i;
    EXPECT_EQ(module_->FaceList->Count(), StripCells(res, "UserHead", 40, 40));
    EXPECT_GT(module_->FaceList->Count(), 0);
    EXPECT_EQ(module_->imgLstMicro->Count(), StripCells(res, "MicroType", 16, 16));
    EXPECT_EQ(module_->imgLstNavigation->Count(), StripCells(res, "HallNavigation", 42, 41));
    EXPECT_GT(module_->imgLstNavigation->Count(), 0);
    // Filled later by the room window.
    EXPECT_EQ(module_->PngSeal->Count(), 0);
    EXPECT_EQ(module_->PngSeal->PngWidth(), 45);
    EXPECT_EQ(module_->PngSeal->PngHeight(), 22);
    EXPECT_EQ(module_->imgSeal->Count(), 0);
    EXPECT_EQ(module_->imgSeal->Width(), 65);
    // The user list's manager badge: one picture, drawn in a 12 x 12 box.
    ASSERT_EQ(module_->pngUserList->PngImages().Count(), 1);
    EXPECT_EQ(module_->pngUserList->PngImages().Items(0)->Name(), "PngImage0");
    EXPECT_EQ(module_->pngUserList->PngImages().Items(0)->PngWidth(), 12);
    EXPECT_EQ(module_->pngUserList->PngImages().Items(0)->PngHeight(), 12);
    // The skin library's menus and hints speak the program's language.
    for (TskSkinData* data : {module_->skinData1.get(), module_->skinData2.get()}) {
        ASSERT_NE(data->ResourceStrData(), nullptr);
        EXPECT_EQ(data->ResourceStrData()->GetResStr("MI_CLOSECAPTION"), "关闭(&C)");
        EXPECT_EQ(data->ResourceStrData()->GetResStr("EDIT_SELECTALL"), "全选");
        // Texts the program does not translate keep the library's own.
        EXPECT_EQ(data->ResourceStrData()->GetResStr("FIND_NEXT"),
                  TskResourceStrData().GetResStr("FIND_NEXT"));
    }
}

// What only the hall and the rooms show waits for LoadWindowParts, which
// loads it once; the first skin and the catalogues are there from the start.
TEST_F(KestrineTest, WindowPartsLeftForLaterAreLoadedOnceWhenAsked) {
    ShipAll();
    Create(true);
    ExpectAllGlobals();
    EXPECT_FALSE(module_->skinData1->Empty());
    EXPECT_TRUE(module_->skinData2->Empty());
    // The pointers are taken once and used before and after loading, so the module has to fill
    // these lists in place rather than replace them.
    const std::pair<const char*, TCustomImageList*> lists[] = {{"user order", module_->imgLstUserOrder},
                                                               {"faces", module_->FaceList},
                                                               {"microphones", module_->imgLstMicro},
                                                               {"navigation", module_->imgLstNavigation}};
    for (const auto& [name, list] : lists)
        EXPECT_EQ(list->Count(), 0) << name;
    EXPECT_EQ(module_->pngUserList->PngImages().Count(), 0);

    module_->LoadWindowParts();
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(module_->skinData2->Empty());
    EXPECT_EQ(module_->skinData2->ResourceStrData(), module_->interfaceTexts.get());
    // Kept as the measure for the second call: a list filled twice would show twice its count.
    std::vector<int> counts;
    for (const auto& [name, list] : lists) {
        EXPECT_GT(list->Count(), 0) << name;
        counts.push_back(list->Count());
    }
    EXPECT_EQ(module_->pngUserList->PngImages().Count(), 1);

    // Asked again, nothing is added twice.
    module_->LoadWindowParts();
    for (std::size_t n = 0; n < std::size(lists); ++n)
        EXPECT_EQ(lists[n].second->Count(), counts[n]) << lists[n].first;
    EXPECT_EQ(module_->pngUserList->PngImages().Count(), 1);
}

// Created at once, asking for the window parts changes nothing.
TEST_F(KestrineTest, WindowPartsLoadedAtCreationAreNotLoadedAgain) {
    ShipAll();
    Create();
    const int faces = module_->FaceList->Count();
    ASSERT_GT(faces, 0);
    module_->LoadWindowParts();
    EXPECT_EQ(module_->FaceList->Count(), faces);
    EXPECT_EQ(module_->pngUserList->PngImages().Count(), 1);
}

TEST_F(KestrineTest, ABrokenSkinIsLoggedAndEverythingElseIsStillMade) {
    ShipAll();
    // A container whose stream does not inflate.
    fs::remove(folder_ / "SkinRes/Default/skin1.skn");
    // The length is given because the bytes contain zeros: a view made from the literal alone
    // would end after the first byte. 8 bytes come before the text and 8 are the text, 16 in all.
    Write("SkinRes/Default/skin1.skn", std::string_view("\x03\0\0\0\x08\0\0\0garbage!", 16));
    Write("Filter.txt", "bad");
    Create();
    // One line for one broken file: the second skin, the pack and the word list load without
    // adding to the log.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("compression"), std::string::npos) << log_[0];
    EXPECT_TRUE(module_->skinData1->Empty());
    EXPECT_FALSE(module_->skinData2->Empty());
    ExpectAllGlobals();
    EXPECT_EQ(FilterWords->Count(), 1);
    EXPECT_GT(module_->FaceList->Count(), 0);
    EXPECT_GT(module_->imgLstNavigation->Count(), 0);
}

TEST_F(KestrineTest, AnEmptyProgramFolderLeavesEverythingEmpty) {
    Create();
    // Missing files are a normal state and not an error, unlike a file that is there but broken.
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(module_->skinData1->Empty());
    EXPECT_TRUE(module_->skinData2->Empty());
    ExpectAllGlobals();
    EXPECT_FALSE(gResDll->Loaded());
    EXPECT_EQ(FilterWords->Count(), 0);
    EXPECT_EQ(module_->imgLstUserOrder->Count(), 0);
    EXPECT_EQ(module_->FaceList->Count(), 0);
    EXPECT_EQ(module_->pngUserList->PngImages().Count(), 0);
}

TEST_F(KestrineTest, SkinFileNamesAreFoundInAnyLetterCase) {
    // The folders from SetUp are removed, so only the spelling that differs can be found.
    fs::remove_all(folder_ / "SkinRes");
    fs::create_directories(folder_ / "skinres" / "default");
    fs::copy_file(kShipped / "SkinRes/Default/skin2.skn", folder_ / "skinres/default/SKIN2.SKN");
    Create();
    EXPECT_TRUE(module_->skinData1->Empty());
    EXPECT_FALSE(module_->skinData2->Empty());
}

TEST_F(KestrineTest, AnEscapedExceptionIsOneLogLine) {
    Create();
    ASSERT_NE(Application, nullptr);
    Application->HandleException(std::runtime_error("lost the thread"));
    // Comparing the whole log also shows that creation itself wrote no line and that the text is
    // passed on unchanged.
    EXPECT_EQ(log_, std::vector<std::string>{"lost the thread"});
    // Once the module is gone its handler is too.
    module_.reset();
    // The handler would otherwise still log through the destroyed module.
    EXPECT_FALSE(static_cast<bool>(Application->OnException));
}

TEST_F(KestrineTest, DestructionFreesTheOwnedObjectsAndShutDownClearsTheValues) {
    Create();
    UserId = "10090";
    UserConfigFile = AppPath + "Users/10090/Config.dat";
    UserFont = {"a", "b", "c", "d"};
    module_.reset();
    // Destroying the module also sets the globals to null, so later code sees null rather than a
    // freed object.
    EXPECT_EQ(gResDll, nullptr);
    EXPECT_EQ(gSealList, nullptr);
    EXPECT_EQ(FilterWords, nullptr);
    EXPECT_EQ(gGiftInfoManager, nullptr);
    EXPECT_EQ(gKestrine, nullptr);
    // TearDown calls this again, with no module left, so a second call has to be harmless.
    FinalizeKestrine();
    EXPECT_TRUE(AppPath.empty());
    EXPECT_TRUE(UserId.empty());
    EXPECT_TRUE(UserConfigFile.empty());
    EXPECT_TRUE(UserFont.Chat.empty() && UserFont.SystemNotice.empty());
}

// Both skin data reach the program's forms: a reload of a skin reaches each
// form's frame and skinned controls, which draw from the new skin at once;
// the end of the skins leaves no frame or control holding either.
TEST_F(KestrineTest, BothSkinsReachTheProgramsFormsOnAReloadAndAtTheirEnd) {
    ShipAll();
    Create();
    ASSERT_TRUE(log_.empty());
    struct Case {
        TskSkinData* data;
        TskCompressedStoredSkin* stored;
        TskSkinFrame* frame = nullptr;
        TskSkinPanel* panel = nullptr;
        int reloads = 0;
        TColor before;
    };
    // Both cases are in the vector before the loop below: the callbacks hold references to its
    // elements, which would dangle if the vector grew.
    std::vector<Case> cases{{module_->skinData1.get(), module_->storedSkin1.get()},
                            {module_->skinData2.get(), module_->storedSkin2.get()}};
    for (Case& c : cases) {
        auto* form = gui_.App().CreateForm<TForm>();
        form->SetBounds(0, 0, 300, 200);
        c.frame = new TskSkinFrame(form);
        c.frame->SetSkinData(c.data);
        c.frame->OnAfterChangeSkinData = [&c](TObject*) { ++c.reloads; };
        c.panel = new TskSkinPanel(form);
        c.panel->SetParent(form);
        c.panel->SetBounds(10, 10, 120, 60);
        c.panel->SetSkinDataName("panel");
        c.panel->SetSkinData(c.data);
        form->Show();
    }
    gui_.ProcessMessages();
    for (Case& c : cases)
        c.before = TGuiHarness::PixelAt(gui_.Render(c.panel), 60, 30);

    // The end of a reload is told to every form of the program.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].data->SetCompressedStoredSkin(cases[i].stored);
        gui_.ProcessMessages();
        for (const Case& c : cases) {
            // Each frame hears of each reload, whichever skin it uses: after the first round both
            // counters stand at 1, after the second both at 2.
            EXPECT_EQ(c.reloads, static_cast<int>(i) + 1);
            EXPECT_EQ(c.frame->SkinData(), c.data);
            EXPECT_EQ(c.panel->SkinData(), c.data);
            // The same stored skin is loaded again, so the pixel must come back unchanged.
            EXPECT_EQ(TGuiHarness::PixelAt(gui_.Render(c.panel), 60, 30), c.before);
        }
    }

    // The forms outlive the module here, so a frame or panel still holding skin data would point
    // at freed memory.
    module_.reset();
    for (const Case& c : cases) {
        EXPECT_EQ(c.frame->SkinData(), nullptr);
        EXPECT_EQ(c.frame->MenusSkinData(), nullptr);
        EXPECT_EQ(c.panel->SkinData(), nullptr);
    }
}
