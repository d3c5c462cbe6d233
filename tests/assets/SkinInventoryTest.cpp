// The built skins of the program folder against the list of element names the
// program looks up (assets/skins/names.txt): every name is there under the
// description class its control expects, every picture index and rectangle
// is valid, caption buttons carry their commands, and the states of buttons
// look different. Also writes a contact sheet of each skin to the artifacts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "CorvaneTestPaths.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinCheck.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinElementTypes.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "tests/assets/SkinContactSheet.h"

namespace corvane {
namespace {

struct NameEntry {
    bool object = false;
    std::string name;
    std::string type;
    std::vector<std::string> skins;
};

std::vector<NameEntry> ReadNames() {
    std::ifstream file(std::string(CORVANE_ASSET_SOURCES) + "/skins/names.txt");
    std::vector<NameEntry> entries;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string list, skins;
        NameEntry e;
        fields >> list >> e.name >> e.type >> skins;
        e.object = list == "object";
        std::istringstream skinList(skins);
        for (std::string s; std::getline(skinList, s, ',');)
            e.skins.push_back(s);
        entries.push_back(e);
    }
    return entries;
}

std::string SkinPath(const std::string& skin) {
    return std::string(CORVANE_PROGRAM_DIR) + "/SkinRes/Default/" + skin + ".skn";
}

class BuiltSkin : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        TskSkinResult result = stored_.LoadFromCompressedFile(SkinPath(GetParam()));
        ASSERT_TRUE(result.Ok()) << result.Message;
        skin_.LoadCompressedStoredSkin(stored_);
        ASSERT_FALSE(skin_.Empty());
    }

    // A picture part of numbered picture `index`; empty when out of range.
    std::vector<std::uint32_t> Part(std::int32_t index, const TskRect& r) const {
        const TPixelImage* picture = skin_.ActivePicture(index);
        std::vector<std::uint32_t> pixels;
        if (!picture)
            return pixels;
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x)
                pixels.push_back(picture->Pixel(x, y));
        }
        return pixels;
    }

    TskCompressedStoredSkin stored_;
    TskSkinData skin_;
};

TEST_P(BuiltSkin, PassesTheSkinCheck) {
    std::vector<std::string> problems = CheckCompressedSkin(stored_);
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
}

TEST_P(BuiltSkin, HoldsEveryListedNameUnderItsDescriptionClass) {
    std::vector<NameEntry> names = ReadNames();
    ASSERT_FALSE(names.empty());
    for (const NameEntry& e : names) {
        if (std::find(e.skins.begin(), e.skins.end(), GetParam()) == e.skins.end())
            continue;
        SCOPED_TRACE(e.name + ":" + e.type);
        if (e.object) {
            int i = skin_.IndexOfObject(e.name);
            ASSERT_GE(i, 0) << "no object";
            auto expected = CreateSkinObject(e.type, e.name);
            ASSERT_TRUE(expected) << "unknown object type in names.txt";
            const TskDataSkinObject& found = *skin_.ObjectList()[static_cast<std::size_t>(i)];
            EXPECT_EQ(typeid(found), typeid(*expected));
        } else {
            int i = skin_.IndexOfControl(e.name);
            ASSERT_GE(i, 0) << "no element";
            auto expected = CreateSkinControl(e.type, e.name);
            ASSERT_TRUE(expected) << "unknown element type in names.txt";
            const TskDataSkinControl& found = *skin_.CtrlList()[static_cast<std::size_t>(i)];
            EXPECT_EQ(typeid(found), typeid(*expected));
        }
    }
}

TEST_P(BuiltSkin, ElementsWithAnImageAddressAPicture) {
    for (const auto& control : skin_.CtrlList()) {
        if (control->SkinRect.IsEmpty())
            continue;
        EXPECT_NE(skin_.ActivePicture(control->PictureIndex), nullptr) << control->IDName;
    }
}

TEST_P(BuiltSkin, FrameHasRoundedCornersThroughItsMask) {
    const TPixelImage& mask = skin_.Mask();
    ASSERT_FALSE(mask.Empty());
    EXPECT_EQ(mask.Width(), skin_.Picture().Width());
    EXPECT_EQ(mask.Height(), skin_.Picture().Height());
    EXPECT_EQ(skin_.InActivePicture().Width(), skin_.Picture().Width());
    // Black is inside the window, white outside: the corners are cut away.
    EXPECT_EQ(mask.Pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(mask.Pixel(mask.Width() - 1, mask.Height() - 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(mask.Pixel(mask.Width() / 2, mask.Height() / 2) & 0xFFFFFF, 0u);
    EXPECT_EQ(mask.Pixel(mask.Width() / 2, 0) & 0xFFFFFF, 0u);
}

TEST_P(BuiltSkin, FormWideWindowsHavePictures) {
    EXPECT_NE(skin_.ActivePicture(skin_.PopupWindow().WindowPictureIndex), nullptr);
    EXPECT_NE(skin_.ActivePicture(skin_.HintWindow().WindowPictureIndex), nullptr);
    const TskDataSkinLayerFrame& layer = skin_.LayerFrame();
    EXPECT_NE(skin_.ActivePicture(layer.PictureIndex), nullptr);
    EXPECT_NE(skin_.ActivePicture(layer.MaskPictureIndex), nullptr);
    EXPECT_NE(skin_.ActivePicture(layer.InActiveMaskPictureIndex), nullptr);
    // Behind MDI children: a tile of its own, not a stretched picture.
    const TPixelImage* mdi = skin_.ActivePicture(skin_.FormInfo().MDIBGPictureIndex);
    ASSERT_NE(mdi, nullptr);
    EXPECT_FALSE(skin_.FormInfo().MDIBGStretchEffect);
    EXPECT_GE(mdi->Width(), 32);
    EXPECT_GE(mdi->Height(), 32);
}

// A menu window is its whole picture stretched in nine parts: a picture that
// also packs other parts would show them at the window's edges and make every
// menu wider and taller by the extra width and height.
TEST_P(BuiltSkin, MenuWindowPictureIsOnlyTheWindowFrame) {
    const TskDataSkinPopupWindow& popup = skin_.PopupWindow();
    const TPixelImage* picture = skin_.ActivePicture(popup.WindowPictureIndex);
    ASSERT_NE(picture, nullptr);
    const TskRect& items = popup.ItemsRect;
    EXPECT_LE(picture->Width() - items.Right, items.Left + 4);
    EXPECT_LE(picture->Height() - items.Bottom, items.Top + 4);
    EXPECT_LT(popup.RightBottomPoint.X, picture->Width());
    EXPECT_LT(popup.RightBottomPoint.Y, picture->Height());
}

TEST_P(BuiltSkin, CaptionButtonsCarryCommandsGlowAndDistinctStates) {
    struct Case {
        const char* name;
        TskSkinCommand command;
    };
    for (const Case& c :
         {Case{"closebutton", TskSkinCommand::Close}, Case{"maxbutton", TskSkinCommand::Maximize},
          Case{"minbutton", TskSkinCommand::Minimize}}) {
        SCOPED_TRACE(c.name);
        int i = skin_.IndexOfObject(c.name);
        ASSERT_GE(i, 0);
        const auto* button =
            dynamic_cast<const TskDataSkinStdButton*>(skin_.ObjectList()[std::size_t(i)].get());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Command, c.command);
        EXPECT_NE(skin_.ActivePicture(button->GlowLayerPictureIndex), nullptr);
        EXPECT_NE(skin_.ActivePicture(button->GlowLayerMaskPictureIndex), nullptr);
        // The glow goes at the button's top-left less its offsets: evenly around the button.
        if (const TPixelImage* glow = skin_.ActivePicture(button->GlowLayerPictureIndex)) {
            EXPECT_EQ(2 * button->GlowLayerOffsetX, glow->Width() - button->SkinRect.Width());
            EXPECT_EQ(2 * button->GlowLayerOffsetY, glow->Height() - button->SkinRect.Height());
        }
        ASSERT_TRUE(button->SkinRectInAPicture);
        auto normal = Part(button->ActivePictureIndex, button->SkinRect);
        auto hover = Part(button->ActivePictureIndex, button->ActiveSkinRect);
        auto down = Part(button->ActivePictureIndex, button->DownRect);
        ASSERT_FALSE(normal.empty());
        EXPECT_NE(normal, hover);
        EXPECT_NE(hover, down);
        EXPECT_NE(normal, down);
    }
}

// The login window shows the custom "minimizebutton", which runs no command:
// beside the real minimize button it must not look like a second one.
TEST_P(BuiltSkin, TheCustomMinimizeObjectIsBareCaptionWithoutHintOrGlow) {
    const int i = skin_.IndexOfObject("minimizebutton");
    ASSERT_GE(i, 0);
    const auto* button = dynamic_cast<const TskDataSkinStdButton*>(skin_.ObjectList()[std::size_t(i)].get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Command, TskSkinCommand::Default);
    EXPECT_EQ(button->Hint, "");
    EXPECT_EQ(skin_.ActivePicture(button->GlowLayerPictureIndex), nullptr);
    const TPixelImage* picture = skin_.ActivePicture(button->ActivePictureIndex);
    ASSERT_NE(picture, nullptr);
    for (const TRect& r : {button->SkinRect, button->ActiveSkinRect, button->DownRect}) {
        ASSERT_FALSE(r.IsEmpty());
        // No glyph and no hot face: every row is the caption's colour, within
        // the painter's smoothing. Rows only inside: the edge of the hot face
        // above may reach the first row.
        for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const std::uint32_t a = picture->Pixel(x, y), b = picture->Pixel(r.Left, y);
                for (int shift : {0, 8, 16})
                    ASSERT_LE(std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)), 8)
                        << x << "," << y;
            }
    }
}

TEST_P(BuiltSkin, ButtonStatesLookDifferent) {
    for (const auto& control : skin_.CtrlList()) {
        const auto* button = dynamic_cast<const TskDataSkinButtonControl*>(control.get());
        if (!button || button->ActiveSkinRect.IsEmpty())
            continue;
        SCOPED_TRACE(button->IDName);
        auto normal = Part(button->PictureIndex, button->SkinRect);
        auto hover = Part(button->PictureIndex, button->ActiveSkinRect);
        auto down = Part(button->PictureIndex, button->DownSkinRect);
        EXPECT_NE(normal, hover);
        EXPECT_NE(hover, down);
    }
}

// A panel tiles its client part where it grows and puts its aligned children
// there, so that part must lie inside the corner pieces (or the corners'
// rounding repeats across the face). A caption is drawn into the top band
// (all that is drawn off-screen when the client is painted directly), grows
// with the panel's width and is tall enough for the element's font.
TEST_P(BuiltSkin, PanelsKeepTheirClientInsideTheCornersAndTheirCaptionInTheTopBand) {
    for (const auto& control : skin_.CtrlList()) {
        const auto* panel = dynamic_cast<const TskDataSkinPanelControl*>(control.get());
        if (!panel || panel->SkinRect.IsEmpty() || panel->RightBottomPoint.X == 0 ||
            panel->RightBottomPoint.Y == 0)
            continue;
        SCOPED_TRACE(panel->IDName);
        const TskRect& c = panel->ClientRect;
        EXPECT_GE(c.Left, std::max(panel->LeftTopPoint.X, panel->LeftBottomPoint.X));
        EXPECT_GE(c.Top, std::max(panel->LeftTopPoint.Y, panel->RightTopPoint.Y));
        EXPECT_LE(c.Right, std::min(panel->RightTopPoint.X, panel->RightBottomPoint.X));
        EXPECT_LE(c.Bottom, std::min(panel->LeftBottomPoint.Y, panel->RightBottomPoint.Y));
        const TskRect& caption = panel->CaptionRect;
        if (caption.IsEmpty())
            continue;
        const TskRect leftTop = Rect(0, 0, panel->LeftTopPoint.X, panel->LeftTopPoint.Y);
        const TskRect rightTop =
            Rect(panel->RightTopPoint.X, 0, panel->SkinRect.Width(), panel->RightTopPoint.Y);
        EXPECT_TRUE(leftTop.Contains(caption.TopLeft()));
        EXPECT_TRUE(rightTop.Contains(Point(caption.Right - 1, caption.Bottom - 1)));
        EXPECT_GE(caption.Height(), panel->FontHeight + 6);
    }
}

// The generic tool buttons show a text caption (their icon rows carry none):
// their face is framed so that it grows with the caption instead of keeping
// the picture's 24 x 24 and cutting the text.
TEST_P(BuiltSkin, ToolButtonsWithATextCaptionGrow) {
    for (const char* name : {"toolbutton", "resizetoolbutton", "bigtoolbutton"}) {
        const int i = skin_.IndexOfControl(name);
        if (i < 0)
            continue;
        SCOPED_TRACE(name);
        const auto& button = *skin_.CtrlList()[std::size_t(i)];
        const auto* framed = dynamic_cast<const TskDataSkinCustomControl*>(&button);
        ASSERT_NE(framed, nullptr);
        EXPECT_NE(framed->RightBottomPoint.X, 0);
        EXPECT_NE(framed->RightBottomPoint.Y, 0);
        EXPECT_FALSE(framed->ClientRect.IsEmpty());
    }
}

// Rectangles that a control reads as positions on itself, not as picture
// parts: they must lie on the element, and each state picture copied onto
// such a rectangle must have its size (or the look is cut or spills over).
bool OnElement(const TskRect& r, const TskRect& element) {
    return !r.IsEmpty() && r.Left >= 0 && r.Top >= 0 && r.Right <= element.Width() &&
           r.Bottom <= element.Height();
}

void ExpectSizeOf(const TskRect& state, const TskRect& place, const char* what) {
    if (state.IsEmpty())
        return;
    EXPECT_EQ(state.Width(), place.Width()) << what;
    EXPECT_EQ(state.Height(), place.Height()) << what;
}

// The up-down's resting buttons are part of its picture; the hot and
// pressed looks are copied onto the buttons.
TEST_P(BuiltSkin, UpDownButtonsLieOnTheirElement) {
    for (const auto& control : skin_.CtrlList()) {
        const auto* u = dynamic_cast<const TskDataSkinUpDownControl*>(control.get());
        if (!u)
            continue;
        SCOPED_TRACE(u->IDName);
        ASSERT_FALSE(u->SkinRect.IsEmpty());
        EXPECT_TRUE(OnElement(u->UpButtonRect, u->SkinRect));
        EXPECT_TRUE(OnElement(u->DownButtonRect, u->SkinRect));
        TskRect overlap;
        EXPECT_FALSE(IntersectRect(overlap, u->UpButtonRect, u->DownButtonRect));
        ExpectSizeOf(u->ActiveUpButtonRect, u->UpButtonRect, "hot up");
        ExpectSizeOf(u->DownUpButtonRect, u->UpButtonRect, "pressed up");
        ExpectSizeOf(u->ActiveDownButtonRect, u->DownButtonRect, "hot down");
        ExpectSizeOf(u->DownDownButtonRect, u->DownButtonRect, "pressed down");
    }
}

// An edit's button sits in the frame's fixed right end, so it follows the
// control's right edge, and the text stops before it.
TEST_P(BuiltSkin, EditButtonsLieInTheFramesRightEnd) {
    for (const auto& control : skin_.CtrlList()) {
        const auto* e = dynamic_cast<const TskDataSkinEditControl*>(control.get());
        if (!e || e->ButtonRect.IsEmpty())
            continue;
        SCOPED_TRACE(e->IDName);
        EXPECT_TRUE(OnElement(e->ButtonRect, e->SkinRect));
        EXPECT_GE(e->ButtonRect.Left, e->RightTopPoint.X);
        EXPECT_LE(e->ClientRect.Right, e->ButtonRect.Left);
        ExpectSizeOf(e->ActiveButtonRect, e->ButtonRect, "hot");
        ExpectSizeOf(e->DownButtonRect, e->ButtonRect, "pressed");
        ExpectSizeOf(e->UnEnabledButtonRect, e->ButtonRect, "disabled");
    }
}

// A scroll bar's buttons and track lie on its element; the far button lies
// beyond the split point so it stays at the far end of a longer bar.
TEST_P(BuiltSkin, ScrollBarButtonsLieAtTheEndsOfTheirElement) {
    for (const auto& control : skin_.CtrlList()) {
        const auto* s = dynamic_cast<const TskDataSkinScrollBarControl*>(control.get());
        if (!s || s->SkinRect.IsEmpty())
            continue;
        SCOPED_TRACE(s->IDName);
        EXPECT_TRUE(OnElement(s->TrackArea, s->SkinRect));
        EXPECT_TRUE(OnElement(s->UpButtonRect, s->SkinRect));
        EXPECT_TRUE(OnElement(s->DownButtonRect, s->SkinRect));
        const bool vertical = s->LeftBottomPoint.Y != 0;
        if (vertical)
            EXPECT_GT(std::max(s->UpButtonRect.Top, s->DownButtonRect.Top), s->LeftBottomPoint.Y);
        else
            EXPECT_GT(std::max(s->UpButtonRect.Left, s->DownButtonRect.Left), s->RightTopPoint.X);
        ExpectSizeOf(s->ActiveUpButtonRect, s->UpButtonRect, "hot up");
        ExpectSizeOf(s->DownUpButtonRect, s->UpButtonRect, "pressed up");
        ExpectSizeOf(s->ActiveDownButtonRect, s->DownButtonRect, "hot down");
        ExpectSizeOf(s->DownDownButtonRect, s->DownButtonRect, "pressed down");
    }
}

TEST_P(BuiltSkin, WritesItsContactSheet) {
    std::filesystem::create_directories(CORVANE_ARTIFACTS_DIR);
    EXPECT_TRUE(WriteSkinContactSheet(
        skin_, std::string(CORVANE_ARTIFACTS_DIR) + "/" + GetParam() + "-pictures.png"));
}

INSTANTIATE_TEST_SUITE_P(Skins, BuiltSkin, ::testing::Values("skin1", "skin2"));

}  // namespace
}  // namespace corvane
