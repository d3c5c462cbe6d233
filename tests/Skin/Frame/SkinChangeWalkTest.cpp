// A skin reload and a freed skin reach every kind of skinned control below a
// form: read from what each control draws before and after.

#include "Skin/Frame/SkinChangeWalk.h"

#include <gtest/gtest.h>

#include <memory>

#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Engine/Window/SkScreenFormList.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Tabs/SkinLinkLabel.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "tests/support/Skin/ControlsFixture.h"

namespace corvane::test {
namespace {

// The tab element's client part is filled with this, so a single pixel of the page tells whether
// the element is in use.
constexpr TTestColor kPage = 0xC0E0F0;

// A small "tab" element: a 40 x 40 frame whose client part is the page colour.
void AddTabElement(TTestSkinBuilder& b) {
    // The picture holds the 40 x 40 page frame at the left and the 60 x 20 tab beside it at x 40.
    // The rectangles and points below repeat these numbers and must change with them. The active
    // tab uses the same area as the others.
    const int p = b.AddPicture(120, 40, 0x000000);
    b.PaintState(p, 0, 0, 40, 40, 0x406080, tskin::Marker);
    b.Fill(p, 3, 4, 35, 34, kPage);
    b.Fill(p, 40, 0, 100, 20, 0x30A030);
    b.AddControl("tab", "tab",
                 {{"pictureindex", std::to_string(p)},
                  {"skinrect", Rc(0, 0, 40, 40)},
                  {"clientrect", Rc(3, 4, 35, 34)},
                  {"lefttoppoint", Pt(3, 4)},
                  {"righttoppoint", Pt(35, 4)},
                  {"leftbottompoint", Pt(3, 34)},
                  {"rightbottompoint", Pt(35, 34)},
                  {"tabrect", Rc(40, 0, 100, 20)},
                  {"activetabrect", Rc(40, 0, 100, 20)}});
}

// Puts one control of each kind on a form, all linked to the same skin data, and tells their
// skinned look from the plain one by the pixels drawn. The data starts without the elements these
// controls use, so a reload has something visible to bring.
class SkinChangeWalkTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        form->SetColor(clWhite);
        // The skin at first lacks the elements; the reload brings them.
        TTestSkinBuilder bare = StandardTestSkin();
        // The tab element is not in this list because AddTabElement supplies it, and it is not
        // called here.
        for (const char* name : {"listview", "stdlabel", "panel"})
            bare.RemoveControl(name);
        bare.LoadInto(data);

        list = new TskSkinListView(form);
        list->SetParent(form);
        list->SetBounds(10, 10, 120, 80);
        // The control is linked although the skin has no element for it yet; it draws plain and
        // waits for a change notice.
        list->SetSkinData(&data);

        pages = new TskSkinPageControl(form);
        pages->SetParent(form);
        pages->SetBounds(140, 10, 200, 150);
        auto* sheet = new TskSkinTabSheet(form);
        sheet->SetPageControl(pages);
        sheet->SetCaption("P0");
        // Selects the only sheet, so that the page area sampled below belongs to it.
        pages->SetTabIndex(0);
        pages->SetSkinData(&data);

        link = new TskSkinLinkLabel(form);
        link->SetParent(form);
        link->SetBounds(10, 200, 10, 10);
        link->SetCaption("Find password");
        link->SetSkinData(&data);

        label = new TskSkinStdLabel(form);
        label->SetParent(form);
        label->SetBounds(10, 230, 10, 10);
        label->SetCaption("Nickname");
        label->SetSkinData(&data);

        panel = new TskSkinPanel(form);
        panel->SetParent(form);
        panel->SetBounds(10, 260, 100, 40);
        panel->SetSkinData(&data);
        gui.ProcessMessages();
    }

    // What each kind draws at a point that tells the skinned look from the plain one.
    struct TLooks {
        TColor list, page, panel;
        int linkText, labelText;
    };
    // Pending messages are processed first, so repaints caused by a skin change are done before
    // the picture is taken. All five looks come from this one rendering.
    TLooks Drawn() {
        gui.ProcessMessages();
        const QImage shot = gui.Render(form);
        // The points lie inside the bounds from SetUp: 70,60 in the list (10,10 to 130,90),
        // 240,110 in the page control (140,10 to 340,160) and 60,280 in the panel (10,260 to
        // 110,300). Text has no fixed pixel to sample, so for the labels the pixels in the skin's
        // text colour are counted.
        TLooks looks{TGuiHarness::PixelAt(shot, 70, 60), TGuiHarness::PixelAt(shot, 240, 110),
                     TGuiHarness::PixelAt(shot, 60, 280), Count(shot, link, TColor(tskin::LabelText)),
                     Count(shot, label, TColor(tskin::LabelText))};
        return looks;
    }
    // The control's bounds are read at the time of the call, so a label that has resized itself is
    // counted whole. They serve as picture coordinates because the labels sit directly on the
    // rendered form.
    static int Count(const QImage& shot, TControl* c, TColor color) {
        int n = 0;
        for (int y = c->Top(); y < c->Top() + c->Height(); ++y)
            for (int x = c->Left(); x < c->Left() + c->Width(); ++x)
                n += TGuiHarness::PixelAt(shot, x, y) == color;
        return n;
    }
    // Plain means that the skin's colours are absent; which colours a control uses instead is left
    // open.
    void ExpectPlain(const TLooks& looks) {
        EXPECT_NE(looks.list, TColor(tskin::ListBack));
        EXPECT_NE(looks.page, TColor(kPage));
        EXPECT_NE(looks.panel, TColor(tskin::Normal));
        EXPECT_EQ(looks.linkText, 0);
        EXPECT_EQ(looks.labelText, 0);
    }

    TskSkinData data;
    TskSkinListView* list = nullptr;
    TskSkinPageControl* pages = nullptr;
    TskSkinLinkLabel* link = nullptr;
    TskSkinStdLabel* label = nullptr;
    TskSkinPanel* panel = nullptr;
};

TEST_F(SkinChangeWalkTest, AReloadReachesEveryKindOfControl) {
    // Makes sure that the skinned colours below are brought by the reload and were not there
    // before.
    ExpectPlain(Drawn());
    TTestSkinBuilder full = StandardTestSkin();
    AddTabElement(full);
    // The notices enclose the reload: the first goes out while the old contents are still loaded,
    // the second once the new ones are in. The data object stays the same and no control is linked
    // again, so the new look can come only through the walk.
    NotifyBeforeChangeSkinData(&data, form);
    full.LoadInto(data);
    NotifyChangeSkinData(&data, form);
    const TLooks looks = Drawn();
    EXPECT_EQ(looks.list, TColor(tskin::ListBack));
    EXPECT_EQ(looks.page, TColor(kPage));
    EXPECT_EQ(looks.panel, TColor(tskin::Normal));
    EXPECT_GT(looks.linkText, 0);
    EXPECT_GT(looks.labelText, 0);
}

TEST_F(SkinChangeWalkTest, AFreedSkinLeavesEveryKindInItsPlainLook) {
    TTestSkinBuilder full = StandardTestSkin();
    AddTabElement(full);
    full.LoadInto(data);
    NotifyChangeSkinData(&data, form);
    // Guards against a false pass: had the skin never been drawn, the plain look after the notice
    // would prove nothing.
    ASSERT_EQ(Drawn().list, TColor(tskin::ListBack));
    // The data object still exists and is still loaded, so the controls must turn plain because
    // they drop their link, not because the skin is empty.
    NotifySkinDataFreed(&data, form);
    ExpectPlain(Drawn());
    EXPECT_EQ(list->SkinData(), nullptr);
    EXPECT_EQ(pages->SkinData(), nullptr);
    EXPECT_EQ(link->SkinData(), nullptr);
    EXPECT_EQ(label->SkinData(), nullptr);
    EXPECT_EQ(panel->SkinData(), nullptr);
}

// The skin data object itself announces its end: each form's frame leaves
// its controls, and itself, in the plain look while the skin still exists.
TEST_F(SkinChangeWalkTest, DestroyingTheSkinAnnouncesItToTheFormsControls) {
    // Declared before the skin, so the list outlives it and can still be used when the skin
    // announces its end.
    TskScreenFormList forms;
    auto doomed = std::make_unique<TskSkinData>(&forms);
    TTestSkinBuilder full = StandardTestSkin();
    AddTabElement(full);
    full.LoadInto(*doomed);
    auto* frame = new TskSkinFrame(form);
    frame->SetSkinData(doomed.get());
    // The menus' skin is a link of its own beside the frame's, and must be cleared separately.
    frame->SetMenusSkinData(doomed.get());
    // The controls move from the fixture's data to this skin; those still linked to the other one
    // would not be concerned by its end.
    list->SetSkinData(doomed.get());
    pages->SetSkinData(doomed.get());
    link->SetSkinData(doomed.get());
    label->SetSkinData(doomed.get());
    panel->SetSkinData(doomed.get());
    ASSERT_EQ(Drawn().list, TColor(tskin::ListBack));
    // The test sends no notice itself: the destructor has to do it, and before the object is gone,
    // as the controls may still read it while letting go.
    doomed.reset();
    EXPECT_EQ(frame->SkinData(), nullptr);
    EXPECT_EQ(frame->MenusSkinData(), nullptr);
    EXPECT_EQ(list->SkinData(), nullptr);
    EXPECT_EQ(pages->SkinData(), nullptr);
    EXPECT_EQ(link->SkinData(), nullptr);
    EXPECT_EQ(label->SkinData(), nullptr);
    EXPECT_EQ(panel->SkinData(), nullptr);
    ExpectPlain(Drawn());
}

// The form list may end first (as it does at the end of a run); the skin's
// end then reaches no form and touches nothing of the list.
TEST_F(SkinChangeWalkTest, AFormListGoneFirstLeavesTheSkinsEndQuiet) {
    auto forms = std::make_unique<TskScreenFormList>();
    auto doomed = std::make_unique<TskSkinData>(forms.get());
    StandardTestSkin().LoadInto(*doomed);
    auto* frame = new TskSkinFrame(form);
    frame->SetSkinData(doomed.get());
    // The skin holds a plain pointer to the list, so the list's end must clear it; otherwise the
    // skin's destructor would go through a dead list.
    forms.reset();
    EXPECT_EQ(doomed->FormList(), nullptr);
    // With the list gone, no notice can reach the frame any more, so the test unlinks it by hand.
    // Without this the frame would keep a pointer to the destroyed skin.
    frame->SetSkinData(nullptr);
    doomed.reset();
    // Getting here without a crash is the result; the skin's destructor leaves nothing else to
    // compare.
    SUCCEED();
}

}  // namespace
}  // namespace corvane::test
