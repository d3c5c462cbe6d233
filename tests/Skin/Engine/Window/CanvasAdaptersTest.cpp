/*
 * Checks the pieces that let the skin engine work on the window layer: text drawn in a canvas
 * font, skin bitmaps painted through a canvas device, monitor queries answered by the screen, and
 * pixel masks turned into window regions. Expected values come mostly from the window layer
 * itself, by doing the same job on a plain canvas and comparing sizes or bytes. Colours run in two
 * orders here, 0xAARRGGBB in skin bitmaps and 0x00BBGGRR for canvas colours, so a test that
 * crosses the border has to mind which one it reads. Some tests change the process-wide system
 * bindings, which the fixture saves and puts back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Graphics/GlowText.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Engine/Window/SkCanvasDevice.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"
#include "Skin/Engine/Window/WindowBindings.h"
#include "Skin/Engine/Window/WindowRegion.h"

namespace corvane {
namespace {

// The bindings and the draw routines are global, so a test that changes them would otherwise
// affect the tests that run after it.
class CanvasAdaptersTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = skin::SystemBindings(); }
    void TearDown() override {
        skin::SystemBindings() = saved_;
        // The routines are installed again after the bindings are back, the same order the depth
        // test uses: bindings first, then the routines that go with them.
        skin::InstallDrawRoutines();
    }

    static TFont Font(int height) {
        TFont font;
        font.SetName("Arial");
        font.SetHeight(height);
        font.SetColor(clBlack);
        return font;
    }

    TGuiHarness gui;
    skin::TSystemBindings saved_;
};

TEST_F(CanvasAdaptersTest, TextIsMeasuredAndDrawnInTheCanvasFont) {
    TFont font = Font(14);
    TskCanvasTextRenderer renderer(font);
    TCanvas reference;
    reference.Font().Assign(font);
    skin::TRect measured = renderer.MeasureText("Skin", skin::TRect{}, DT_SINGLELINE);
    EXPECT_EQ(skin::RectWidth(measured), reference.TextWidth("Skin"));
    EXPECT_EQ(skin::RectHeight(measured), reference.TextHeight("Skin"));
    // The free function must agree with the canvas as well, since layout code can measure through
    // it without a rectangle.
    EXPECT_EQ(skin::TextWidth(renderer, "Skin"), reference.TextWidth("Skin"));
    EXPECT_EQ(renderer.FontHeight(), 14);
    // The correction is 1 for an odd font height and 0 for an even one, hence the pair 14 and 13.
    EXPECT_EQ(skin::OddFontCorrection(renderer), 0);
    EXPECT_EQ(skin::OddFontCorrection(TskCanvasTextRenderer(Font(13))), 1);

    // Red text on transparent black, clipped to its box.
    skin::TskBitmap target;
    ASSERT_TRUE(target.SetSize(60, 30));
    renderer.DrawText(target, "Skin", skin::Rect(5, 5, 55, 25), DT_SINGLELINE | DT_VCENTER, clRed);
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            skin::TPixel p = target.GetPixel(x, y);
            // Alpha is masked off, so a pixel counts as text only when it has some colour.
            // Smoothed letter edges may hold any strength of red, which is why the checks below
            // ask for no green or blue instead of for full red.
            if (p & 0xFFFFFF) {
                ++red;
                EXPECT_TRUE(x >= 5 && x < 55 && y >= 5 && y < 25) << x << "," << y;
                EXPECT_EQ(p & 0x00FFFF, 0u) << x << "," << y;  // only the red channel
            }
        }
    // Without this lower limit a renderer that draws nothing would pass, because the checks in the
    // loop run only for coloured pixels.
    EXPECT_GT(red, 20);
}

// The renderer draws into the skin bitmap's own pixels; the bytes must be
// those the window layer's canvas gives on a bitmap holding the same pixels.
TEST_F(CanvasAdaptersTest, TextInASkinBitmapHasTheBytesOfTheWindowLayersCanvas) {
    // Each case holds the same drawing twice, once through the skin renderer and once through a
    // plain canvas, so both can run on equal pixels.
    struct Case {
        const char* what;
        std::function<void(TskCanvasTextRenderer&, skin::TskBitmap&)> skinDraw;
        std::function<void(TCanvas&)> canvasDraw;
    };
    const TRect box = Rect(3, 2, 40, 20);
    const std::vector<Case> cases = {
        {"DrawText",
         [&](TskCanvasTextRenderer& r, skin::TskBitmap& b) {
             r.DrawText(b, "Ab字", box, DT_SINGLELINE | DT_VCENTER | DT_CENTER, clBlue);
         },
         [&](TCanvas& c) {
             TRect r = box;
             c.DrawText("Ab字", r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
         }},
        {"TextRect",
         [&](TskCanvasTextRenderer& r, skin::TskBitmap& b) { r.TextRect(b, box, 30, 5, "clipped", clBlue); },
         [&](TCanvas& c) { c.TextRect(box, 30, 5, "clipped"); }},
    };
    for (const auto& c : cases) {
        skin::TskBitmap target;
        ASSERT_TRUE(target.SetSize(48, 24));
        // A pattern that differs from pixel to pixel shows up any background that gets filled or
        // shifted. Pixel (10, 2) is 0x40321277: red 10 * 5 = 0x32, green 2 * 9 = 0x12. The largest
        // values, 47 * 5 = 235 and 23 * 9 = 207, still fit a byte, so no channel spills into the
        // next.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 48; ++x)
                target.SetPixel(
                    x, y, static_cast<skin::TPixel>(0x40000000u | (x * 5u) << 16 | (y * 9u) << 8 | 0x77u));
        TBitmap reference(0, 0, pf32bit);
        // The reference has to take the pattern before the renderer draws into the target, or it
        // would start out with the text already in it.
        reference.SetImage(target.Image());
        TCanvas& canvas = reference.Canvas();
        // Assign brings the black of Font() along, so the blue must be set after it.
        canvas.Font().Assign(Font(15));
        canvas.Font().SetColor(clBlue);
        // A clear brush keeps the canvas from filling behind the letters, which would wipe out the
        // pattern.
        canvas.Brush().SetStyle(bsClear);
        c.canvasDraw(canvas);

        TskCanvasTextRenderer renderer(Font(15));
        c.skinDraw(renderer, target);
        // The sizes must match before memcmp, which reads the target's byte count from both
        // buffers.
        ASSERT_EQ(target.Image().ByteSize(), reference.Image().ByteSize());
        EXPECT_EQ(0, std::memcmp(target.Image().Data(), reference.Image().Data(), target.Image().ByteSize()))
            << c.what;
    }
}

TEST_F(CanvasAdaptersTest, GlowTextOnTheCanvasFontTintsAroundTheText) {
    TskCanvasTextRenderer renderer(Font(16));
    skin::TskBitmap canvas;
    ASSERT_TRUE(canvas.SetSize(80, 40));
    canvas.FillRect(skin::Rect(0, 0, 80, 40), 0xFFFFFFFF);
    const skin::TRect box = skin::Rect(20, 12, 60, 28);
    // The glow colour 0xFF0000 is in canvas order and therefore blue, though the same number would
    // be red in a skin bitmap's pixel.
    skin::DrawGlowText(canvas, renderer, box, "Glow", DT_SINGLELINE | DT_VCENTER | DT_CENTER, 0, 0xFF0000, 4);
    // Around the letters the white turns towards the blue glow colour, within
    // the glow's margin of the text box.
    int tinted = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            skin::TPixel p = canvas.GetPixel(x, y);
            const unsigned blue = p & 0xFF, green = (p >> 8) & 0xFF, red = (p >> 16) & 0xFF;
            // Mixing white with blue keeps the blue channel high and lowers red and green.
            // Untouched white fails on red and green, and the black letters with their grey edges
            // fail on blue.
            const bool glow = blue >= 0xF0 && red < 0xF0 && green < 0xF0;
            if (!glow)
                continue;
            ++tinted;
            // With a glow of 4 the box (20, 12) - (60, 28) grows to x 16 to 63 and y 8 to 31.
            EXPECT_TRUE(x >= box.Left - 4 && x < box.Right + 4 && y >= box.Top - 4 && y < box.Bottom + 4)
                << x << "," << y;
        }
    EXPECT_GT(tinted, 10);
    // Far away nothing changed.
    EXPECT_EQ(canvas.GetPixel(1, 1), 0xFFFFFFFFu);
}

TEST_F(CanvasAdaptersTest, BitmapsDrawOntoABitmapCanvasCopiedBlendedOrKeyed) {
    skin::TskBitmap src;
    ASSERT_TRUE(src.SetSize(2, 1));
    src.SetPixel(0, 0, 0x80000000);  // black at alpha 128
    src.SetPixel(1, 0, 0xFF7F007F);  // the colour key
    // The flags to set on the source and the colours expected at (1, 1) and (2, 1). Those colours
    // are greys or have equal red and blue, so they read the same in either channel order.
    struct Case {
        const char* what;
        bool alpha;
        bool key;
        std::uint32_t first;
        std::uint32_t second;
    };
    // The expected mix comes from the engine's own blend routine, so its rounding need not be
    // repeated here. The key pixel has alpha 255 and keeps its colour when blended.
    const std::uint32_t blended = skin::PixelRoutines.BlendPixel(0x80000000, 0xFFFFFFFF) & 0xFFFFFF;
    const Case cases[] = {
        {"copy", false, false, 0x000000, 0x7F007F},
        {"alpha", true, false, blended, 0x7F007F},
        {"key", false, true, 0x000000, 0xFFFFFF},
    };
    for (int depth : {32, 16}) {
        // The depth must be in the bindings before the routines are installed. The surface stays
        // at 32 bits in both rounds, so the expected colours are the same for both depths.
        skin::SystemBindings().ScreenBitsPerPixel = depth;
        skin::InstallDrawRoutines();
        for (const Case& c : cases) {
            src.SetAlphaBlend(c.alpha);
            src.SetTransparent(c.key);
            TBitmap surface(4, 2, pf32bit);
            surface.Canvas().Brush().SetColor(clWhite);
            surface.Canvas().FillRect(Rect(0, 0, 4, 2));
            TskCanvasDevice device(surface.Canvas(), depth);
            src.Draw(device, 1, 1);
            SCOPED_TRACE(testing::Message() << c.what << " at " << depth << " bits");
            EXPECT_EQ(surface.Image().Pixel(1, 1) & 0xFFFFFF, c.first);
            EXPECT_EQ(surface.Image().Pixel(2, 1) & 0xFFFFFF, c.second);
            // The neighbours to the left and above stay white, so the bitmap landed at (1, 1) and
            // not earlier.
            EXPECT_EQ(surface.Image().Pixel(0, 1) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_EQ(surface.Image().Pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
        }
    }
}

TEST_F(CanvasAdaptersTest, MonitorQueriesUseTheScreen) {
    InstallWindowBindings();
    ASSERT_EQ(Screen->MonitorCount(), 1);
    EXPECT_FALSE(skin::MultiMonitorAvailable());
    skin::TRect r;
    // The flag chooses between the work area (true) and the full screen (false).
    skin::GetMonitorRect(0, true, r);
    const TRect work = Screen->WorkAreaRect();
    EXPECT_EQ(r, skin::Rect(work.Left, work.Top, work.Right, work.Bottom));
    skin::GetPrimaryMonitorRect(false, r);
    EXPECT_EQ(r, skin::Rect(0, 0, Screen->Width(), Screen->Height()));
    // Still no scroll-bar query: an invisible bar.
    skin::TScrollBarInfo info;
    // The result 0 reports failure, yet the state is still filled in, so a caller can rely on it
    // either way.
    EXPECT_EQ(skin::SafeGetScrollBarInfo(0, 0, info), 0);
    EXPECT_EQ(info.rgstate[0], skin::STATE_SYSTEM_INVISIBLE);
}

TEST_F(CanvasAdaptersTest, AMaskShapesAWindow) {
    // A 3 x 2 mask, black at (0, 0), (1, 0) and (2, 1).
    TPixelImage mask(3, 2, 24);
    mask.SetPixel(0, 0, 0x000000);
    mask.SetPixel(1, 0, 0x000000);
    mask.SetPixel(2, 0, 0xFFFFFF);
    mask.SetPixel(0, 1, 0xFFFFFF);
    mask.SetPixel(1, 1, 0xFFFFFF);
    mask.SetPixel(2, 1, 0x000000);
    TRegionPtr region(CreateWindowRegion(skin::CreateRegionFromMask(mask)));
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(PtInRegion(region.get(), 1, 0));
    EXPECT_TRUE(PtInRegion(region.get(), 2, 1));
    EXPECT_FALSE(PtInRegion(region.get(), 2, 0));
    // This point lies inside the bounding box but on a white pixel, so it tells a real shape from
    // a plain rectangle.
    EXPECT_FALSE(PtInRegion(region.get(), 0, 1));
    TRect box;
    GetRgnBox(region.get(), box);
    // Right and bottom are exclusive: the last black pixel (2, 1) gives 3 and 2.
    EXPECT_EQ(box, Rect(0, 0, 3, 2));
    // An all-white mask has no shape: no region at all.
    TPixelImage white(2, 2, 24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            white.SetPixel(x, y, 0xFFFFFF);
    EXPECT_EQ(CreateWindowRegion(skin::CreateRegionFromMask(white)), nullptr);
}

}  // namespace
}  // namespace corvane
