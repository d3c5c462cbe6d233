#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Client/ClientUI/Emotion/EmotionGrid.h"
#include "Client/ClientUI/Emotion/FrameEmotion.h"
#include "Client/ClientUI/Emotion/frmEmotion.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "tests/Client/ClientUI/Emotion/ShippedSkin.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

constexpr int kFirstGroup = 92;  // 91 in group 1 and one whose group is no number
constexpr int kMissing = 5;      // the one emotion of group 1 without a picture

// An emotion folder: group 1 with 92 emotions (the sixth without its
// picture), group 2 with 3, and one emotion of a group without a tab.
class EmotionPickerTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("corvane-emotions-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        const fs::path picture = fs::path(CORVANE_PROGRAM_DIR) / "emotions" / "1.gif";
        std::string xml = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<FaceConfig>\r\n";
        xml += "<FaceTab><nType>1</nType><TabName>默认</TabName></FaceTab>\r\n";
        xml += "<FaceTab><nType>2</nType><TabName>手势</TabName></FaceTab>\r\n";
        auto face = [&](const std::string& file, const std::string& type, bool withPicture) {
            xml += "<FC><FP>" + file + "</FP><nType>" + type + "</nType><FN>表情" + file + "</FN></FC>\r\n";
            if (withPicture)
                fs::copy_file(picture, folder_ / file);
        };
        for (int i = 0; i < 91; ++i)
            face("e" + std::to_string(i) + ".gif", "1", i != kMissing);
        face("g0.gif", "2", true);
        face("x0.gif", "9", true);
        face("g1.gif", " 2 ", true);
        face("e91.gif", "x", true);
        face("g2.gif", "2", true);
        xml += "</FaceConfig>\r\n";
        std::ofstream(folder_ / "faceconfig.xml", std::ios::binary) << Utf8ToGbk(xml);
    }
    void TearDown() override {
        delete picker_;
        fs::remove_all(folder_);
    }

    TfrmEmotion& Picker() {
        if (!picker_)
            picker_ = new TfrmEmotion(nullptr, manager_, folder_.string() + "/");
        return *picker_;
    }
    TfrmEmotion& LoadedPicker() {
        TfrmEmotion& picker = Picker();
        for (int turn = 0; turn < 1000 && !picker.Loaded(); ++turn)
            gui_.ProcessMessages();
        EXPECT_TRUE(picker.Loaded());
        return picker;
    }
    // Shows the picker on its first tab, group 1 (it opens on the second:
    // group 1's type is the members').
    void PopupOnFirstTab(TfrmEmotion& picker) {
        picker.PopupAt({100, 100});
        picker.pgTab->SetTabIndex(0);
    }
    // The centre of cell `index` of the shown page.
    static TPoint Cell(int index) {
        const TRect r = TEmotionGrid::CellRect(index);
        return {r.Left + 15, r.Top + 15};
    }

    TGuiHarness gui_;
    emogift_test::TShippedSkin skin_;
    fs::path folder_;
    TEmotionManager manager_;
    TfrmEmotion* picker_ = nullptr;
};

TEST_F(EmotionPickerTest, LoadsOnTheEventLoopOneCellPerEmotion) {
    TfrmEmotion& picker = Picker();
    // The catalogue is read at once, the pictures later, a few at a time.
    EXPECT_TRUE(manager_.Loaded());
    ASSERT_EQ(picker.FrameCount(), 2);
    EXPECT_FALSE(picker.Loaded());
    EXPECT_EQ(picker.Frame(0)->EmotionCount(), 0);
    EXPECT_FALSE(picker.pgTab->Visible());
    gui_.ProcessMessages();
    EXPECT_LT(picker.Frame(0)->EmotionCount(), kFirstGroup);
    // Opened before all are in: the loading text, no tabs.
    picker.PopupAt({100, 100});
    EXPECT_TRUE(picker.Visible());
    EXPECT_FALSE(picker.pgTab->Visible());
    EXPECT_EQ(picker.lblLoading->Caption(), "正在加载表情......");

    LoadedPicker();
    EXPECT_TRUE(picker.pgTab->Visible());
    EXPECT_EQ(picker.Frame(0)->Name(), "FframeEmotion0");
    TframeEmotion& first = *picker.Frame(0);
    ASSERT_EQ(first.EmotionCount(), kFirstGroup);
    ASSERT_EQ(picker.Frame(1)->EmotionCount(), 3);  // " 2 " counts as group 2; group 9 has no tab
    EXPECT_EQ(first.Emotion(kFirstGroup - 1).File, "e91.gif");
    EXPECT_EQ(picker.Frame(1)->Emotion(1).File, "g1.gif");
    // The missing picture keeps its place: every later cell is its own record's.
    EXPECT_EQ(first.ThumbnailOf(kMissing), -1);
    EXPECT_EQ(first.ThumbnailOf(kMissing - 1), kMissing - 1);
    EXPECT_EQ(first.ThumbnailOf(kMissing + 1), kMissing);
    EXPECT_EQ(first.ilLstEmotion->Count(), kFirstGroup - 1);
}

// The hall's picker, made at start-up, keeps no thumbnails until a user
// first opens it; opened, it loads them as one made to load at once does and
// shows the same grid.
TEST_F(EmotionPickerTest, APickerThatLoadsWhenFirstShownLoadsOnItsFirstPopupAndShowsTheSameGrid) {
    TfrmEmotion later(nullptr, manager_, folder_.string() + "/", nullptr,
                      TfrmEmotion::TLoadPictures::WhenFirstShown);
    ASSERT_EQ(later.FrameCount(), 2);
    for (int turn = 0; turn < 50; ++turn)
        gui_.ProcessMessages();
    EXPECT_FALSE(later.Loaded());
    EXPECT_EQ(later.Frame(0)->EmotionCount(), 0);
    EXPECT_EQ(later.Frame(0)->ilLstEmotion->Count(), 0);

    later.PopupAt({100, 100});
    EXPECT_FALSE(later.pgTab->Visible());
    EXPECT_EQ(later.lblLoading->Caption(), "正在加载表情......");
    for (int turn = 0; turn < 1000 && !later.Loaded(); ++turn)
        gui_.ProcessMessages();
    ASSERT_TRUE(later.Loaded());
    EXPECT_TRUE(later.pgTab->Visible());
    ASSERT_EQ(later.Frame(0)->EmotionCount(), kFirstGroup);
    EXPECT_EQ(later.Frame(0)->ilLstEmotion->Count(), kFirstGroup - 1);
    EXPECT_EQ(later.Frame(1)->EmotionCount(), 3);

    TfrmEmotion& now = LoadedPicker();
    now.PopupAt({100, 100});
    gui_.ProcessMessages();
    for (int tab = 0; tab < 2; ++tab) {
        SCOPED_TRACE(tab);
        later.pgTab->SetTabIndex(tab);
        now.pgTab->SetTabIndex(tab);
        gui_.ProcessMessages();
        EXPECT_EQ(gui_.Render(later.Frame(tab)->pbImgs), gui_.Render(now.Frame(tab)->pbImgs));
    }
}

TEST_F(EmotionPickerTest, PagesOfNinety) {
    TfrmEmotion& picker = LoadedPicker();
    PopupOnFirstTab(picker);
    gui_.ProcessMessages();
    TframeEmotion& frame = *picker.Frame(0);
    EXPECT_EQ(frame.PageCount(), 2);
    EXPECT_EQ(frame.lblPages->Caption(), "1/2");
    EXPECT_FALSE(frame.btnPrior->Enabled());
    EXPECT_TRUE(frame.btnNext->Enabled());
    gui_.Click(frame.btnNext, {5, 5});
    EXPECT_EQ(frame.Page(), 1);
    EXPECT_EQ(frame.lblPages->Caption(), "2/2");
    EXPECT_FALSE(frame.btnNext->Enabled());
    EXPECT_TRUE(frame.btnPrior->Enabled());
    // Cell 1 of the second page is emotion 91.
    gui_.MouseMove(frame.pbImgs, Cell(1));
    EXPECT_EQ(frame.HoveredIndex(), 91);
    gui_.Click(frame.btnPrior, {5, 5});
    EXPECT_EQ(frame.lblPages->Caption(), "1/2");
    EXPECT_EQ(frame.HoveredIndex(), -1);
    // Every showing starts at the first page.
    gui_.Click(frame.btnNext, {5, 5});
    picker.Close();
    picker.PopupAt({100, 100});
    EXPECT_EQ(frame.lblPages->Caption(), "1/2");
}

TEST_F(EmotionPickerTest, HoverFramesTheCellAndPlacesThePreview) {
    TfrmEmotion& picker = LoadedPicker();
    PopupOnFirstTab(picker);
    gui_.ProcessMessages();
    TframeEmotion& frame = *picker.Frame(0);
    const int gridRight = frame.pbImgs->Left() + frame.pbImgs->Width();
    struct Step {
        int cell;
        int previewLeft;
    } steps[] = {
        {15 + 2, gridRight - TframeEmotion::PreviewSize},  // column 2: top-right
        {15 + 7, gridRight - TframeEmotion::PreviewSize},  // column 7: stays
        {30 + 12, frame.pbImgs->Left()},                   // column 12: top-left
        {30 + 7, frame.pbImgs->Left()},                    // column 7: stays
    };
    for (const Step& s : steps) {
        gui_.MouseMove(frame.pbImgs, Cell(s.cell));
        EXPECT_EQ(frame.HoveredIndex(), s.cell);
        EXPECT_EQ(frame.PreviewedIndex(), s.cell);
        EXPECT_TRUE(frame.pnlPreview->Visible()) << s.cell;
        EXPECT_EQ(frame.pnlPreview->Left(), s.previewLeft) << s.cell;
        EXPECT_EQ(frame.pnlPreview->Top(), frame.pbImgs->Top());
        EXPECT_FALSE(frame.imgPreview->Picture().Empty());
    }
    // The name shows as a tool tip below the pointer.
    EXPECT_TRUE(frame.ToolTip().Visible());
    EXPECT_EQ(frame.ToolTip().Text(), "表情e37.gif");
    EXPECT_GT(frame.ToolTip().Top(), gui_.Pointer().Y);
    // Moving within the cell keeps the preview.
    gui_.MouseMove(frame.pbImgs, {Cell(37).X + 3, Cell(37).Y + 3});
    EXPECT_TRUE(frame.pnlPreview->Visible());
    EXPECT_EQ(frame.PreviewedIndex(), 37);

    // The hovered cell is framed in the hover colour, the others in the grid's.
    const QImage grid = gui_.Render(frame.pbImgs);
    const TRect hovered = TEmotionGrid::CellRect(37);
    EXPECT_EQ(TGuiHarness::PixelAt(grid, hovered.Left + 10, hovered.Top), TframeEmotion::HoverColor);
    EXPECT_EQ(TGuiHarness::PixelAt(grid, hovered.Left + 10, hovered.Bottom - 1), TframeEmotion::HoverColor);
    const TRect other = TEmotionGrid::CellRect(40);
    EXPECT_EQ(TGuiHarness::PixelAt(grid, other.Left + 10, other.Top), TframeEmotion::GridColor);

    // A cell without a picture shows no preview; past the last emotion nothing is hovered.
    gui_.MouseMove(frame.pbImgs, Cell(kMissing));
    EXPECT_EQ(frame.HoveredIndex(), kMissing);
    EXPECT_FALSE(frame.pnlPreview->Visible());
    gui_.MouseMove(frame.pbImgs, {5, TEmotionGrid::GridHeight - 1});  // below the last row
    EXPECT_EQ(frame.HoveredIndex(), -1);
    EXPECT_FALSE(frame.ToolTip().Visible());
    gui_.Click(picker.Frame(1)->btnClose, {5, 5});
    EXPECT_FALSE(picker.Visible());
    picker.PopupAt({100, 100});
    picker.pgTab->SetTabIndex(1);
    gui_.ProcessMessages();
    TframeEmotion& second = *picker.Frame(1);
    gui_.MouseMove(second.pbImgs, Cell(5));
    EXPECT_EQ(second.HoveredIndex(), 5);
    EXPECT_EQ(second.PreviewedIndex(), -1);
    EXPECT_FALSE(second.pnlPreview->Visible());
}

TEST_F(EmotionPickerTest, AClickHandsTheHoveredRecordOverAndCloses) {
    TfrmEmotion& picker = LoadedPicker();
    struct Case {
        int cell;
        const char* file;
    } cases[] = {
        {kMissing + 1, "e6.gif"},  // after the missing picture: still its own record
        {kMissing, "e5.gif"},      // the missing picture's record itself
        {0, "e0.gif"},
    };
    for (const Case& c : cases) {
        std::optional<TFaceInfo> chosen;
        picker.OnSelect = [&](const TFaceInfo& face) { chosen = face; };
        PopupOnFirstTab(picker);
        gui_.ProcessMessages();
        TframeEmotion& frame = *picker.Frame(0);
        gui_.MouseMove(frame.pbImgs, Cell(c.cell));
        gui_.Click(frame.pbImgs, Cell(c.cell));
        ASSERT_TRUE(chosen.has_value()) << c.file;
        EXPECT_EQ(chosen->File, c.file);
        EXPECT_EQ(chosen->Type, "1");
        EXPECT_EQ(chosen->Name, std::string("表情") + c.file);
        EXPECT_EQ(frame.ChosenFile(), c.file);
        EXPECT_FALSE(picker.Visible());
        EXPECT_FALSE(frame.pnlPreview->Visible());
    }
}

// The members' emotions (type 1) fill the first tab, so the picker opens on
// the first tab whose emotions everyone may send, and a click there hands
// over one of them.
TEST_F(EmotionPickerTest, OpensOnTheFirstTabEveryoneMaySendFrom) {
    TfrmEmotion& picker = LoadedPicker();
    picker.PopupAt({100, 100});
    gui_.ProcessMessages();
    ASSERT_EQ(picker.pgTab->TabIndex(), 1);
    EXPECT_EQ(picker.pgTab->ActivePage()->Caption(), "手势");
    std::optional<TFaceInfo> chosen;
    picker.OnSelect = [&](const TFaceInfo& face) { chosen = face; };
    TframeEmotion& shown = *picker.Frame(1);
    gui_.MouseMove(shown.pbImgs, Cell(0));
    gui_.Click(shown.pbImgs, Cell(0));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->File, "g0.gif");
    EXPECT_FALSE(IsMembersEmotion(chosen->Type));
    // A tab the user chose stays chosen for the next showing.
    picker.pgTab->SetTabIndex(0);
    picker.PopupAt({100, 100});
    EXPECT_EQ(picker.pgTab->TabIndex(), 0);
}

TEST_F(EmotionPickerTest, TheDefaultTabIsTheFirstWithEmotionsNoneOfThemTheMembers) {
    struct Case {
        const char* name;
        std::vector<std::string> tabs;   // the tabs' types in file order
        std::vector<std::string> faces;  // the emotions' types in file order
        int opened;
    };
    const Case cases[] = {
        {"members first", {"1", "2", "3"}, {"1", "2", "3", "1"}, 1},
        {"the second tab empty", {"1", "2", "3"}, {"1", "3"}, 2},
        {"members only", {"1", "2"}, {"1", "1"}, 0},
        {"a type that is no number counts in the first tab, not as the members'", {"1", "2"}, {"x", "2"}, 0},
        {"a type with blanks around it", {"1", "2"}, {" 1 ", "2"}, 1},
        {"no emotions", {"1", "2"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<FaceConfig>\r\n";
        for (const std::string& type : c.tabs)
            xml += "<FaceTab><nType>" + type + "</nType><TabName>组" + type + "</TabName></FaceTab>\r\n";
        int n = 0;
        for (const std::string& type : c.faces)
            xml += "<FC><FP>f" + std::to_string(n++) + ".gif</FP><nType>" + type +
                   "</nType><FN>表情</FN></FC>\r\n";
        std::ofstream(folder_ / "faceconfig.xml", std::ios::binary | std::ios::trunc)
            << Utf8ToGbk(xml + "</FaceConfig>\r\n");
        TEmotionManager manager;
        TfrmEmotion picker(nullptr, manager, folder_.string() + "/");
        for (int turn = 0; turn < 100 && !picker.Loaded(); ++turn)
            gui_.ProcessMessages();
        ASSERT_TRUE(picker.Loaded());
        EXPECT_EQ(picker.DefaultTab(), c.opened);
        picker.PopupAt({100, 100});
        EXPECT_EQ(picker.pgTab->TabIndex(), c.opened);
    }
}

TEST_F(EmotionPickerTest, PlacedOnTheScreenAndClosedOnDeactivation) {
    auto* room = gui_.App().CreateForm<TForm>();
    room->SetBounds(20, 20, 300, 200);
    room->Show();
    TfrmEmotion& picker = LoadedPicker();
    EXPECT_EQ(picker.ClientWidth(), TfrmEmotion::PickerWidth);
    EXPECT_EQ(picker.ClientHeight(), TfrmEmotion::PickerHeight);
    EXPECT_EQ(picker.Caption(), "选择表情");
    const TPoint at{Screen->Width() - 100, 50};
    picker.PopupAt(at);
    gui_.ProcessMessages();
    EXPECT_TRUE(picker.Visible());
    EXPECT_TRUE(picker.Active());
    EXPECT_EQ(picker.Left(), at.X - picker.Width());
    EXPECT_EQ(picker.Top(), at.Y);

    room->ActivateWindow(WA_ACTIVE);
    gui_.ProcessMessages();
    EXPECT_FALSE(picker.Visible());
}

TEST_F(EmotionPickerTest, NoCatalogueGivesNoTabs) {
    fs::remove(folder_ / "faceconfig.xml");
    TfrmEmotion& picker = LoadedPicker();
    EXPECT_EQ(picker.FrameCount(), 0);
    picker.PopupAt({10, 10});
    EXPECT_TRUE(picker.Visible());
}

}  // namespace
