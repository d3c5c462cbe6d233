// The layered border in a real X server under a window manager. Run once
// without a compositing manager (the border shows nothing and the form keeps
// its own frame) and, when scripts/xvfb-run-tests finds one, once more under
// it (CORVANE_COMPOSITOR=1): the border then shows around the form, and its
// strips size the form with real input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "Platform/Gui/LayeredWindows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FormLayerWindow.h"
#include "Skin/Frame/SkinFrame.h"
#include "XvfbFixture.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane {
namespace {

constexpr test::TTestColor kShadow = 0x40C0F0;

// An unset variable and a value other than "1" both count as no compositor, so a plain run takes
// the first test.
bool CompositorExpected() {
    const char* v = std::getenv("CORVANE_COMPOSITOR");
    return v && std::strcmp(v, "1") == 0;
}

class LayerBorderXvfbTest : public XvfbTest {
protected:
    LayerBorderXvfbTest() {
        using test::Pt;
        using test::Rc;
        test::TTestSkinBuilder b = test::FrameTestSkin();
        // The layer frame refers to its colour picture and its mask by index, so both are added
        // before SetLayerFrame names them.
        const int picture = b.AddPicture(40, 30, kShadow);
        const int mask = b.AddPicture(40, 30, 0xB0B0B0);
        // In the 40 x 30 picture the client rectangle leaves 6 pixels at the left and right and 8
        // at the top and bottom. The probes below, 3 pixels beside the form and 4 above it, fall
        // inside those margins.
        b.SetLayerFrame({{"pictureindex", std::to_string(picture)},
                         {"maskpictureindex", std::to_string(mask)},
                         {"lefttoppoint", Pt(10, 8)},
                         {"righttoppoint", Pt(30, 8)},
                         {"leftbottompoint", Pt(10, 22)},
                         {"rightbottompoint", Pt(30, 22)},
                         {"clientrect", Rc(6, 8, 34, 22)},
                         {"borderrect", Rc(0, 0, 40, 30)},
                         {"hittestenable", "1"},
                         {"hittestsize", "4"},
                         {"hittestlefttoppoint", Pt(10, 10)},
                         {"hittestrighttoppoint", Pt(30, 10)},
                         {"hittestleftbottompoint", Pt(10, 20)},
                         {"hittestrightbottompoint", Pt(30, 20)}});
        b.LoadInto(skin);
    }

    TForm* BorderedForm(TRect bounds) {
        TForm* form = NewForm(bounds);
        form->SetCaption("Layered");
        frame = new TskSkinFrame(form);
        frame->SetSkinData(&skin);
        return form;
    }

    // Distance of a screen pixel from the desktop far away from every window.
    static int FromDesktop(const QImage& shot, TPoint p) {
        // The reference pixel needs a screen more than 1000 pixels high with no window at its
        // lower left.
        const TColor a = ScreenPixel(shot, p), b = ScreenPixel(shot, {5, 1000});
        // Sums the differences of the three colour channels, from 0 for equal pixels to 765 for
        // black against white. On a black desktop 0x40C0F0 would give 64 + 192 + 240 = 496.
        int d = 0;
        for (int shift : {0, 8, 16})
            d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return d;
    }

    TskSkinData skin;
    TskSkinFrame* frame = nullptr;
};

TEST_F(LayerBorderXvfbTest, WithoutACompositorTheBorderShowsNothingAndTheFormWorks) {
    // Also skips when layered windows turn out to be available although the variable is unset, as
    // the border may then show.
    if (CompositorExpected() || IsLayeredWindowsAvailable())
        GTEST_SKIP() << "a compositing manager runs";
    TForm* form = BorderedForm(Bounds(200, 200, 300, 200));
    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_FALSE(frame->IsLayeredBorderUsed());
    EXPECT_FALSE(frame->LayerBorder()->Showing());
    const QImage shot = Screenshot("layer-border-without-compositor");
    // The probe lies 3 pixels left of the form, where the left strip would be, at half the form's
    // height.
    EXPECT_LT(FromDesktop(shot, {197, 300}), 10) << "nothing beside the form";
    // The skin's own frame: the caption drags the form.
    const TPoint caption = ScreenPoint(form, {60, 12});
    ASSERT_TRUE(Drag(caption, {caption.X + 40, caption.Y + 30}));
    EXPECT_TRUE(WaitFor([&] { return ScreenPoint(form, {0, 0}) == TPoint{240, 230}; }));
}

TEST_F(LayerBorderXvfbTest, UnderACompositorTheBorderShowsAroundTheFormAndSizesIt) {
    if (!CompositorExpected())
        GTEST_SKIP() << "run by scripts/xvfb-run-tests under a compositing manager";
    // The compositor may still be starting when the test begins, so its arrival is polled before
    // the form is made.
    ASSERT_TRUE(WaitFor([] { return IsLayeredWindowsAvailable(); })) << "the compositing manager came up";
    TForm* form = BorderedForm(Bounds(200, 200, 300, 200));
    ASSERT_TRUE(ShowAndWait(form));
    ASSERT_TRUE(frame->LayerBorder()->Showing());
    TskFormLayerWindow* right = frame->LayerBorder()->Window(TskFormLayerWindow::sdRight);
    ASSERT_TRUE(WaitFor([&] { return right->Widget()->isVisible(); }));
    // The probes start from the form's real screen position, so they hold even if the window
    // manager placed it elsewhere.
    const TPoint form00 = ScreenPoint(form, {0, 0});
    QImage shot;
    // The result of this wait is not used: the checks after it judge the last screenshot, which
    // stays in shot, and report the strip that is absent.
    WaitFor([&] {
        shot = Screenshot("layer-border-composited");
        return FromDesktop(shot, {form00.X - 3, form00.Y + 100}) > 40 &&
               FromDesktop(shot, {form00.X + 150, form00.Y - 4}) > 40;
    });
    EXPECT_GT(FromDesktop(shot, {form00.X - 3, form00.Y + 100}), 40) << "the left strip shows";
    EXPECT_GT(FromDesktop(shot, {form00.X + 150, form00.Y - 4}), 40) << "the top strip shows";

    // The right strip sizes the form.
    const int width = form->Width();
    // The grip lies 3 pixels past the form's right edge, so the press lands on the strip and not
    // on the form. Dragging it 40 pixels takes the width from 300 to 340.
    const TPoint grip{form00.X + form->Width() + 3, form00.Y + 100};
    ASSERT_TRUE(Drag(grip, {grip.X + 40, grip.Y}));
    EXPECT_TRUE(WaitFor([&] { return form->Width() == width + 40; })) << form->Width();
    // The strip has to follow the edge it moved, so its left side is compared with the form's new
    // right side.
    EXPECT_TRUE(WaitFor([&] { return right->Left() == form->Left() + form->Width(); }));
    Screenshot("layer-border-composited-sized");
}

}  // namespace
}  // namespace corvane
