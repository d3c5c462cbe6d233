// Controls keep what they composed (tiled backgrounds, faces, laid-out
// text) between paints. After every change that alters it, a control that
// painted before must show the very pixels of a new control made in the
// changed state.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "ControlsFixture.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"

namespace corvane::test {
namespace {

// One kind of change, told twice: make with step 1 builds the end state directly, and change
// reaches it from step 0. Both must describe the same final state, or the comparison fails for
// reasons unrelated to painting.
struct TKeptCase {
    // Shown as the test's name and also searched by the test: a name containing "another skin"
    // makes it give the new control the second skin.
    std::string name;
    // Makes the control on `form` with `skin` in its first (0) or changed (1) state.
    std::function<TControl*(TForm* form, TskSkinData* skin, int step)> make;
    // Brings a control made in state 0 to state 1.
    std::function<void(TControl* control, TskSkinData* other)> change;
};

TskSkinPanel* TiledPanel(TForm* form, TskSkinData* skin, int w, int h) {
    auto* p = new TskSkinPanel(form);
    p->SetParent(form);
    p->SetBorderStyle(TskSkinBorderStyle::bvNone);  // only the tiled client part
    p->SetBounds(10, 10, w, h);
    p->SetSkinData(skin);
    return p;
}

// Keeps the default border, unlike the tiled panel, so the frame and the caption are part of the
// comparison.
TskSkinPanel* CaptionPanel(TForm* form, TskSkinData* skin, const std::string& caption) {
    auto* p = new TskSkinPanel(form);
    p->SetParent(form);
    p->SetBounds(10, 10, 160, 80);
    p->SetSkinData(skin);
    p->SetCaptionMode(true);
    p->SetCaption(caption);
    return p;
}

// The labels get no skin and do not use a skin font, so text, font and width alone decide the
// picture. Automatic sizing is off, as it could replace the given bounds, and the narrowing case
// needs its 60 pixels to hold.
TskSkinStdLabel* Label(TForm* form, const std::string& text, int height, int width) {
    form->SetColor(clWhite);
    auto* l = new TskSkinStdLabel(form);
    l->SetAutoSize(false);
    l->SetParent(form);
    l->SetBounds(10, 10, width, 30);
    l->SetUseSkinFont(false);
    l->Font().SetName("Arial");
    l->Font().SetHeight(height);
    l->Font().SetColor(clBlack);
    l->SetWordWrap(true);
    l->SetCaption(text);
    return l;
}

// The standard skin with the panels' picture in other colours.
TTestSkinBuilder RecolouredSkin() {
    TTestSkinBuilder b = StandardTestSkin();
    // Only colours of an existing picture change. The element layout stays that of the standard
    // skin, so a stale background differs in colour and not in size.
    b.PaintState(1, 0, 0, 40, 40, tskin::Active, tskin::Down);
    return b;
}

// A case that ignores step has the same construction in both states. Its new look then comes from
// the skin alone, either the second one handed over by the test or the first one reloaded in
// place.
const TKeptCase kCases[] = {
    {"tiled panel resized",
     [](TForm* f, TskSkinData* s, int step) { return TiledPanel(f, s, step ? 150 : 90, step ? 70 : 50); },
     [](TControl* c, TskSkinData*) { c->SetBounds(10, 10, 150, 70); }},
    {"tiled panel given another skin",
     [](TForm* f, TskSkinData* s, int) { return TiledPanel(f, s, 120, 60); },
     [](TControl* c, TskSkinData* other) { static_cast<TskSkinPanel*>(c)->SetSkinData(other); }},
    {"tiled panel's skin reloaded in place",
     [](TForm* f, TskSkinData* s, int) { return TiledPanel(f, s, 120, 60); },
     [](TControl* c, TskSkinData*) {
         // The skin object stays the same while its contents change, so no new pointer tells the
         // panel about it. ChangeSkinData has to do that. The new control is later made with this
         // same reloaded object and so needs no special handling.
         auto* p = static_cast<TskSkinPanel*>(c);
         RecolouredSkin().LoadInto(*p->SkinData());
         p->ChangeSkinData();
     }},
    {"framed panel resized",
     [](TForm* f, TskSkinData* s, int step) {
         auto* p = CaptionPanel(f, s, "Panel");
         if (step)
             p->SetBounds(10, 10, 200, 110);
         return p;
     },
     [](TControl* c, TskSkinData*) { c->SetBounds(10, 10, 200, 110); }},
    {"framed panel given another skin",
     [](TForm* f, TskSkinData* s, int) { return CaptionPanel(f, s, "Panel"); },
     [](TControl* c, TskSkinData* other) { static_cast<TskSkinPanel*>(c)->SetSkinData(other); }},
    {"caption changed",
     [](TForm* f, TskSkinData* s, int step) { return CaptionPanel(f, s, step ? "Other words" : "Panel"); },
     [](TControl* c, TskSkinData*) { static_cast<TskSkinPanel*>(c)->SetCaption("Other words"); }},
    {"label text changed",
     [](TForm* f, TskSkinData*, int step) {
         return Label(f, step ? "Goodbye all" : "Hello there", -13, 120);
     },
     [](TControl* c, TskSkinData*) { static_cast<TskSkinStdLabel*>(c)->SetCaption("Goodbye all"); }},
    {"label font changed",
     [](TForm* f, TskSkinData*, int step) { return Label(f, "Hello there", step ? -18 : -13, 120); },
     [](TControl* c, TskSkinData*) { static_cast<TskSkinStdLabel*>(c)->Font().SetHeight(-18); }},
    {"label font style changed",
     [](TForm* f, TskSkinData*, int step) {
         auto* l = Label(f, "Hello there", -13, 120);
         if (step)
             l->Font().SetStyle(fsBold | fsUnderline);
         return l;
     },
     [](TControl* c, TskSkinData*) {
         static_cast<TskSkinStdLabel*>(c)->Font().SetStyle(fsBold | fsUnderline);
     }},
    {"wrapped label narrowed",
     [](TForm* f, TskSkinData*, int step) { return Label(f, "one two three four", -13, step ? 60 : 160); },
     [](TControl* c, TskSkinData*) { c->SetBounds(10, 10, 60, 30); }},
};

class KeptPaintTest : public ControlsTest, public ::testing::WithParamInterface<TKeptCase> {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Loaded anew for each case, next to the fixture's own skin, so a case that alters one
        // skin does not affect the next.
        RecolouredSkin().LoadInto(other);
    }
    TskSkinData other;
};

TEST_P(KeptPaintTest, AChangedControlPaintsAsANewOneInItsState) {
    const TKeptCase& c = GetParam();
    TControl* kept = c.make(form, &skin, 0);
    // This first paint matters: it gives the control something to keep. Without it, a control that
    // fails to refresh after the change would go unnoticed.
    const QImage before = gui.Render(kept);
    EXPECT_EQ(TGuiHarness::Compare(gui.Render(kept), before, 0).differingPixels, 0) << "painted twice";
    c.change(kept, &other);
    const QImage after = gui.Render(kept);
    // Freed before its counterpart is made, because both take the same place on the same form.
    kept->Free();

    TControl* fresh = c.make(form, &skin, 1);
    // The make functions receive only the fixture's skin, so for these cases the second one is
    // applied here, before the new control is first rendered.
    if (c.name.find("another skin") != std::string::npos)
        static_cast<TskSkinPanel*>(fresh)->SetSkinData(&other);
    const QImage want = gui.Render(fresh);
    // A pixel comparison needs equal sizes, so a control that ended up with other bounds stops the
    // test here.
    ASSERT_EQ(after.size(), want.size());
    EXPECT_EQ(TGuiHarness::Compare(after, want, 0).differingPixels, 0);
    // The change shows: the control did not keep its first picture.
    EXPECT_TRUE(before.size() != want.size() || TGuiHarness::Compare(before, want, 0).differingPixels > 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptPaintTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TKeptCase>& info) {
                             std::string name;
                             // Test names may not contain spaces or apostrophes, so just letters
                             // and digits stay: "caption changed" becomes "captionchanged". The
                             // names must still differ from each other afterwards. The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (char ch : info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

}  // namespace
}  // namespace corvane::test
