/*
 * Tests the caption of a skinned frame: its quick buttons, the placing and effects of its text,
 * its activation animation and its hints. Most tests build a skin, load it, attach it to the frame
 * and show the form, then move a simulated mouse or send activation messages. Results are read
 * from the layout rectangles and button states, and from pixels of the rendered window, where
 * flat, distinct colours tell which part was painted. Buttons, image list and handlers are set
 * before the form is shown, so the first layout and paint already use them. One test skips the
 * form and draws text straight into a translucent strip.
 */
#include <optional>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/QuickButtonItem.h"
#include "Skin/Frame/QuickButtonItems.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinCaptionText.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

// The low byte is red and the third byte blue. 0xE0 rather than 0xFF keeps the cells apart from
// the pure red that the tests use for text.
constexpr TTestColor kRedCell = 0x0000E0;
constexpr TTestColor kBlueCell = 0xE00000;
constexpr TTestColor kGreenCell = 0x00E000;

// Stands in for the hint window and records the text at once, so a test can read what is showing
// without waiting for a popup.
class FakeHint : public IskFrameHint {
public:
    void ShowDelayedHint(const std::string& text) override { shown = text; }
    void HideHint() override {
        // An empty optional means that no hint is up, which differs from a hint with empty text.
        shown.reset();
        ++hides;
    }
    std::optional<std::string> shown;
    int hides = 0;
};

// The frame test skin with an "officequickbutton" element (the standard
// button states) and a 16 x 16 image list of three flat cells.
class CaptionTest : public FrameTest {
protected:
    // The base class goes first because the image list is constructed with `form`.
    void SetUp() override {
        FrameTest::SetUp();
        images = new TImageList(form);
        // The order of adding gives the image indices: 0 red, 1 blue, 2 green.
        for (TTestColor c : {kRedCell, kBlueCell, kGreenCell}) {
            TBitmap cell(16, 16);
            cell.Canvas().Brush().SetColor(static_cast<TColor>(c));
            cell.Canvas().FillRect(Rect(0, 0, 16, 16));
            images->Add(cell, nullptr);
        }
    }

    // Takes the builder by value, so the element goes into a copy and the caller's builder stays
    // as it was.
    void LoadSkin(TTestSkinBuilder builder) {
        // The normal, hot and pressed faces are 30 x 20 tiles side by side. The corner points and
        // the client rectangle leave a border of 3 pixels on each side, and that border is what
        // the tests probe to tell the faces apart.
        builder.AddControl("officequickbutton", "button",
                           {{"pictureindex", "0"},
                            {"skinrect", Rc(0, 0, 30, 20)},
                            {"activeskinrect", Rc(30, 0, 60, 20)},
                            {"downskinrect", Rc(60, 0, 90, 20)},
                            {"lefttoppoint", Pt(3, 3)},
                            {"righttoppoint", Pt(27, 3)},
                            {"leftbottompoint", Pt(3, 17)},
                            {"rightbottompoint", Pt(27, 17)},
                            {"clientrect", Rc(3, 3, 27, 17)}});
        builder.LoadInto(skin);
    }

    // Three buttons showing cells 0, 1, 2; the middle one hidden.
    void AddButtons() {
        for (int i = 0; i < 3; ++i)
            frame->QuickButtons().Add().SetImageIndex(i);
        // Hiding keeps the item in the collection, so the green button is still number 2.
        frame->QuickButtons()[1].SetVisible(false);
    }

    // The skin is attached before the form appears, so the form is never shown unskinned in these
    // tests.
    void ShowSkinned() {
        frame->SetSkinData(&skin);
        ShowForm();
    }

    // A cast to a reference throws if the object is of another class, so a wrong lookup ends the
    // test instead of reading a bad object.
    TskSkinCaptionObject& Caption() { return dynamic_cast<TskSkinCaptionObject&>(Object("caption")); }
    TskQuickButtonItem& Button(int i) { return frame->QuickButtons()[i]; }

    // Hovers a window point long enough for the frame to find the object under it.
    void HoverAt(TPoint p) {
        gui.MouseMoveAt(form, p);
        gui.Advance(50);
        gui.MouseMoveAt(form, p);
    }

    // Halves are rounded down. Button 0 at (10, 3, 30, 23) gives (20, 13), the point that several
    // tests write out as a literal.
    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    // Columns of the caption band holding pixels nearer to `colour` than to the
    // caption's face and to `rivals` (text is smoothed): first and last, -1 when none.
    std::pair<int, int> ColourSpan(TColor colour, std::initializer_list<TColor> rivals = {}) {
        // The window is rendered once and all pixels are read from that picture, so the columns
        // belong to the same paint.
        const QImage shot = gui.RenderWindow(form);
        const TRect& r = Caption().ObjectRect;
        int first = -1, last = -1;
        for (int x = r.Left; x < r.Right; ++x)
            for (int y = r.Top; y < r.Bottom; ++y)
                if (Nearest(TGuiHarness::PixelAt(shot, x, y), colour, rivals)) {
                    // Columns are visited from left to right, so `first` is set once while `last`
                    // keeps moving. Both are columns that hold the colour, not one past it.
                    if (first < 0)
                        first = x;
                    last = x;
                }
        return {first, last};
    }

    // Sum of the differences of the three channels, from 0 to 765; the top byte is ignored. Pure
    // red against white differs in two channels and gives 510.
    static int Distance(TColor a, TColor b) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return d;
    }

    // The distances must be strictly smaller, so a pixel halfway between the colour and the face,
    // or a rival, is not counted. This keeps the faint rim of smoothed letters out of the span.
    static bool Nearest(TColor pixel, TColor colour, std::initializer_list<TColor> rivals) {
        const int d = Distance(pixel, colour);
        if (d >= Distance(pixel, fskin::TopEdge))
            return false;
        for (TColor r : rivals)
            if (d >= Distance(pixel, r))
                return false;
        return true;
    }

    // Not handed to the frame by SetUp: a frame without an image list is a case of its own.
    TImageList* images = nullptr;
};

TEST_F(CaptionTest, OnlyVisibleButtonsAreLaidOutAndOnlyTheyPushTheText) {
    LoadSkin(FrameTestSkin());
    frame->SetQuickImageList(images);
    AddButtons();
    ShowSkinned();
    const TskSkinCaptionObject& caption = Caption();
    // Caption (10, 4) 18 high: y = 4 + 9 - 8 - 2; no divider, so from its left end, 24 apart.
    EXPECT_EQ(Button(0).ItemRect, Rect(10, 3, 30, 23));
    // An empty rectangle is also what a button has before any layout, so this shows that the
    // layout passed it by.
    EXPECT_EQ(Button(1).ItemRect, TRect{}) << "a hidden button is not laid out";
    EXPECT_EQ(Button(2).ItemRect, Rect(34, 3, 54, 23));
    EXPECT_EQ(caption.QuickButtonsWidth(), 2 * (16 + 8)) << "the hidden one takes no room";
    // Measured from a caption at (0, 0): two buttons of 24 pixels put the start of the text at 48.
    // In the window that is 10 + 48 = 58.
    EXPECT_EQ(caption.CaptionTextRect({0, 0}).Left, 48);
    // The centres of the two visible buttons. Green at the second shows that the hidden button
    // shifts the position but not the image index.
    EXPECT_EQ(WindowPixel(20, 13), kRedCell);
    EXPECT_EQ(WindowPixel(44, 13), kGreenCell);
    EXPECT_NE(HitAt(20, 13), HTCAPTION) << "the buttons are no place to drag the form by";
    // Past the end of the buttons at 58, so this is plain caption again.
    EXPECT_EQ(HitAt(70, 13), HTCAPTION);
}

TEST_F(CaptionTest, WithoutAnImageListButtonsAreNeitherDrawnNorTestedNorMakeRoom) {
    LoadSkin(FrameTestSkin());
    AddButtons();
    ShowSkinned();
    EXPECT_EQ(Caption().QuickButtonsWidth(), 0);
    EXPECT_EQ(Button(0).ItemRect, TRect{});
    // The same point belongs to button 0 once there is an image list.
    EXPECT_EQ(HitAt(20, 13), HTCAPTION);
    HoverAt({20, 13});
    EXPECT_FALSE(Button(0).Active);
}

TEST_F(CaptionTest, AHotButtonShowsTheElementsHotFaceAndItsHint) {
    LoadSkin(FrameTestSkin());
    FakeHint hint;
    frame->SetSkinHint(&hint);
    frame->QuickButtonsShowHint = true;
    frame->SetQuickImageList(images);
    AddButtons();
    Button(0).Hint = "Snapshot";
    ShowSkinned();
    HoverAt({20, 13});
    EXPECT_TRUE(Button(0).Active);
    EXPECT_EQ(Caption().HotQuickButton, 0);
    EXPECT_EQ(hint.shown, std::optional<std::string>("Snapshot"));
    // The 16 pixel image sits in the middle of the 20 pixel button, columns 12 to 27, so column 11
    // shows the face beside it.
    EXPECT_EQ(WindowPixel(11, 13), tskin::Active) << "the hot face's left border";
    EXPECT_EQ(WindowPixel(20, 13), kRedCell) << "the image over the face";

    // Still inside the caption, which ends at 90, but past both buttons. Leaving a button is
    // enough to cool it, without leaving the caption.
    HoverAt({80, 13});
    EXPECT_FALSE(Button(0).Active);
    EXPECT_EQ(Caption().HotQuickButton, -1);
    EXPECT_FALSE(hint.shown.has_value());
    EXPECT_EQ(WindowPixel(11, 13), fskin::TopEdge) << "the face is gone again";
}

TEST_F(CaptionTest, ClickFiresTheButtonWithTheCaptionAsSenderButNotWhenDisabled) {
    LoadSkin(FrameTestSkin());
    frame->SetQuickImageList(images);
    AddButtons();
    std::vector<std::pair<int, TObject*>> clicks;
    // The index is captured by value because the loop variable is gone when the handler runs; the
    // list is captured by reference and outlives the clicks.
    for (int i : {0, 2})
        Button(i).OnClick = [&clicks, i](TObject* sender) { clicks.emplace_back(i, sender); };
    ShowSkinned();
    // ItemRect is filled by the layout, so the centre can be taken only after the form is shown.
    const TPoint second = Centre(Button(2).ItemRect);
    HoverAt(second);
    gui.MouseDownAt(form, second);
    EXPECT_TRUE(Button(2).Down);
    // The centre is at 44, so this is column 35, one pixel in from the left edge and clear of the
    // image.
    EXPECT_EQ(WindowPixel(second.X - 9, second.Y), tskin::Down) << "the pressed face";
    gui.MouseUpAt(form, second);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, 2);
    EXPECT_EQ(clicks[0].second, static_cast<TObject*>(&Caption()));
    EXPECT_FALSE(Button(2).Down);

    // Disabled after the layout, so its rectangle is still there to aim at.
    Button(0).SetEnabled(false);
    const TPoint first = Centre(Button(0).ItemRect);
    HoverAt(first);
    EXPECT_FALSE(Button(0).Active) << "a disabled button is never hot";
    gui.MouseDownAt(form, first);
    gui.MouseUpAt(form, first);
    // Still the one click of button 2.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(CaptionTest, PressThatEndsOffTheButtonDoesNotClick) {
    LoadSkin(FrameTestSkin());
    frame->SetQuickImageList(images);
    AddButtons();
    int clicks = 0;
    Button(0).OnClick = [&](TObject*) { ++clicks; };
    ShowSkinned();
    const TPoint p = Centre(Button(0).ItemRect);
    HoverAt(p);
    gui.MouseDownAt(form, p);
    // Straight down from the button to below the caption, which ends at 22. The release happens
    // out there, so the press must be dropped without firing, and the button must be left neither
    // down nor hot.
    gui.MouseMoveAt(form, {p.X, 60});
    gui.MouseUpAt(form, {p.X, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Button(0).Down);
    EXPECT_FALSE(Button(0).Active);
}

// The last case asks for left alignment but expects centred text: with quick buttons the text is
// centred in the room they leave.
TEST_F(CaptionTest, TextFollowsTheAlignmentAndIsCentredBesideQuickButtons) {
    const struct {
        const char* alignment;
        bool buttons;
        int expect;  // -1 left, 1 right, 0 centre
    } cases[] = {{"taleftjustify", false, -1},
                 {"tarightjustify", false, 1},
                 {"tacenter", false, 0},
                 {"taleftjustify", true, 0}};
    // A very short text leaves free room in the rectangle, so left, centre and right give clearly
    // different columns.
    form->SetCaption("ii");
    ShowForm();
    for (const auto& c : cases) {
        // The old skin is detached before the next one is loaded into the same `skin` object, and
        // the buttons are cleared so that they do not pile up from case to case.
        frame->SetSkinData(nullptr);
        frame->QuickButtons().Clear();
        TTestSkinBuilder b = FrameTestSkin();
        // Active and inactive text are both red, so the measurement does not depend on whether the
        // form is active.
        b.AddObject("caption", "caption",
                    {{"skinrect", Rc(10, 4, 90, 22)},
                     {"textrect", Rc(0, 0, 80, 18)},
                     {"alignment", c.alignment},
                     {"fontcolor", Col(0x0000FF)},
                     {"activefontcolor", Col(0x0000FF)}});
        LoadSkin(b);
        frame->SetQuickImageList(c.buttons ? images : nullptr);
        if (c.buttons)
            frame->QuickButtons().Add().SetImageIndex(1);  // blue: not mistaken for the text
        frame->SetSkinData(&skin);
        gui.ProcessMessages();
        // Given the caption's own corner, the text rectangle comes back in window coordinates, the
        // same that ColourSpan reports.
        const TRect tr = Caption().CaptionTextRect(Caption().ObjectRect.TopLeft());
        const auto [first, last] = ColourSpan(0x0000FF);
        // With no text found, both columns are -1 and the comparisons below would mean nothing.
        ASSERT_GE(first, 0) << c.alignment;
        const int middle = (first + last) / 2, centre = (tr.Left + tr.Right) / 2;
        // A few columns are allowed for the space around the letters and their smoothing. `last`
        // is the text's last column while tr.Right is one past the rectangle, so text that fills
        // it to the end gives 1, not 0; hence 4 here against 3 on the left.
        if (c.expect < 0)
            EXPECT_LE(first - tr.Left, 3) << c.alignment;
        else if (c.expect > 0)
            EXPECT_LE(tr.Right - last, 4) << c.alignment;
        else
            EXPECT_LE(std::abs(middle - centre), 3) << c.alignment << " buttons " << c.buttons;
    }
}

TEST_F(CaptionTest, LightGoesUpLeftAndShadowDownRightOfTheText) {
    TTestSkinBuilder b = FrameTestSkin();
    b.AddObject("caption", "caption",
                {{"skinrect", Rc(10, 4, 90, 22)},
                 {"textrect", Rc(0, 0, 80, 18)},
                 {"alignment", "taleftjustify"},
                 {"light", "1"},
                 {"activelightcolor", Col(0xFFFFFF)},
                 {"shadow", "1"},
                 {"activeshadowcolor", Col(0x000000)},
                 {"activefontcolor", Col(0x0000FF)}});
    LoadSkin(b);
    form->SetCaption("l");
    ShowSkinned();
    // The three copies of the letter overlap and blend, so each colour is measured with the other
    // two as rivals, and a pixel counts for the nearest one alone.
    const auto light = ColourSpan(0xFFFFFF, {0x000000, 0x0000FF});
    const auto shadow = ColourSpan(0x000000, {0xFFFFFF, 0x0000FF});
    const auto text = ColourSpan(0x0000FF, {0xFFFFFF, 0x000000});
    ASSERT_GE(light.first, 0);
    ASSERT_GE(shadow.first, 0);
    ASSERT_GE(text.first, 0);
    // The spans are columns, so the offset shows as the light starting before the text and the
    // shadow ending after it.
    EXPECT_LT(light.first, text.first) << "one pixel up and left";
    EXPECT_GT(shadow.second, text.second) << "one pixel down and right";
}

TEST_F(CaptionTest, LongTextEndsInsideTheTextRectangle) {
    TTestSkinBuilder b = FrameTestSkin();
    // The text rectangle is 60 wide in a caption of 80, so text running over would have 20 more
    // columns in which to show up.
    b.AddObject("caption", "caption",
                {{"skinrect", Rc(10, 4, 90, 22)},
                 {"textrect", Rc(0, 0, 60, 18)},
                 {"alignment", "taleftjustify"},
                 {"activefontcolor", Col(0x0000FF)}});
    LoadSkin(b);
    form->SetCaption(std::string(100, 'W'));
    ShowSkinned();
    const TRect tr = Caption().CaptionTextRect(Caption().ObjectRect.TopLeft());
    const auto [first, last] = ColourSpan(0x0000FF);
    ASSERT_GE(first, 0);
    EXPECT_LT(last, tr.Right);
}

// A caption with its own active picture: normal, active and four animation
// frames side by side, each a flat colour.
TTestSkinBuilder AnimatedCaptionSkin(int frameCount) {
    TTestSkinBuilder b = FrameTestSkin();
    // Six tiles of 80 x 18 in one row: normal at 0, active at 80, then the animation frames from
    // 160 to 480. The last frame, i = 3, fills 400 to 480. A tile is as large as the caption, so
    // any point in the caption shows the flat colour of the current one.
    const int pic = b.AddPicture(480, 18, 0x000000);
    const TTestColor frames[] = {0x101080, 0x108010, 0x801010, 0x808010};
    b.Fill(pic, 0, 0, 80, 18, 0x404040);
    b.Fill(pic, 80, 0, 160, 18, 0xA0A0A0);
    for (int i = 0; i < 4; ++i)
        b.Fill(pic, 160 + i * 80, 0, 240 + i * 80, 18, frames[i]);
    // The animation area stays the same for every count, so a count of 0 tests the count itself
    // and not a skin without frames.
    b.AddObject("caption", "caption",
                {{"skinrect", Rc(10, 4, 90, 22)},
                 {"activepictureindex", std::to_string(pic)},
                 {"activeskinrect", Rc(80, 0, 160, 18)},
                 {"animateskinrect", Rc(160, 0, 480, 18)},
                 {"framecount", std::to_string(frameCount)}});
    return b;
}

TEST_F(CaptionTest, ActivationShowsEachAnimationFrameThenTheActiveLook) {
    LoadSkin(AnimatedCaptionSkin(4));
    // No text, so that the probed point (15, 6) shows the background.
    form->SetCaption("");
    ShowSkinned();
    // The form is active after being shown. It is deactivated first, so that the next message is a
    // real change to active, which is what starts the animation.
    form->Perform(WM_NCACTIVATE, 0, 0);
    gui.ProcessMessages();
    form->Perform(WM_NCACTIVATE, 1, 0);
    const TColor frames[] = {0x101080, 0x108010, 0x801010, 0x808010};
    for (int i = 0; i < 4; ++i) {
        // Frames count from 1, and one advance of the clock moves on by one. After the fourth the
        // number is 5, one past the last frame, and the active picture shows.
        EXPECT_EQ(Caption().AnimationFrame, i + 1);
        EXPECT_EQ(WindowPixel(15, 6), frames[i]) << "frame " << i + 1;
        gui.Advance(25);
    }
    EXPECT_EQ(Caption().AnimationFrame, 5);
    EXPECT_EQ(WindowPixel(15, 6), 0xA0A0A0u) << "the active look after the last frame";
}

TEST_F(CaptionTest, NoFramesMeansNoAnimationFrame) {
    LoadSkin(AnimatedCaptionSkin(0));
    form->SetCaption("");
    ShowSkinned();
    form->Perform(WM_NCACTIVATE, 0, 0);
    form->Perform(WM_NCACTIVATE, 1, 0);
    // Checked without advancing the clock: the active look has to be there at once.
    EXPECT_EQ(WindowPixel(15, 6), 0xA0A0A0u);
}

TEST_F(CaptionTest, CaptionPaintDrawsOverTheBackgroundNotUnderIt) {
    LoadSkin(AnimatedCaptionSkin(0));
    TRect given;
    // The colour depends on `active`, so the yellow found below also proves that the handler was
    // told the form is active. With the caption at (10, 4) the filled part is columns 30 to 49 and
    // rows 8 to 15, which holds the point (40, 12) but not (15, 12).
    frame->OnCaptionPaint = [&](TCanvas& c, const TRect& r, bool active) {
        given = r;
        c.Brush().SetColor(active ? static_cast<TColor>(0x00FFFF) : static_cast<TColor>(0xFF00FF));
        c.FillRect(Rect(r.Left + 20, r.Top + 4, r.Left + 40, r.Top + 12));
    };
    ShowSkinned();
    EXPECT_EQ(given, Caption().ObjectRect);
    EXPECT_EQ(WindowPixel(10 + 30, 4 + 8), 0x00FFFFu) << "the handler's drawing survives";
    EXPECT_EQ(WindowPixel(10 + 5, 4 + 8), 0xA0A0A0u) << "the active background around it";
}

// --- text effects --------------------------------------------------------------------------

namespace {

constexpr TColor kEffect = 0x0000FF;  // red
constexpr TColor kText = 0xFFFFFF;

// The keys shared by the effect tests, with the caller's effect keys added behind them. White text
// on the green caption leaves strong red as the mark of the effect.
TTestSkinBuilder EffectCaptionSkin(const TTestSkinBuilder::TKeys& effect) {
    TTestSkinBuilder b = FrameTestSkin();
    TTestSkinBuilder::TKeys keys = {
        {"skinrect", Rc(10, 4, 90, 22)}, {"textrect", Rc(0, 0, 80, 18)}, {"fontheight", "12"},
        {"activefontcolor", Col(kText)}, {"fontcolor", Col(kText)},      {"glowsize", "3"}};
    keys.insert(keys.end(), effect.begin(), effect.end());
    b.AddObject("caption", "caption", keys);
    return b;
}

}  // namespace

// Where in the caption the effect colour shows and where the text's own white is.
struct TEffectSpans {
    // Right and bottom are one past the last pixel. If nothing was found they stay at -1, which is
    // how the tests notice missing text.
    TRect effect, text;
    int effectPixels = 0;
};

class CaptionEffectTest : public CaptionTest {
protected:
    TEffectSpans Spans() {
        const QImage shot = gui.RenderWindow(form);
        // The caption and the rest of the top band, where a mirror image reaches.
        const TRect band = Rect(Caption().ObjectRect.Left, 0, Caption().ObjectRect.Right, 25);
        TEffectSpans s;
        // Inside out at first, so that the first pixel found sets all four sides.
        s.effect = s.text = Rect(10000, 10000, -1, -1);
        // A single pixel at (5, 7) becomes the rectangle (5, 7, 6, 8).
        auto grow = [](TRect& r, int x, int y) {
            r = Rect(std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                     std::max(r.Bottom, y + 1));
        };
        for (int y = band.Top; y < band.Bottom; ++y)
            for (int x = band.Left; x < band.Right; ++x) {
                const TColor p = TGuiHarness::PixelAt(shot, x, y);
                const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
                // Red over the green caption: white text's smoothing keeps the green, the glow takes it away.
                if (r > 30 && g < 150 && b < 60) {
                    grow(s.effect, x, y);
                    ++s.effectPixels;
                }
                // Nearly white counts as text, so the smoothed rims of the letters stay outside
                // its rectangle.
                if (r > 200 && g > 200 && b > 200)
                    grow(s.text, x, y);
            }
        return s;
    }
};

TEST_F(CaptionEffectTest, GlowsSurroundTheTextAndTheReflectionLiesBelowIt) {
    const struct {
        const char* what;
        TTestSkinBuilder::TKeys keys;
        int reach;   // how far beyond the text the effect may show
        bool below;  // the effect lies below the text
    } cases[] = {
        {"glow", {{"gloweffect", "1"}, {"glowactivecolor", Col(kEffect)}}, 4, false},
        {"vista", {{"vistagloweffect", "1"}, {"glowactivecolor", Col(kEffect)}}, 13, false},
        {"reflection",
         {{"reflectioneffect", "1"}, {"reflactionactivecolor", Col(kEffect)}, {"reflectionoffset", "-4"}},
         20,
         true},
    };
    for (const auto& c : cases) {
        LoadSkin(EffectCaptionSkin(c.keys));
        form->SetCaption("HH");
        ShowSkinned();
        // The keys set the active colours, so on an inactive form the checks below would look for
        // the wrong thing.
        ASSERT_TRUE(frame->GetFormActive()) << c.what;
        const TEffectSpans s = Spans();
        ASSERT_GE(s.text.Right, 0) << c.what << ": the text is drawn";
        // More than a handful of pixels is asked for, so a few stray blended ones do not pass for
        // an effect.
        ASSERT_GT(s.effectPixels, 5) << c.what << ": the effect shows";
        // The text's box grown on all sides by the reach of this effect has to hold every effect
        // pixel. This catches a glow that spills too far as well as a reflection that lands in the
        // wrong place.
        TRect reach = s.text;
        reach.Inflate(c.reach, c.reach);
        EXPECT_TRUE(reach.Left <= s.effect.Left && s.effect.Right <= reach.Right &&
                    reach.Top <= s.effect.Top && s.effect.Bottom <= reach.Bottom)
            << c.what;
        if (c.below)
            EXPECT_GT(s.effect.Bottom, s.text.Bottom) << c.what << ": the mirror image is under the text";
        else
            EXPECT_TRUE(s.effect.Left < s.text.Left && s.effect.Right > s.text.Right) << c.what;
        // Hidden and detached before the next round loads another skin into the same object.
        form->Hide();
        frame->SetSkinData(nullptr);
    }
}

// Uses the inactive glow colour in both rounds; the flag is the one difference, and the glow must
// appear exactly when it is set.
TEST_F(CaptionEffectTest, AnInactiveFormShowsTheGlowOnlyWithItsInactiveFlag) {
    for (const bool inactiveFlag : {false, true}) {
        TTestSkinBuilder::TKeys keys = {{"gloweffect", "1"}, {"glowcolor", Col(kEffect)}};
        if (inactiveFlag)
            keys.push_back({"glowinactiveeffect", "1"});
        LoadSkin(EffectCaptionSkin(keys));
        form->SetCaption("HH");
        ShowSkinned();
        form->Perform(WM_NCACTIVATE, 0, 0);
        ASSERT_FALSE(frame->GetFormActive());
        EXPECT_EQ(Spans().effectPixels > 5, inactiveFlag) << inactiveFlag;
        form->Hide();
        frame->SetSkinData(nullptr);
    }
}

TEST(CaptionTextAlphaTest, TextBecomesOpaqueWhileTheRestKeepsTheStripsAlpha) {
    TGuiHarness gui;
    TFont font;
    font.SetName("Arial");
    font.SetHeight(14);
    font.SetColor(clBlue);
    // Pixels made more opaque than the strip, at index 0 without an effect and at index 1 with the
    // glow.
    int raised[2] = {0, 0};
    for (const auto effect : {TskCaptionEffect::None, TskCaptionEffect::Glow}) {
        TPixelImage strip(80, 24, 32);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 80; ++x)
                strip.SetPixel(x, y, 0x40008000u);  // green at alpha 0x40
        TskCaptionTextLayer layer;
        layer.Effect = effect;
        layer.EffectColor = clRed;
        DrawCaptionTextAlpha(strip, font, 20, 5, "HH", layer);
        int opaqueBlue = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 80; ++x) {
                const std::uint32_t p = strip.Pixel(x, y);
                // Fully opaque, strong in blue and weak in red: the body of a letter, neither its
                // smoothed rim nor the red glow.
                if ((p >> 24) == 0xFF && (p & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) < 0x40)
                    ++opaqueBlue;
                // Slightly above the strip's own 0x40, so untouched pixels and tiny rounding
                // changes are not counted.
                if ((p >> 24) > 0x48)
                    ++raised[effect == TskCaptionEffect::Glow];
            }
        EXPECT_GT(opaqueBlue, 10) << "the letters are solid";
        EXPECT_EQ(strip.Pixel(2, 2), 0x40008000u) << "away from the text the strip is as it was";
        EXPECT_EQ(strip.Pixel(77, 21), 0x40008000u);
    }
    // The letters raise the alpha in both rounds, so the surplus comes from the glow. The margin
    // of 20 keeps a few changed rim pixels from passing.
    EXPECT_GT(raised[1], raised[0] + 20) << "the glow is drawn into the alpha too";
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// The caption buttons' hints: shown through the frame's skinned hint when the
// pointer makes a button hot (ShowObjectHint on, the form active), hidden when
// it leaves and when the button is pressed.
TEST_F(FrameTest, CaptionButtonsShowTheirHintsThroughTheFrame) {
    struct TCase {
        const char* name;
        bool showObjectHint;
        bool active;
        std::optional<std::string> shown;
    };
    for (const TCase& c :
         {TCase{"shown", true, true, "Close"}, TCase{"object hints off", false, true, std::nullopt},
          TCase{"inactive form", true, false, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        FakeHint hint;
        frame->SetSkinHint(&hint);
        frame->ShowObjectHint = c.showObjectHint;
        frame->SetSkinData(&skin);
        ShowForm();
        if (!c.active) {
            // WM_NCACTIVATE changes the look of the title bar and WM_ACTIVATE the activation
            // itself; both are sent so that the form is inactive in either sense.
            form->Perform(WM_NCACTIVATE, 0, 0);
            form->Perform(WM_ACTIVATE, WA_INACTIVE, 0);
        }
        const TPoint close = Centre(Object("closebutton"));
        gui.MouseMoveAt(form, close);
        gui.Advance(50);
        EXPECT_EQ(hint.shown, c.shown);
        if (c.shown) {
            gui.MouseMoveAt(form, {100, 80});
            gui.Advance(50);
            EXPECT_EQ(hint.shown, std::nullopt) << "hidden on leaving";
            // The hint has to come back on a second visit, which also puts it up again for the
            // press to hide.
            gui.MouseMoveAt(form, close);
            gui.Advance(50);
            EXPECT_EQ(hint.shown, c.shown);
            gui.MouseDownAt(form, close);
            EXPECT_EQ(hint.shown, std::nullopt) << "hidden on the press";
            // Released away from the button, so the press does not end as a click on it.
            gui.MouseUpAt(form, {100, 80});
        }
        // `hint` lives for one round of the loop, so the frame has to let go of the pointer before
        // it is destroyed.
        frame->SetSkinHint(nullptr);
        form->Hide();
        // The pointer is parked off the button and the clock run on, so the next case does not
        // begin with a hot button or a pending timer.
        gui.MouseMoveAt(form, {100, 80});
        gui.Advance(100);
    }
}

}  // namespace
}  // namespace corvane::test
