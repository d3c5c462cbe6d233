// The glow of a hot caption button: a layered window beside the form that
// shows the skin's glow picture and goes away whenever the button is no
// longer hot where the glow was shown.
#include <functional>

#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Window/SkLayerManager.h"
#include "Skin/Engine/Window/SkLayerWindow.h"
#include "Skin/Frame/SkinButtonObject.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

constexpr int kGlowW = 24, kGlowH = 20, kOffsetX = 4, kOffsetY = 3;

// The frame test skin with a floating roll-up button that glows: a green
// glow whose mask is white (opaque) on the left half, black on the right.
TTestSkinBuilder GlowSkin() {
    TTestSkinBuilder b = FrameTestSkin();
    const int face = b.AddPicture(16, 14, 0x3060C0);
    const int glow = b.AddPicture(kGlowW, kGlowH, 0x00FF00);
    const int mask = b.AddPicture(kGlowW, kGlowH, 0x000000);
    b.Fill(mask, 0, 0, kGlowW / 2, kGlowH, 0xFFFFFF);
    b.AddObject("glowbutton", "stdbutton",
                {{"skinrectinapicture", "1"},
                 {"activepictureindex", std::to_string(face)},
                 {"skinrect", Rc(0, 0, 16, 14)},
                 {"command", "cmrollup"},
                 {"glowlayerpictureindex", std::to_string(glow)},
                 {"glowlayermaskpictureindex", std::to_string(mask)},
                 {"glowlayeroffsetx", std::to_string(kOffsetX)},
                 {"glowlayeroffsety", std::to_string(kOffsetY)},
                 {"glowlayeralphablendvalue", "200"}});
    // A free button over the left corner of the caption, for a menu.
    b.AddObject("menubutton", "button",
                {{"activepictureindex", std::to_string(face)},
                 {"skinrect", Rc(1, 5, 9, 19)},
                 {"activeskinrect", Rc(0, 0, 8, 14)},
                 {"glowlayerpictureindex", std::to_string(glow)},
                 {"glowlayermaskpictureindex", std::to_string(mask)}});
    return b;
}

class FrameGlowTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        GlowSkin().LoadInto(glowSkin);
        frame->SetSkinData(&glowSkin);
        ShowForm();
    }
    void TearDown() override { SetLayeredWindowsAvailable(std::nullopt); }

    // The cursor over the glowing button until the hover tick finds it.
    void HoverButton() {
        gui.MouseMoveAt(form, Centre(Object("glowbutton")));
        gui.Advance(50);
    }
    TskLayerManager& Layer(int i) { return frame->GlowLayers().Layer(i); }

    TskSkinData glowSkin;
};

TEST_F(FrameGlowTest, HotButtonGlowsBesideTheFormWithoutTakingTheActivation) {
    HoverButton();
    ASSERT_TRUE(frame->GlowLayers().Showing(0));
    EXPECT_FALSE(frame->GlowLayers().Showing(1)) << "a button without a menu uses the first layer";
    TskLayerWindow* w = Layer(0).Window();
    ASSERT_NE(w, nullptr);
    const TRect r = Object("glowbutton").ObjectRect;
    EXPECT_EQ(w->BoundsRect(),
              Bounds(form->Left() + r.Left - kOffsetX, form->Top() + r.Top - kOffsetY, kGlowW, kGlowH));
    EXPECT_TRUE(IsWindowVisible(w->Handle()));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_TRUE(frame->GetFormActive());
    // Opacity from the mask: the white half shows, the black half is clear.
    const skin::TskBitmap* image = Layer(0).Image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->PixelPtr(2, 10)[3], 255);
    EXPECT_EQ(image->PixelPtr(kGlowW - 2, 10)[3], 0);
    // Faded in on the clock to the skin's alpha, a tenth per tick.
    EXPECT_EQ(Layer(0).CurrentAlpha(), 0);
    gui.Advance(25 * 10);
    EXPECT_EQ(Layer(0).CurrentAlpha(), 200);
    EXPECT_FALSE(Layer(0).Fading());
}

// Every way the button stops being hot where its glow was shown hides the glow.
TEST_F(FrameGlowTest, GlowIsHiddenOnLeaveMoveDeactivationHideAndSkinChange) {
    TForm* other = nullptr;
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"leave",
         [&] {
             gui.MouseMoveAt(form, {100, 80}), gui.Advance(50);
         }},
        {"move",
         [&] { form->SetBounds(form->Left() + 30, form->Top() + 20, form->Width(), form->Height()); }},
        {"deactivation",
         [&] {
             other = gui.App().CreateForm<TForm>();
             other->SetBounds(500, 400, 100, 80);
             other->Show();
             gui.ProcessMessages();
         }},
        {"move loop", [&] { form->Perform(WM_ENTERSIZEMOVE, 0, 0), form->Perform(WM_EXITSIZEMOVE, 0, 0); }},
        {"hide", [&] { form->Hide(), gui.ProcessMessages(); }},
        {"skin change", [&] { frame->SetSkinData(&glowSkin); }},
    };
    for (const auto& c : cases) {
        form->Show();
        SetActiveWindow(form->Handle());
        gui.ProcessMessages();
        HoverButton();
        ASSERT_TRUE(frame->GlowLayers().Showing(0)) << c.what;
        const HWND glow = Layer(0).Window()->Handle();
        c.act();
        EXPECT_FALSE(frame->GlowLayers().AnyShowing()) << c.what;
        EXPECT_FALSE(IsWindow(glow)) << c.what << ": the layer window is gone";
        if (other) {
            delete other;
            other = nullptr;
        }
    }
}

TEST_F(FrameGlowTest, AButtonWithAMenuGlowsInTheSecondLayerAndKeepsItWhileTheMenuIsOpen) {
    auto* menu = new TskSkinPopupMenu(form);
    auto* item = new TMenuItem(nullptr);
    item->SetCaption("Open");
    menu->Items()->Add(item);
    auto& button = dynamic_cast<TskSkinButtonObject&>(Object("menubutton"));
    button.MenuItem = menu->Items();
    gui.MouseMoveAt(form, Centre(button));
    gui.Advance(50);
    ASSERT_TRUE(button.MouseIn);
    EXPECT_TRUE(frame->GlowLayers().Showing(1));
    EXPECT_FALSE(frame->GlowLayers().Showing(0));
    gui.MouseDownAt(form, Centre(button));
    ASSERT_TRUE(frame->MenuActive());
    EXPECT_TRUE(button.Down);
    EXPECT_TRUE(frame->GlowLayers().Showing(1)) << "shown again over the open menu";
    button.MouseLeave();
    EXPECT_TRUE(frame->GlowLayers().Showing(1)) << "a down button with a menu keeps its glow";
}

TEST_F(FrameGlowTest, GlowGoesWithTheFormThatIsFreed) {
    HoverButton();
    ASSERT_TRUE(frame->GlowLayers().Showing(0));
    const HWND glow = Layer(0).Window()->Handle();
    delete form;
    form = nullptr;
    EXPECT_FALSE(IsWindow(glow));
}

TEST_F(FrameGlowTest, NoGlowWithoutLayeredWindowsOrWhenTheSkinSwitchesItOff) {
    SetLayeredWindowsAvailable(false);
    HoverButton();
    EXPECT_EQ(frame->HotObject() >= 0, true) << "the button is hot all the same";
    EXPECT_FALSE(frame->GlowLayers().AnyShowing());
    gui.MouseMoveAt(form, {100, 80});
    gui.Advance(50);
    SetLayeredWindowsAvailable(true);
    glowSkin.ShowCaptionButtonGlowFrames = false;
    HoverButton();
    EXPECT_FALSE(frame->GlowLayers().AnyShowing());
}

TEST_F(FrameGlowTest, ButtonsWithoutAGlowPictureShowNone) {
    gui.MouseMoveAt(form, Centre(Object("closebutton")));
    gui.Advance(50);
    ASSERT_EQ(frame->FindObject("closebutton"), frame->SkinObjects()[std::size_t(frame->HotObject())].get());
    EXPECT_FALSE(frame->GlowLayers().AnyShowing());
}

}  // namespace
}  // namespace corvane::test
