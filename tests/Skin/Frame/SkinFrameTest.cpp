/*
 * Drives a TskSkinFrame on a real form and checks it from the outside. A test gives the frame a
 * skin, icons or a state, sends the form window messages or mouse input, steps timed effects with
 * gui.Advance, and then compares rectangles, pixels, states or event counts. The shared form,
 * frame, skin and gui come from the FrameTest fixture; FrameObjectsTest adds a second skin with
 * more caption objects. Pixel checks need the form shown first, and object rectangles are read
 * after the size or state change under test, because layout moves them.
 */
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Region.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinCustomControl.h"
#include "Skin/Engine/Graphics/SkEffectBmp.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

using SkinFrameTest = FrameTest;

// Resolves system colours such as clBtnFace to plain RGB. Pixels read back from a rendered window
// are plain RGB, so a system colour constant has to pass through here before the two can be
// compared.
TColor Rgb(TColor c) {
    return static_cast<TColor>(ColorToRGB(c));
}

// The form's band as shown equals, pixel for pixel, the frame drawn over one
// picture of the whole window (the device context query's path).
void ExpectTheBandAsDrawnOverTheWholeWindow(TGuiHarness& gui, TForm* form, const char* name) {
    // The window is rendered first, so the picture compared is the one its own painting left,
    // before the frame is asked to draw itself a second time into a bitmap.
    const QImage shot = gui.RenderWindow(form);
    TBitmap whole(form->Width(), form->Height(), pf32bit);
    // 12851 is the frame's answer that it has drawn. Without this check a refused request would
    // leave the bitmap untouched and show up as a flood of differing pixels instead of its real
    // cause.
    ASSERT_EQ(form->Perform(CM_BSF_PAINTTODC, reinterpret_cast<WPARAM>(whole.Canvas().Handle()), 0), 12851)
        << name;
    // The comparison covers the frame band alone, so the client rectangle is cut out in window
    // coordinates, the same coordinates the loops below run over.
    const TRect client = form->ClientRectInWindow();
    // What the window's region cuts away (the skin's round corners) shows nothing.
    const QRegion region = form->Widget()->mask();
    // Counts every differing pixel, while only the first one is reported with its position, so a
    // broken frame does not bury the log under thousands of lines.
    int differing = 0;
    for (int y = 0; y < form->Height(); ++y)
        for (int x = 0; x < form->Width(); ++x) {
            // An empty mask means the widget has no mask at all, not that nothing is visible.
            // Hence the isEmpty test: without it an unmasked window would have all its pixels
            // skipped and the check would pass without comparing anything.
            if (client.Contains({x, y}) || (!region.isEmpty() && !region.contains(QPoint(x, y))))
                continue;
            // The top byte is dropped because the bitmap has 32 bits a pixel and only the colour
            // is to be compared.
            const auto drawn = static_cast<TColor>(whole.Image().Pixel(x, y) & 0xFFFFFFu);
            // The increment sits to the right of the &&, so it runs for differing pixels only; the
            // post-increment gives 0 just once, which selects the first of them for the message.
            if (TGuiHarness::PixelAt(shot, x, y) != drawn && differing++ == 0)
                ADD_FAILURE() << name << ": first at " << x << "," << y;
        }
    EXPECT_EQ(differing, 0) << name;
}

// Constructing the frame on a component that is not a form must throw std::bad_cast at once. The
// lookup works the other way round: from a form to its frame as a menu host, and a null form gives
// null instead of failing.
TEST_F(SkinFrameTest, OwnerMustBeAForm) {
    TComponent owner(nullptr);
    EXPECT_THROW(TskSkinFrame{&owner}, std::bad_cast);
    EXPECT_EQ(FindSkinForm(form), static_cast<ISkinMenuHost*>(frame));
    EXPECT_EQ(FindSkinForm(form)->HostForm(), form);
    EXPECT_EQ(FindSkinForm(nullptr), nullptr);
}

// For a window of 200 by 150, the plain look takes 3 from the left, right and bottom and 22 from
// the top, giving 3, 22, 197, 147. The skin takes 5, 25, 5 and 5, giving 5, 25, 195, 145.
TEST_F(SkinFrameTest, ClientInsetsPlainAndSkinned) {
    ShowForm();
    EXPECT_EQ(form->ClientRectInWindow(), Rect(3, 22, 197, 147)) << "plain: 3 around, caption 19 + 3";
    frame->SetSkinData(&skin);
    gui.ProcessMessages();
    EXPECT_EQ(form->ClientRectInWindow(), Rect(5, 25, 195, 145)) << "the skin's client rectangle";
    // The insets stay fixed while the window grows: 300 - 5 = 295 and 200 - 5 = 195.
    form->SetBounds(100, 100, 300, 200);
    EXPECT_EQ(form->ClientRectInWindow(), Rect(5, 25, 295, 195));
    frame->SetSkinData(nullptr);
    EXPECT_EQ(form->ClientRectInWindow(), Rect(3, 22, 297, 197));
    form->SetBorderStyle(bsNone);
    // The client rectangle is read only after FrameChanged, which follows the new border style.
    // With no border the client covers the whole window, from 0, 0 to 300, 200.
    form->FrameChanged();
    EXPECT_EQ(form->ClientRectInWindow(), Rect(0, 0, 300, 200)) << "no border, no frame";
}

TEST_F(SkinFrameTest, SkinThatIsNotSkinnableLeavesThePlatformFrame) {
    skin.SetSkinnableForm(false);
    // biRollUp is an icon the frame alone knows. The check below shows it is kept back when the
    // icons are handed to the form's own border.
    frame->SetBorderIcons(biSystemMenu | biMaximize | biRollUp);
    frame->SetSkinData(&skin);
    ShowForm();
    EXPECT_FALSE(frame->Skinnable());
    EXPECT_EQ(form->BorderIcons(), biSystemMenu | biMaximize) << "never help, never the frame's own icons";
    // The query's answer tells the two modes apart: 12852 while the platform draws the border,
    // 12853 once the frame does.
    EXPECT_EQ(form->Perform(CM_BSF_FRAMEQUERY, 0, 0), 12852);
    skin.SetSkinnableForm(true);
    // Changing the flag on the skin data is followed by this message, which names the skin in
    // WParam. After it the frame has taken over the border, so the form's own icons go to 0 to
    // keep the platform from adding a second set.
    form->Perform(WM_CHANGE_FORMSKINNABLE, reinterpret_cast<WPARAM>(&skin), 0);
    EXPECT_TRUE(frame->Skinnable());
    EXPECT_EQ(form->BorderIcons(), 0u);
    EXPECT_EQ(form->Perform(CM_BSF_FRAMEQUERY, 0, 0), 12853);
}

// The same points are probed plain and skinned, so the codes the platform acts on for sizing and
// dragging must not depend on the look. A caption button answers HTOBJECT, which keeps a press on
// it from starting a caption drag.
TEST_F(SkinFrameTest, HitTestsThroughTheWindowProcedure) {
    ShowForm();
    EXPECT_EQ(HitAt(1, 75), HTLEFT);
    EXPECT_EQ(HitAt(100, 80), HTCLIENT);
    EXPECT_EQ(HitAt(60, 12), HTCAPTION);
    frame->SetSkinData(&skin);
    gui.ProcessMessages();
    EXPECT_EQ(HitAt(1, 75), HTLEFT);
    EXPECT_EQ(HitAt(1, 1), HTTOPLEFT);
    EXPECT_EQ(HitAt(198, 148), HTBOTTOMRIGHT);
    EXPECT_EQ(HitAt(100, 80), HTCLIENT);
    EXPECT_EQ(HitAt(60, 12), HTCAPTION);
    EXPECT_EQ(HitAt(Centre(Object("closebutton")).X, Centre(Object("closebutton")).Y), HTOBJECT);
    form->SetBorderStyle(bsSingle);
    // The same point gave HTLEFT a moment ago. With a fixed border it must not, or the platform
    // would start a sizing loop on a form that cannot be sized.
    EXPECT_EQ(HitAt(1, 75), HTOBJECT) << "not sizeable: no sizing codes";
}

TEST_F(SkinFrameTest, RegionFollowsTheMaskAtEverySize) {
    frame->SetSkinData(&skin);
    ShowForm();
    // One size larger and one smaller follow the first, so the region has to be rebuilt on growing
    // as well as on shrinking.
    for (TSize size : {TSize{200, 150}, TSize{300, 220}, TSize{120, 80}}) {
        form->SetBounds(100, 100, size.cx, size.cy);
        // GetWindowRgn copies into a region that must already exist, so an empty one is made
        // first. The copy belongs to the test and is deleted at the end of the pass.
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        ASSERT_TRUE(GetWindowRgn(form->Handle(), rgn));
        const int w = size.cx;
        // The corners are cut unevenly. On the left 0,0 and 1,0 are outside while 1,1 is inside;
        // on the right w-1,0 and w-1,1 are outside while w-3,0 is inside. A mirrored or shifted
        // mask would fail one of these.
        EXPECT_FALSE(PtInRegion(rgn, 0, 0)) << w;
        EXPECT_FALSE(PtInRegion(rgn, 1, 0)) << w;
        EXPECT_FALSE(PtInRegion(rgn, w - 1, 0)) << w;
        EXPECT_FALSE(PtInRegion(rgn, w - 1, 1)) << w;
        EXPECT_TRUE(PtInRegion(rgn, 1, 1)) << w;
        EXPECT_TRUE(PtInRegion(rgn, w - 3, 0)) << w;
        EXPECT_TRUE(PtInRegion(rgn, w / 2, size.cy - 1)) << w;
        EXPECT_TRUE(PtInRegion(rgn, w - 1, size.cy - 1)) << w;
        // The right side is exclusive: in a window 200 wide, column 199 is the last one inside and
        // 200 is already out.
        EXPECT_FALSE(PtInRegion(rgn, w, size.cy / 2)) << w;
        DeleteObject(rgn);
    }
    // Taking the skin off must also drop the rounded region, or the plain frame would be shown
    // with its corners missing.
    frame->SetSkinData(nullptr);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    ASSERT_TRUE(GetWindowRgn(form->Handle(), rgn));
    EXPECT_TRUE(PtInRegion(rgn, 0, 0)) << "plain look: a rectangle";
    DeleteObject(rgn);
}

TEST_F(SkinFrameTest, SizeLimitsReachTheSizingLoop) {
    ShowForm();
    TMinMaxInfo info;
    // The message passes the address of info and the form's handling fills it in place, which is
    // why the test reads the result from its own variable.
    form->Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize, (TPoint{120, 25}));
    EXPECT_EQ(info.ptMaxTrackSize, (TPoint{WorkArea().Width(), WorkArea().Height()}));
    // A minimum of 150 set on the frame replaces the 120 seen above. MinHeight is left alone, so
    // the height limit changes from 25 to 30 through the skin.
    frame->MinWidth = 150;
    frame->MaxHeight = 400;
    frame->SetSkinData(&skin);
    form->Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize, (TPoint{150, 30}));
    EXPECT_EQ(info.ptMaxTrackSize.Y, 400);
    // 60 by 20 lies under both minimums, and SetBounds is followed by ChangeSkinData because it is
    // the application of the skin that is expected to enforce the limits: 60 becomes 150 and 20
    // becomes 30.
    form->SetBounds(100, 100, 60, 20);
    frame->ChangeSkinData();
    EXPECT_EQ(form->Width(), 150) << "a skin application raises the form to its minimum";
    EXPECT_EQ(form->Height(), 30);
}

// --- painting -------------------------------------------------------------------------------

TEST_F(SkinFrameTest, PlainLookRingsCaptionAndButtons) {
    ShowForm();
    // The left side reads from the outside in: light, highlight, face. The right side starts with
    // the dark shadow at 199 and the shadow at 198, which gives the raised look.
    EXPECT_EQ(WindowPixel(0, 75), Rgb(cl3DLight));
    EXPECT_EQ(WindowPixel(1, 75), Rgb(clBtnHighlight));
    EXPECT_EQ(WindowPixel(2, 75), Rgb(clBtnFace));
    EXPECT_EQ(WindowPixel(199, 75), Rgb(cl3DDkShadow));
    EXPECT_EQ(WindowPixel(198, 75), Rgb(clBtnShadow));
    EXPECT_EQ(WindowPixel(100, 149), Rgb(cl3DDkShadow));
    // The six plain caption buttons: close at the right end, 17 square.
    const TskActiveSkinObject& close = Object("closebutton");
    // Close ends at 197, the inner side of the 3 pixel border in a window 200 wide, and 197 - 17 =
    // 180 is its left side. The maximise button ends exactly there, so plain buttons touch without
    // a gap.
    EXPECT_EQ(close.ObjectRect, Rect(180, 4, 197, 21));
    EXPECT_EQ(Object("maxbutton").ObjectRect, Rect(163, 4, 180, 21));
    EXPECT_EQ(Object("sysmenubutton").ObjectRect, Rect(3, 4, 20, 21));
    // Grip lines: caption rows 2, 3 ... alternate highlight and shadow where no text is.
    const TRect cap = frame->GetPlainCaptionRect();
    // Two pixels into the caption is still before the text, so the grip lines show through. The 3
    // in the rows below is the border above the caption.
    const int x = cap.Left + 2;
    EXPECT_EQ(WindowPixel(x, 3 + 2), Rgb(clBtnHighlight));
    EXPECT_EQ(WindowPixel(x, 3 + 3), Rgb(clBtnShadow));
}

TEST_F(SkinFrameTest, PlainCaptionPaintHookReplacesTheText) {
    // The hook stores what it was given, and the values are checked after painting, so the test
    // sees the arguments of the last call. How often painting runs is left open; only that it ran
    // at all matters.
    int calls = 0;
    TRect given;
    bool lastActive = false;
    frame->OnCaptionPaint = [&](TCanvas& c, const TRect& r, bool active) {
        ++calls;
        given = r;
        lastActive = active;
        c.Brush().SetColor(0x0000FF);
        c.FillRect(r);
    };
    ShowForm();
    gui.RenderWindow(form);
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(lastActive);
    const TRect cap = frame->GetPlainCaptionRect();
    // The hook's rectangle counts from the caption's own origin, while GetPlainCaptionRect counts
    // from the window's. The 3 pixel border is the difference, hence the subtraction, and 0 to 19
    // is the caption height.
    EXPECT_EQ(given, Rect(cap.Left - 3, 0, cap.Right - 3, 19));
    EXPECT_EQ(WindowPixel(100, 12), 0x0000FF);
}

TEST_F(SkinFrameTest, LongPlainCaptionEndsInEllipsisInsideTheCaption) {
    // 200 wide letters cannot fit in a window 200 pixels wide, so the caption has to be cut.
    form->SetCaption(std::string(200, 'W'));
    ShowForm();
    const QImage shot = gui.RenderWindow(form);
    // The text is cut before the buttons: the pixels beside the minimise
    // button stay the caption's face.
    const TRect cap = frame->GetPlainCaptionRect();
    // The last column before the buttons must still show the bare face. Text running up to or
    // under the buttons would darken it.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, cap.Right - 1, 12), Rgb(clBtnFace));
    // Row 12 is scanned for pure text colour, because a clean right end alone would also be true
    // of a caption with no text at all.
    int dark = 0;
    for (int x = cap.Left; x < cap.Right; ++x)
        dark += TGuiHarness::PixelAt(shot, x, 12) == Rgb(clBtnText) ? 1 : 0;
    EXPECT_GT(dark, 0) << "the text is drawn";
}

// One probe: a position in window coordinates and the colour expected there.
struct TSample {
    int x, y;
    TTestColor color;
};

TEST_F(SkinFrameTest, TheSameFrameWhetherTheSkinComesBeforeOrAfterTheBorderIcons) {
    // A window that takes its skin first (and so never draws a plain frame)
    // looks, pixel for pixel, as one that set its caption icons first; each
    // shown alone, so that both are the active window.
    const TskBorderIcons cases[] = {
        biSystemMenu | biMinimize,
        biSystemMenu,
        0,
        biSystemMenu | biMinimize | biMaximize | biRollUp,
    };
    for (const TskBorderIcons icons : cases) {
        SCOPED_TRACE(icons);
        QImage looks[2];
        // Index 0 holds the look with the icons set first, index 1 the look with the skin set
        // first; everything else about the two windows is the same.
        for (int skinFirst = 0; skinFirst < 2; ++skinFirst) {
            TForm* f = gui.App().CreateForm<TForm>();
            f->SetBounds(100, 100, 200, 150);
            f->SetCaption("用户登录");
            // The form is the frame's owner, and the loop deletes only the form.
            auto* own = new TskSkinFrame(f);
            if (skinFirst)
                own->SetSkinData(&skin);
            own->SetBorderIcons(icons);
            if (!skinFirst)
                own->SetSkinData(&skin);
            f->Show();
            gui.ProcessMessages();
            // Both pictures are brought to the same format, so the equality below compares colours
            // and cannot fail over a difference in pixel format.
            looks[skinFirst] = gui.RenderWindow(f).convertToFormat(QImage::Format_RGB32);
            // The first window is gone before the second appears. With both on screen one would be
            // inactive and its caption could be drawn differently.
            delete f;
            gui.ProcessMessages();
        }
        // Two null pictures would compare equal, so a failed rendering has to be ruled out first.
        ASSERT_FALSE(looks[0].isNull());
        EXPECT_TRUE(looks[0] == looks[1]);
    }
}

TEST_F(SkinFrameTest, AFrameChangedWhileHiddenShowsChangedWhenShownAgain) {
    // The band of a hidden window is drawn at its next paint: a window shown,
    // hidden, changed and shown again looks as one made in the changed state.
    struct TCase {
        // Name of the case for the failure trace.
        const char* what;
        // The change to make. It receives both the form and its frame, since the caption belongs
        // to the one and the icons to the other.
        std::function<void(TForm&, TskSkinFrame&)> change;
    };
    const TCase cases[] = {
        {"caption icons", [](TForm&, TskSkinFrame& f) { f.SetBorderIcons(biSystemMenu); }},
        {"caption", [](TForm& form, TskSkinFrame&) { form.SetCaption("大厅"); }},
        {"both",
         [](TForm& form, TskSkinFrame& f) {
             f.SetBorderIcons(biSystemMenu | biMaximize);
             form.SetCaption("房间");
         }},
    };
    // Builds a window, applies the change and returns its look. With showFirst the window is
    // painted once in its old state and hidden before the change; without it the change comes
    // before the first show, which gives the reference picture.
    const auto make = [this](bool showFirst, const std::function<void(TForm&, TskSkinFrame&)>& change) {
        TForm* f = gui.App().CreateForm<TForm>();
        f->SetBounds(100, 100, 200, 150);
        f->SetCaption("Frame");
        auto* own = new TskSkinFrame(f);
        own->SetSkinData(&skin);
        if (showFirst) {
            f->Show();
            gui.ProcessMessages();
            f->Hide();
            // Messages are processed after the hide so that the change really meets a hidden
            // window and leaves no fresh drawing behind.
            gui.ProcessMessages();
        }
        change(*f, *own);
        f->Show();
        gui.ProcessMessages();
        QImage look = gui.RenderWindow(f).convertToFormat(QImage::Format_RGB32);
        delete f;
        gui.ProcessMessages();
        return look;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage fresh = make(false, c.change);
        ASSERT_FALSE(fresh.isNull());
        EXPECT_TRUE(make(true, c.change) == fresh);
        // The counter-check: a window left unchanged must look different from the changed one.
        // Otherwise the equality above would hold even if the change had no visible effect.
        EXPECT_FALSE(make(true, [](TForm&, TskSkinFrame&) {}) == fresh);
    }
}

TEST_F(SkinFrameTest, SkinnedLookCornersFixedEdgesTiledObjectsPlaced) {
    frame->SetSkinData(&skin);
    ShowForm();
    for (TSize size : {TSize{200, 150}, TSize{320, 230}}) {
        form->SetBounds(100, 100, size.cx, size.cy);
        gui.ProcessMessages();
        const int w = size.cx, h = size.cy;
        // Corner probes are given as distances from the nearest window edges and edge probes sit
        // at half the width or height. The same list therefore fits both sizes, as long as corners
        // keep their size and only the edges stretch.
        const TSample samples[] = {
            {4, 8, fskin::CornerTL},           {w / 2, 1, fskin::TopEdge},       {w - 5, 23, fskin::CornerTR},
            {2, h / 2, fskin::LeftEdge},       {w - 2, h / 2, fskin::RightEdge}, {5, h - 2, fskin::CornerBL},
            {w / 2, h - 2, fskin::BottomEdge}, {w - 5, h - 2, fskin::CornerBR},
        };
        const QImage shot = gui.RenderWindow(form);
        for (const TSample& s : samples)
            EXPECT_EQ(TGuiHarness::PixelAt(shot, s.x, s.y), s.color) << w << ": " << s.x << "," << s.y;
        // Buttons float at the right end of the caption rectangle, 2 apart.
        const TskActiveSkinObject& close = Object("closebutton");
        // With w = 200 the close button spans 174 to 190 and the maximise button 156 to 172, which
        // leaves the gap of 2. The caption then runs from 10 to 156.
        EXPECT_EQ(close.ObjectRect, Rect(w - 10 - 16, 4, w - 10, 18));
        EXPECT_EQ(Object("maxbutton").ObjectRect, Rect(w - 10 - 34, 4, w - 10 - 18, 18));
        EXPECT_EQ(Object("caption").ObjectRect, Rect(10, 4, w - 10 - 34, 22))
            << "ends where the buttons begin";
        EXPECT_EQ(TGuiHarness::PixelAt(shot, Centre(close).X, Centre(close).Y), fskin::CloseNormal);
        // 11 is the middle row of a button that reaches from 4 to 18.
        EXPECT_EQ(TGuiHarness::PixelAt(shot, Centre(Object("maxbutton")).X, 11), fskin::MaxNormal);
    }
}

// These four effects change a pixel without looking at its neighbours. The expected colour can
// therefore be worked out on a picture of a single pixel, independently of the frame's own
// drawing.
TEST_F(SkinFrameTest, InactiveEffectsRenderTheFrameThroughTheEffect) {
    const struct {
        const char* word;
        void (*apply)(skin::TskEffectBmp&);
    } cases[] = {
        {"iebrightness", [](skin::TskEffectBmp& e) { e.ChangeBrightness(0.5); }},
        {"iedarkness", [](skin::TskEffectBmp& e) { e.ChangeDarkness(0.3); }},
        {"iegrayscale", [](skin::TskEffectBmp& e) { e.GrayScale(); }},
        {"ieinvert", [](skin::TskEffectBmp& e) { e.Invert(); }},
    };
    for (const auto& c : cases) {
        TTestSkinBuilder b = FrameTestSkinWithInactiveEffect(c.word);
        TskSkinData data;
        b.LoadInto(data);
        frame->SetSkinData(&data);
        ShowForm();
        // WParam 0 asks for the inactive title and 1 for the active one. The message is sent
        // directly, so no second window is needed to take the activation away.
        form->Perform(WM_NCACTIVATE, 0, 0);
        TPixelImage one(1, 1, 24);
        one.SetPixel(0, 0, fskin::TopEdge);
        skin::TskEffectBmp e = skin::TskEffectBmp::CreateFromImage(one);
        c.apply(e);
        // The effect's picture may carry something in its top byte, so only the three colour bytes
        // are compared.
        EXPECT_EQ(WindowPixel(100, 1), e.Image().Pixel(0, 0) & 0xFFFFFFu) << c.word;
        form->Perform(WM_NCACTIVATE, 1, 0);
        EXPECT_EQ(WindowPixel(100, 1), fskin::TopEdge) << c.word;
        // data lives for one pass of the loop, so the frame lets go of it before it is destroyed.
        frame->SetSkinData(nullptr);
    }
}

TEST_F(SkinFrameTest, InactiveSplitBlurAndNoiseWorkOnTheWholeBand) {
    TskSkinData blur;
    FrameTestSkinWithInactiveEffect("iesplitblur").LoadInto(blur);
    frame->SetSkinData(&blur);
    ShowForm();
    // The active look is kept as the raw material for the expected blur. It has to be taken before
    // the deactivation, when no effect has touched the band yet.
    const QImage active = gui.RenderWindow(form);
    form->Perform(WM_NCACTIVATE, 0, 0);
    const QImage inactive = gui.RenderWindow(form);
    // The top band as drawn active, blurred as the frame blurs it.
    TPixelImage band(200, 25, 24);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 200; ++x)
            band.SetPixel(x, y, static_cast<std::uint32_t>(TGuiHarness::PixelAt(active, x, y)));
    // A blurred pixel depends on its neighbours, so a single pixel is no longer enough and the
    // test repeats the blur on the whole top band, 200 by 25.
    skin::TskEffectBmp e = skin::TskEffectBmp::CreateFromImage(band);
    e.SplitBlur(1);
    // Columns 9 and 10 are where two colours meet. In a flat area the blur would change nothing
    // and the check would prove nothing.
    for (int x : {9, 10})
        EXPECT_EQ(TGuiHarness::PixelAt(inactive, x, 12),
                  static_cast<TColor>(e.Image().Pixel(x, 12) & 0xFFFFFFu))
            << x;
    EXPECT_NE(TGuiHarness::PixelAt(inactive, 9, 12), TGuiHarness::PixelAt(active, 9, 12))
        << "the edge is blurred";

    TskSkinData noise;
    FrameTestSkinWithInactiveEffect("ienoise").LoadInto(noise);
    // The second skin replaces the first without a pass through null, and the inactive state is
    // then asked for again.
    frame->SetSkinData(&noise);
    form->Perform(WM_NCACTIVATE, 0, 0);
    const QImage noisy = gui.RenderWindow(form);
    int changed = 0;
    // Row 1 between 20 and 120 is flat top edge colour, so any other colour there comes from the
    // noise. Noise has no fixed result; the test asks only that more than 50 of the 100 pixels
    // moved.
    for (int x = 20; x < 120; ++x)
        changed += TGuiHarness::PixelAt(noisy, x, 1) != fskin::TopEdge ? 1 : 0;
    EXPECT_GT(changed, 50) << "noise of 50 on most pixels";
    frame->SetSkinData(nullptr);
}

// The shared skin names no inactive effect, so deactivating changes the state the frame reports
// while the top edge keeps the colour of the picture.
TEST_F(SkinFrameTest, InactiveWithoutAutoRenderingDrawsThePictureUnchanged) {
    frame->SetSkinData(&skin);
    ShowForm();
    form->Perform(WM_NCACTIVATE, 0, 0);
    EXPECT_FALSE(frame->GetFormActive());
    EXPECT_EQ(WindowPixel(100, 1), fskin::TopEdge);
}

// Drawn on the band one rectangle of it at a time, the frame looks as drawn
// over the whole window: plain and skinned, active and inactive (through an
// effect), at two sizes, with a caption button lit by the hover.
TEST_F(SkinFrameTest, TheBandShowsTheFrameAsDrawnOverTheWholeWindow) {
    // Declared outside the loop, because the frame still holds this skin when the last case ends;
    // it is taken off after the loop.
    TskSkinData gray;
    FrameTestSkinWithInactiveEffect("iegrayscale").LoadInto(gray);
    const struct {
        const char* name;
        TskSkinData* data;
        bool active;
        bool hover;
        TSize size;
    } cases[] = {
        {"plain", nullptr, true, false, {200, 150}},
        {"plain inactive", nullptr, false, false, {240, 170}},
        {"skinned", &skin, true, false, {200, 150}},
        {"skinned larger", &skin, true, false, {320, 230}},
        {"skinned, close button lit", &skin, true, true, {200, 150}},
        {"inactive through an effect", &gray, false, false, {200, 150}},
    };
    for (const auto& c : cases) {
        // The skin, the size and the active state are set again for each case, so a case does not
        // inherit them from the one before.
        frame->SetSkinData(c.data);
        ShowForm();
        form->SetBounds(100, 100, c.size.cx, c.size.cy);
        form->Perform(WM_NCACTIVATE, c.active ? 1 : 0, 0);
        gui.ProcessMessages();
        gui.RenderWindow(form);
        if (c.hover) {
            gui.MouseMoveAt(form, Centre(Object("closebutton")));
            // 50 + 6 * 25 = 200: the hover needs 50, the five ticks 125, and one tick is left
            // over, so the button is fully lit and has come to rest before the two drawings are
            // compared.
            gui.Advance(50 + 6 * 25);  // the hover found, then lit in five ticks
            ASSERT_EQ(WindowPixel(Centre(Object("closebutton")).X, Centre(Object("closebutton")).Y),
                      fskin::CloseHot);
        }
        ExpectTheBandAsDrawnOverTheWholeWindow(gui, form, c.name);
        if (c.hover) {
            // Leaves the button and waits until it has faded, so the next case starts with an
            // unlit caption.
            gui.MouseMoveAt(form, {100, 80});
            gui.Advance(300);
        }
    }
    frame->SetSkinData(nullptr);
}

TEST_F(SkinFrameTest, ClientBackgroundTilesTheSkinsClientPart) {
    frame->SetSkinData(&skin);
    ShowForm();
    // The two points are far apart in a client area of 5, 25 to 195, 145. A background drawn once
    // and not repeated would miss the second.
    EXPECT_EQ(WindowPixel(100, 80), fskin::Client);
    EXPECT_EQ(WindowPixel(190, 140), fskin::Client);
}

// --- objects ----------------------------------------------------------------------------------

TEST_F(SkinFrameTest, HoverMorphsInFiveTicksAndBack) {
    frame->SetSkinData(&skin);
    ShowForm();
    TskActiveSkinObject& close = Object("closebutton");
    std::vector<std::string> events;
    frame->OnMouseEnterEvent = [&](const std::string& id) { events.push_back("enter " + id); };
    frame->OnMouseLeaveEvent = [&](const std::string& id) { events.push_back("leave " + id); };
    gui.MouseMoveAt(form, Centre(close));
    gui.Advance(50);  // the hover tick finds the object under the cursor
    // HotObject is an index into the frame's objects: 0 is the close button here, and -1 below
    // means none.
    EXPECT_EQ(frame->HotObject(), 0);
    // Finding the object and lighting it are separate steps: the tick that finds it leaves the
    // morph at 0, and the first fifth comes 25 later.
    EXPECT_EQ(close.MorphKf, 0.0);
    for (int tick = 1; tick <= 5; ++tick) {
        gui.Advance(25);
        // The factor is a sum of fractions such as 0.2 that have no exact binary form, hence the
        // tolerance.
        EXPECT_NEAR(close.MorphKf, 0.2 * tick, 1e-9) << tick;
    }
    gui.Advance(25);
    EXPECT_NEAR(close.MorphKf, 1.0, 1e-9) << "never beyond 1";
    EXPECT_EQ(WindowPixel(Centre(close).X, Centre(close).Y), fskin::CloseHot);
    gui.MouseMoveAt(form, {100, 80});
    gui.Advance(50);
    EXPECT_EQ(frame->HotObject(), -1);
    // Fading takes five ticks of 25 as well, 125 in all, so 200 is enough to reach 0.
    gui.Advance(200);
    EXPECT_NEAR(close.MorphKf, 0.0, 1e-9);
    // One enter and one leave: the many ticks spent over the button must not fire the event again.
    EXPECT_EQ(events, (std::vector<std::string>{"enter closebutton", "leave closebutton"}));
}

TEST_F(SkinFrameTest, CloseButtonClosesOnReleaseOverIt) {
    frame->SetSkinData(&skin);
    ShowForm();
    const TPoint c = Centre(Object("closebutton"));
    // No time passes between the move and the press, so the click has to work before a hover tick
    // has found the button.
    gui.MouseMoveAt(form, c);
    gui.MouseDownAt(form, c);
    EXPECT_TRUE(form->Visible()) << "not on the press";
    gui.MouseUpAt(form, c);
    EXPECT_FALSE(form->Visible());
}

TEST_F(SkinFrameTest, CloseButtonReleasedElsewhereDoesNothing) {
    frame->SetSkinData(&skin);
    ShowForm();
    const TPoint c = Centre(Object("closebutton"));
    gui.MouseMoveAt(form, c);
    gui.MouseDownAt(form, c);
    gui.MouseMoveAt(form, {100, 80});
    // Gives the hover tick time to notice that the cursor has left the button, before the release
    // arrives elsewhere.
    gui.Advance(50);
    gui.MouseUpAt(form, {100, 80});
    EXPECT_TRUE(form->Visible());
}

TEST_F(SkinFrameTest, MaximiseButtonToTheWorkAreaAndBack) {
    frame->SetSkinData(&skin);
    ShowForm();
    // Taken before the click, as the bounds that going back to normal must bring back exactly.
    const TRect before = form->BoundsRect();
    TskActiveSkinObject& max = Object("maxbutton");
    gui.MouseMoveAt(form, Centre(max));
    gui.MouseDownAt(form, Centre(max));
    gui.MouseUpAt(form, Centre(max));
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    EXPECT_EQ(form->BoundsRect(), MaximizedBounds());
    // The button moved with the right edge when the form grew. Centre is evaluated again here, so
    // it follows the object's new rectangle.
    EXPECT_EQ(WindowPixel(Centre(max).X, Centre(max).Y), fskin::MaxRestore) << "the restore image";
    frame->SetWindowState(wsNormal);
    EXPECT_EQ(form->BoundsRect(), before);
    // Stored bounds exist only while there is something to restore. An empty rectangle in the
    // normal state shows that the old ones were dropped.
    EXPECT_TRUE(frame->RestoreBounds().IsEmpty());
}

TEST_F(SkinFrameTest, CustomObjectShownOnlyWhenTheProgramAsks) {
    frame->SetSkinData(&skin);
    // With no handler set the object stays hidden.
    EXPECT_FALSE(Object("minimizebutton").Visible);
    std::vector<std::string> asked;
    frame->OnActivateCustomObject = [&](const std::string& id, bool& visible) {
        asked.push_back(id);
        visible = id == "minimizebutton";
    };
    // The same skin is set again so that the objects are activated once more, this time with the
    // handler in place. The handler was asked about the custom object alone, and once.
    frame->SetSkinData(&skin);
    EXPECT_TRUE(Object("minimizebutton").Visible);
    EXPECT_EQ(asked, std::vector<std::string>{"minimizebutton"});
    ShowForm();
    const TskActiveSkinObject& custom = Object("minimizebutton");
    // 200 - 10 - 52 = 138 and 200 - 10 - 36 = 154, which is 2 before the maximise button's left
    // side at 156.
    EXPECT_EQ(custom.ObjectRect, Rect(200 - 10 - 52, 4, 200 - 10 - 36, 18)) << "after the standard buttons";
    EXPECT_EQ(WindowPixel(Centre(custom).X, Centre(custom).Y), fskin::Custom);
}

TEST_F(SkinFrameTest, BorderIconsDisableAndHideTheirButtons) {
    frame->SetSkinData(&skin);
    // Leaving biMaximize out both disables the button and, since it is a floating one, hides it;
    // the close button stays.
    frame->SetBorderIcons(biSystemMenu | biMinimize);
    EXPECT_FALSE(Object("maxbutton").Enabled);
    EXPECT_FALSE(Object("maxbutton").Visible) << "a floating button disappears";
    EXPECT_TRUE(Object("closebutton").Visible);
    // The flag is set before the icons, whose setter then applies it. It wins over them:
    // biSystemMenu is present, yet the close button is off and hidden.
    frame->HideCaptionButtons = true;
    frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    EXPECT_FALSE(Object("closebutton").Enabled);
    EXPECT_FALSE(Object("closebutton").Visible);
}

TEST_F(SkinFrameTest, DialogCloseButtonStandsInForCloseOnDialogs) {
    TTestSkinBuilder b = FrameTestSkin();
    b.AddObject("dialogclosebutton", "stdbutton",
                {{"skinrectinapicture", "1"},
                 {"activepictureindex", "3"},
                 {"skinrect", Rc(0, 0, 16, 14)},
                 {"command", "cmclose"}});
    TskSkinData data;
    b.LoadInto(data);
    frame->SetBorderIcons(biSystemMenu);
    frame->SetSkinData(&data);
    EXPECT_TRUE(Object("dialogclosebutton").Visible);
    EXPECT_FALSE(Object("closebutton").Visible);
    frame->SetBorderIcons(biSystemMenu | biMinimize);
    EXPECT_FALSE(Object("dialogclosebutton").Visible);
}

// --- window states -----------------------------------------------------------------------------

TEST_F(SkinFrameTest, CaptionDoubleClickMaximisesThenRestores) {
    frame->SetSkinData(&skin);
    ShowForm();
    const TRect before = form->BoundsRect();
    // 60, 12 lies in the caption clear of the buttons, so the double click reaches the caption
    // handling.
    gui.DoubleClickAt(form, {60, 12});
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    EXPECT_EQ(form->BoundsRect(), MaximizedBounds());
    EXPECT_EQ(form->WindowState(), wsNormal) << "the frame maximises by bounds, not through the platform";
    gui.DoubleClickAt(form, {60, 12});
    EXPECT_EQ(frame->WindowState(), wsNormal);
    EXPECT_EQ(form->BoundsRect(), before);
}

TEST_F(SkinFrameTest, CaptionDoubleClickRollsUpWhenItCannotMaximise) {
    // Without biMaximize the double click falls through to the roll-up. Once biRollUp is gone too,
    // it changes nothing.
    frame->SetBorderIcons(biSystemMenu | biRollUp);
    frame->SetSkinData(&skin);
    ShowForm();
    gui.DoubleClickAt(form, {60, 12});
    EXPECT_TRUE(frame->RolledUp());
    EXPECT_EQ(form->Height(), 30) << "the caption part of the picture";
    gui.DoubleClickAt(form, {60, 12});
    EXPECT_FALSE(frame->RolledUp());
    EXPECT_EQ(form->Height(), 150);
    frame->SetBorderIcons(biSystemMenu);
    gui.DoubleClickAt(form, {60, 12});
    EXPECT_FALSE(frame->RolledUp()) << "without the roll-up icon nothing happens";
    EXPECT_EQ(frame->WindowState(), wsNormal);
}

TEST_F(SkinFrameTest, RollUpOfAMaximisedFormRollsDownOnRestore) {
    frame->SetSkinData(&skin);
    ShowForm();
    frame->SetWindowState(wsMaximized);
    frame->SetRollUpState(true);
    EXPECT_TRUE(frame->RolledUp());
    // Maximised and rolled up are held side by side. One restore undoes the roll-up only, so a
    // second one would be needed to leave the maximised state.
    frame->RestoreCommand();
    EXPECT_FALSE(frame->RolledUp());
    EXPECT_EQ(frame->WindowState(), wsMaximized);
}

TEST_F(SkinFrameTest, MinimiseLeavesTheFrameStateAlone) {
    frame->SetSkinData(&skin);
    ShowForm();
    // Minimising is handed on to the platform. The form reports minimised while the frame keeps
    // the state it had, and so still knows what to come back to.
    frame->SetWindowState(wsMinimized);
    EXPECT_EQ(form->WindowState(), wsMinimized);
    EXPECT_EQ(frame->WindowState(), wsNormal);
}

TEST_F(SkinFrameTest, FirstShowCentresOnTheMonitor) {
    frame->PositionInMonitor = skpDesktopCenter;
    // Odd sizes show the rounding: 201 / 2 is 100 and 151 / 2 is 75, so each half is rounded down
    // before it is taken from the middle of the work area.
    form->SetBounds(0, 0, 201, 151);
    ShowForm();
    const TRect area = WorkArea();
    EXPECT_EQ(form->Left(), area.Left + area.Width() / 2 - 100);
    EXPECT_EQ(form->Top(), area.Top + area.Height() / 2 - 75);
    form->Hide();
    form->SetBounds(5, 5, 201, 151);
    ShowForm();
    EXPECT_EQ(form->Left(), 5) << "only the first show";
}

TEST_F(SkinFrameTest, MaximisedFormCannotBeDraggedAndMagneticFormSnaps) {
    frame->SetSkinData(&skin);
    ShowForm();
    frame->SetWindowState(wsMaximized);
    TRect proposed = Rect(50, 50, 250, 200);
    // WM_MOVING passes the proposed rectangle by address, and the frame answers by rewriting it.
    // For a maximised form it puts the current bounds back, which cancels the drag.
    form->Perform(WM_MOVING, 0, reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(proposed, form->BoundsRect());
    frame->SetWindowState(wsNormal);
    frame->Magnetic = true;
    const TRect area = WorkArea();
    // 3 pixels from the left edge is within reach and snaps to it; 40 from the top is not and
    // stays.
    proposed = Bounds(area.Left + 3, area.Top + 40, 200, 150);
    form->Perform(WM_MOVING, 0, reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(proposed, Bounds(area.Left, area.Top + 40, 200, 150));
}

TEST_F(SkinFrameTest, MagneticFormSnapsToTheWorkAreaWhileDragged) {
    frame->SetSkinData(&skin);
    frame->Magnetic = true;
    const TRect area = WorkArea();
    form->SetBounds(area.Left + 40, area.Top + 60, 200, 150);
    ShowForm();
    // A point in the caption, so the press starts the platform's move loop.
    const TPoint grip{form->Left() + 60, form->Top() + 12};
    gui.MouseMoveOnScreen(grip);
    gui.MouseDownOnScreen(grip);
    ASSERT_TRUE(form->InSizeMove());
    // 40 - 37 = 3 pixels from the left edge, which snaps to 0. The top moves freely, 60 + 10 = 70.
    gui.MouseMoveOnScreen({grip.X - 37, grip.Y + 10});
    EXPECT_EQ(form->Left(), area.Left) << "3 pixels from the edge: snapped";
    EXPECT_EQ(form->Top(), area.Top + 70);
    // The cursor goes 17 to the right of its last place, and the form goes from 0 to 17. Measured
    // from where the drag began it would be at 40 - 20 = 20, so later steps add to the snapped
    // position.
    gui.MouseMoveOnScreen({grip.X - 20, grip.Y + 10});
    EXPECT_EQ(form->Left(), area.Left + 17) << "released: follows the cursor from where it snapped";
    gui.MouseUpOnScreen({grip.X - 20, grip.Y + 10});
    EXPECT_FALSE(form->InSizeMove());
}

TEST_F(SkinFrameTest, AlphaBlendSetsTheFormsOpacity) {
    ShowForm();
    // The value is remembered but has no effect until blending is switched on. After that a new
    // value is applied at once, and switching off brings back full opacity.
    frame->SetAlphaBlendValue(180);
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 255) << "stored only while blending is off";
    frame->SetAlphaBlend(true);
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 180);
    frame->SetAlphaBlendValue(90);
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 90);
    frame->SetAlphaBlend(false);
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 255);
}

TEST_F(SkinFrameTest, ShowFadeStepsOnTheClockToItsTarget) {
    frame->AlphaBlendAnimation = true;
    ShowForm();
    // The fade starts from fully transparent at the show itself, before any time has passed.
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 0);
    std::vector<int> steps;
    for (int i = 0; i < 16; ++i) {
        gui.Advance(10);
        steps.push_back(GetLayeredWindowAlpha(form->Handle()));
    }
    // 255 / 15 = 17 for each step of 10. The fifteenth step, index 14, reaches 255, and the
    // sixteenth shows that the fade stops there.
    EXPECT_EQ(steps.front(), 17) << "a fifteenth of the way per step";
    EXPECT_EQ(steps[14], 255);
    EXPECT_EQ(steps[15], 255);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));

    // The fade belongs to showing, so the form is hidden before the new target is set and then
    // shown again.
    form->Hide();
    frame->SetAlphaBlendValue(150);
    frame->SetAlphaBlend(true);
    ShowForm();
    gui.Advance(10);
    // The target is now 150, and 150 / 15 = 10 for the first step. The 200 below is longer than
    // the 150 the whole fade takes.
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 10);
    gui.Advance(200);
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 150) << "blending keeps its own value";
}

// --- the skin library's messages --------------------------------------------------------------------

class TWalkProbe : public TskSkinCustomControl {
public:
    using TskSkinCustomControl::TskSkinCustomControl;
    // Count the calls that reach this control. The overrides below hand on to the base class, so
    // the control still behaves as a normal one.
    int befores = 0, changes = 0;
    void BeforeChangeSkinData() override {
        ++befores;
        TskSkinCustomControl::BeforeChangeSkinData();
    }
    void ChangeSkinData() override {
        ++changes;
        TskSkinCustomControl::ChangeSkinData();
    }
};

TEST_F(SkinFrameTest, SkinChangeMessagesWalkTheBoundControlsOnly) {
    TskSkinData other;
    StandardTestSkin().LoadInto(other);
    frame->SetSkinData(&skin);
    ShowForm();
    // Two controls on one form, bound to different skins, show which of them a message about one
    // skin reaches.
    auto* mine = new TWalkProbe(form);
    mine->SetParent(form);
    mine->SetSkinData(&skin);
    auto* theirs = new TWalkProbe(form);
    theirs->SetParent(form);
    theirs->SetSkinData(&other);
    int before = 0, change = 0, after = 0;
    frame->OnBeforeChangeSkinData = [&](TObject*) { ++before; };
    frame->OnChangeSkinData = [&](TObject*) { ++change; };
    frame->OnAfterChangeSkinData = [&](TObject*) { ++after; };
    // Binding a skin may already have counted as a change, so the later checks are made against
    // these values and not against 0.
    const int mineChanges = mine->changes, theirChanges = theirs->changes;

    // First of three phases. It empties the frame's objects and marks the skin as unused, so
    // nothing refers to the skin's contents while they are being replaced; WM_CHANGE_SKINDATA then
    // builds the objects again.
    form->Perform(WM_BEFORE_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&skin), 1000);
    EXPECT_TRUE(frame->SkinObjects().empty());
    EXPECT_FALSE(frame->SkinUsed());
    EXPECT_EQ(mine->befores, 1);
    EXPECT_EQ(theirs->befores, 0);
    form->Perform(WM_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&skin), 1000);
    EXPECT_FALSE(frame->SkinObjects().empty());
    EXPECT_EQ(mine->changes, mineChanges + 1);
    EXPECT_EQ(theirs->changes, theirChanges);
    form->Perform(WM_AFTER_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&skin), 1000);
    // After one full round for its own skin, each of the frame's three events has fired once.
    EXPECT_EQ((std::vector<int>{before, change, after}), (std::vector<int>{1, 1, 1}));

    // Another skin: its controls change, the frame's own look stays, the after event still fires.
    form->Perform(WM_BEFORE_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&other), 1000);
    form->Perform(WM_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&other), 1000);
    form->Perform(WM_AFTER_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&other), 1000);
    EXPECT_EQ(theirs->changes, theirChanges + 1);
    EXPECT_EQ(mine->changes, mineChanges + 1);
    // For a foreign skin the before and change events stay silent and only the after event fires,
    // so after goes from 1 to 2 while the others remain at 1.
    EXPECT_EQ((std::vector<int>{before, change, after}), (std::vector<int>{1, 1, 2}));

    // No skin: every skinned control.
    form->Perform(WM_CHANGE_SKINDATA, 0, 1000);
    EXPECT_EQ(theirs->changes, theirChanges + 2);
    EXPECT_EQ(mine->changes, mineChanges + 2);
}

class TEditProbe : public TskSkinEdit {
public:
    using TskSkinEdit::TskSkinEdit;
    // Counts the skin changes that reach an edit control, in the same way as the probe above.
    int changes = 0;
    void ChangeSkinData() override {
        ++changes;
        TskSkinEdit::ChangeSkinData();
    }
};

TEST_F(SkinFrameTest, SkinChangeReachesTheEditsOfItsSkin) {
    TskSkinData other;
    StandardTestSkin().LoadInto(other);
    frame->SetSkinData(&skin);
    ShowForm();
    auto* edit = new TEditProbe(form);
    edit->SetParent(form);
    // The edit uses a different skin from the frame, so a change to the frame's own skin must pass
    // it by.
    edit->SetSkinData(&other);
    const int before = edit->changes;
    form->Perform(WM_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&skin), 1000);
    EXPECT_EQ(edit->changes, before);
    form->Perform(WM_CHANGE_SKINDATA, reinterpret_cast<WPARAM>(&other), 1000);
    EXPECT_EQ(edit->changes, before + 1);
    // other is local to this test while the edit lives on the form, so the edit lets go of the
    // skin before it is destroyed.
    edit->SetSkinData(nullptr);
}

TEST_F(SkinFrameTest, PaintIntoDeviceContextQueries) {
    frame->SetSkinData(&skin);
    ShowForm();
    TBitmap target(200, 150, pf32bit);
    HDC dc = target.Canvas().Handle();
    // Draws the frame into a bitmap the caller supplies instead of the window. The next line
    // proves it by reading the top edge from that bitmap.
    EXPECT_EQ(form->Perform(CM_BSF_PAINTTODC, reinterpret_cast<WPARAM>(dc), 0), 12851);
    EXPECT_EQ(target.Image().Pixel(100, 1) & 0xFFFFFFu, fskin::TopEdge);
    // This query is answered only when LParam carries 16802, and the answer is the same number.
    // With 1 instead it gets 0.
    EXPECT_EQ(form->Perform(CM_BSF_PAINTFRAMEDC, reinterpret_cast<WPARAM>(dc), 16802), 16802);
    EXPECT_EQ(form->Perform(CM_BSF_PAINTFRAMEDC, reinterpret_cast<WPARAM>(dc), 1), 0)
        << "passed on unanswered";
    EXPECT_EQ(form->Perform(CM_BSF_PAINTTODC, 0, 0), 0) << "no device context";
    EXPECT_EQ(form->Perform(CM_BSF_FRAMEQUERY, 0, 0), 12853);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// The frame test skin with an animated roll-up ornament (three frames side
// by side), a user-painted object and a system-menu button.
class FrameObjectsTest : public FrameTest {
protected:
    // One distinct colour per frame, so a pixel tells which frame is on show. Frames are counted
    // from 1, so frame 2 is kFrames[1].
    static constexpr TTestColor kFrames[3] = {0x101080, 0x108010, 0x801010};

    // Builds the extended skin after the base fixture has made the form and frame. It is only
    // loaded here; each test sets it on the frame itself, after any handlers or icons it needs in
    // place.
    void SetUp() override {
        FrameTest::SetUp();
        TTestSkinBuilder b = FrameTestSkin();
        // The strip is 64 wide: three frames of 16 at 0, 16 and 32, then a grey piece from 48 to
        // 64 that the system menu and minimise buttons share.
        const int strip = b.AddPicture(64, 14, 0x000000);
        for (int i = 0; i < 3; ++i)
            b.Fill(strip, i * 16, 0, i * 16 + 16, 14, kFrames[i]);
        b.Fill(strip, 48, 0, 64, 14, 0x404040);
        const std::string pic = std::to_string(strip);
        // The interval of 10 is deliberately shorter than the 25 of a tick, so a test can show
        // that no frame is skipped. The command makes the ornament act as a button too.
        b.AddObject("rollup", "animate",
                    {{"skinrectinapicture", "1"},
                     {"activepictureindex", pic},
                     {"skinrect", Rc(0, 0, 16, 14)},
                     {"countframes", "3"},
                     {"cycle", "1"},
                     {"buttonstyle", "1"},
                     {"timerinterval", "10"},
                     {"command", "cmrollup"}});
        b.AddObject("sysmenu", "stdbutton",
                    {{"skinrectinapicture", "1"},
                     {"activepictureindex", pic},
                     {"skinrect", Rc(48, 0, 64, 14)},
                     {"command", "cmsysmenu"}});
        // Has a place but no picture: whatever appears there is painted by the OnPaintEvent
        // handler.
        b.AddObject("logo", "userobject", {{"skinrect", Rc(92, 5, 98, 20)}});
        b.AddObject("minbutton", "stdbutton",
                    {{"skinrectinapicture", "1"},
                     {"activepictureindex", pic},
                     {"skinrect", Rc(48, 0, 64, 14)},
                     {"command", "cmminimize"}});
        b.LoadInto(objectsSkin);
    }

    // The cast is to a reference, so an object of another kind throws and fails the test instead
    // of yielding a meaningless number.
    int Frame(const char* name) { return dynamic_cast<TskSkinAnimateObject&>(Object(name)).CurrentFrame; }

    TskSkinData objectsSkin;
};

TEST_F(FrameObjectsTest, HotAnimateObjectCyclesOneFramePerTickAndRunsBackWhenLeft) {
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    const TskActiveSkinObject& rollup = Object("rollup");
    ASSERT_TRUE(rollup.Visible);
    gui.MouseMoveAt(form, Centre(rollup));
    // The first wait lets the hover be found; the animation is counted from the tick after it,
    // which is why the first value recorded is 2.
    gui.Advance(50);
    ASSERT_TRUE(Object("rollup").MouseIn);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        gui.Advance(25);
        frames.push_back(Frame("rollup"));
    }
    // Starting at 1, four ticks give 2, 3, then back round to 1, then 2.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}))
        << "a timer interval below 25 plays at one frame per tick";
    EXPECT_EQ(WindowPixel(Centre(rollup).X, Centre(rollup).Y), kFrames[1]);
    gui.MouseMoveAt(form, {100, 80});
    gui.Advance(50);
    // Leaving does not reset the ornament at once. It plays back over the following ticks, and 200
    // is ample for three frames.
    gui.Advance(200);
    EXPECT_EQ(Frame("rollup"), 1) << "back to the first frame";
    EXPECT_FALSE(rollup.Active);
}

TEST_F(FrameObjectsTest, AnimateObjectCarriesItsCommand) {
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    const TPoint p = Centre(Object("rollup"));
    gui.MouseMoveAt(form, p);
    gui.Advance(50);
    gui.MouseDownAt(form, p);
    gui.MouseUpAt(form, p);
    EXPECT_TRUE(frame->RolledUp());
    // The same height as a roll-up by double click, so the command ends in the same state.
    EXPECT_EQ(form->Height(), 30);
}

TEST_F(FrameObjectsTest, MinimiseButtonMinimisesThroughTheSystem) {
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    const TPoint p = Centre(Object("minbutton"));
    gui.MouseMoveAt(form, p);
    gui.Advance(50);
    gui.MouseDownAt(form, p);
    gui.MouseUpAt(form, p);
    // The button ends where SetWindowState(wsMinimized) does: the form is minimised and the
    // frame's own state stays normal.
    EXPECT_EQ(form->WindowState(), wsMinimized);
    EXPECT_EQ(frame->WindowState(), wsNormal);
}

TEST_F(FrameObjectsTest, SystemMenuButtonClosesTheFormOnDoubleClick) {
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    const TskActiveSkinObject& sysmenu = Object("sysmenu");
    EXPECT_EQ(sysmenu.ObjectRect.Left, 10) << "at the left end of the caption";
    // The caption text area begins where the button ends. Left buttons push it to the right just
    // as the others limit it on the right.
    EXPECT_EQ(Object("caption").ObjectRect.Left, sysmenu.ObjectRect.Right);
    gui.MouseMoveAt(form, Centre(sysmenu));
    gui.Advance(50);
    // A double click on this button closes the form, which shows as the form no longer being
    // visible.
    gui.DoubleClickAt(form, Centre(sysmenu));
    EXPECT_FALSE(form->Visible());
}

TEST_F(FrameObjectsTest, UserObjectIsPaintedByTheProgram) {
    std::vector<std::string> painted;
    // The handler is set before the skin, so it is in place for the first painting of the frame.
    frame->OnPaintEvent = [&](const std::string& id, TCanvas& canvas, const TRect& r) {
        painted.push_back(id);
        canvas.Brush().SetColor(0x00FFFF);
        canvas.FillRect(r);
    };
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    const TskActiveSkinObject& logo = Object("logo");
    // The skin gives 92 to 98 and the window shows 192 to 198. The object keeps its distance from
    // the right edge while its top stays at 5.
    EXPECT_EQ(logo.ObjectRect, Rect(192, 5, 198, 20)) << "fixed objects keep to their corner";
    gui.RenderWindow(form);
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back(), "logo");
}

// A frame asked for (activation, WM_NCPAINT) while its band waits for the
// window's paint is drawn once, by that paint; once painted, it is drawn
// when asked.
TEST_F(FrameObjectsTest, FrameAskedBeforeThePaintIsDrawnOnceByThePaint) {
    int painted = 0;
    frame->OnPaintEvent = [&](const std::string& id, TCanvas& canvas, const TRect& r) {
        // Counts one object only. It is painted once per drawing of the frame, so the count stands
        // for the number of frame drawings.
        if (id != "logo")
            return;
        ++painted;
        canvas.Brush().SetColor(0x00FFFF);
        canvas.FillRect(r);
    };
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    gui.RenderWindow(form);
    // The starting point must be a band already painted; otherwise the pending state checked below
    // might be a leftover from the first show.
    ASSERT_FALSE(form->FramePaintPending());

    form->InvalidateFrame();
    EXPECT_TRUE(form->FramePaintPending());
    const int before = painted;
    // Four requests in a row, each of which would normally draw the frame. With a paint pending
    // they must leave the count alone, or the frame would be drawn up to five times.
    form->Perform(WM_NCACTIVATE, 0, 0);
    form->Perform(WM_NCACTIVATE, 1, 0);
    form->Perform(WM_ACTIVATE, WA_ACTIVE, 0);
    form->Perform(WM_NCPAINT, 1, 0);
    EXPECT_EQ(painted, before) << "nothing drawn before the paint";
    const TRect logo = Object("logo").ObjectRect;
    // Reading a pixel renders the window, and that is the paint the band was waiting for. The
    // count may therefore be compared with before + 1 only after this line.
    EXPECT_EQ(Rgb(WindowPixel(logo.Left + 1, logo.Top + 1)), Rgb(0x00FFFF));
    EXPECT_EQ(painted, before + 1) << "the paint draws the frame once";
    EXPECT_FALSE(form->FramePaintPending());

    // With nothing pending the request is carried out immediately, with no rendering in between.
    // WParam 1 stands for the whole frame and not a region handle.
    form->Perform(WM_NCPAINT, 1, 0);
    EXPECT_EQ(painted, before + 2) << "a painted frame is drawn when asked";
}

TEST_F(FrameObjectsTest, TheBandShowsAnimatedAndUserObjectsAsDrawnOverTheWholeWindow) {
    // The user object gets a solid colour, so the comparison has something of the program's own
    // drawing to find in both pictures.
    frame->OnPaintEvent = [&](const std::string&, TCanvas& canvas, const TRect& r) {
        canvas.Brush().SetColor(0x00FFFF);
        canvas.FillRect(r);
    };
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    ExpectTheBandAsDrawnOverTheWholeWindow(gui, form, "objects");
}

TEST_F(FrameObjectsTest, DisabledButtonIgnoresPressesAndFiresNothing) {
    frame->SetSkinData(&objectsSkin);
    // biMaximize is missing, which disables the maximise button.
    frame->SetBorderIcons(biSystemMenu | biMinimize | biRollUp);
    ShowForm();
    auto& max = dynamic_cast<TskSkinStdButtonObject&>(Object("maxbutton"));
    int events = 0;
    frame->OnMouseDownEvent = [&](const std::string&, int, int, const TRect&, TMouseButton) { ++events; };
    frame->OnMouseUpEvent = [&](const std::string&, int, int, const TRect&, TMouseButton) { ++events; };
    // The object is called directly, past the hit test, so the check is on the object's own
    // refusal and not on the mouse never reaching it.
    max.MouseDown(0, 0, mbLeft);
    max.MouseUp(0, 0, mbLeft);
    EXPECT_FALSE(max.Down);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(frame->WindowState(), wsNormal);
}

TEST_F(FrameObjectsTest, BackgroundPieceOfNoSizeGivesThePlainColour) {
    TTestSkinBuilder b = FrameTestSkin();
    // The form info names a background picture but gives no rectangle for the piece to take from
    // it. The client area then falls back to the button face colour instead of tiling a piece of
    // zero size.
    b.SetFormInfo({{"lefttoppoint", Pt(10, 25)},
                   {"righttoppoint", Pt(90, 25)},
                   {"leftbottompoint", Pt(10, 55)},
                   {"rightbottompoint", Pt(90, 55)},
                   {"clientrect", Rc(5, 25, 95, 55)},
                   {"bgpictureindex", "42"}});
    TskSkinData data;
    b.LoadInto(data);
    frame->SetSkinData(&data);
    ShowForm();
    EXPECT_EQ(WindowPixel(100, 80), static_cast<TColor>(ColorToRGB(clBtnFace)));
}

TEST_F(FrameObjectsTest, FormCursorOverTheCaptionButNotOverTheSizingBorder) {
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    // The window procedure is called with the test's own TMessage, because what matters is how the
    // message is altered on its way through. Perform would return only the result.
    TWndMethod inner = form->WindowProc;
    frame->UseFormCursorInNCArea = true;
    // The frame rewrites the hit code the form's own handling then sees.
    TMessage caption{WM_SETCURSOR, 0, MakeLParam(HTCAPTION, WM_MOUSEMOVE), 0};
    inner(caption);
    EXPECT_EQ(caption.LParam & 0xFFFF, HTCLIENT);
    TMessage edge{WM_SETCURSOR, 0, MakeLParam(HTLEFT, WM_MOUSEMOVE), 0};
    inner(edge);
    // The sizing code must survive, or the border would lose its sizing arrows.
    EXPECT_EQ(edge.LParam & 0xFFFF, HTLEFT);
}

TEST_F(FrameObjectsTest, ClientSizeFollowsEverySkinAndTheRollDown) {
    // Set before there is a skin. They state the client size wanted, and the window size has to
    // follow from it once the skin's insets are known.
    frame->ClientWidth = 250;
    frame->ClientHeight = 120;
    frame->SetSkinData(&objectsSkin);
    ShowForm();
    EXPECT_EQ(form->ClientWidth(), 250);
    EXPECT_EQ(form->ClientHeight(), 120);
    frame->SetRollUpState(true);
    // A height set while rolled up does not last: rolling down applies the frame's 120 again and
    // not the 40.
    form->SetClientHeight(40);
    frame->SetRollUpState(false);
    EXPECT_EQ(form->ClientHeight(), 120);
}

}  // namespace
}  // namespace corvane::test
