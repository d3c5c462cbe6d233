// The skinned bases: element lookup and kinds at the control's size, the
// plain look, skin changes and the walk over a form, background changes.

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/GraphicSkinCustomControl.h"
#include "Skin/Controls/SkinCustomControl.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinChangeWalk.h"

namespace corvane::test {
namespace {

// A windowed skinned control that counts what reaches it.
class TProbe : public TskSkinCustomControl {
public:
    using TskSkinCustomControl::TskSkinCustomControl;
    // The counters start at 0 and are public, so a test can read them directly. Giving a control
    // its skin may already raise changes, so the tests compare that one with a value noted
    // beforehand.
    int befores = 0, changes = 0, bgChanges = 0;
    // Counts first and then hands on to the base class, which has to run because it makes the
    // control forget its element; the reload test reads ElementIndex() as -1 right after this
    // call.
    void BeforeChangeSkinData() override {
        ++befores;
        TskSkinCustomControl::BeforeChangeSkinData();
    }
    void ChangeSkinData() override {
        ++changes;
        TskSkinCustomControl::ChangeSkinData();
    }

protected:
    // Only counts. The base handler is not called, so a probe told of a new background does
    // nothing further about it.
    void ParentBackgroundChanged() override { ++bgChanges; }
};

// The windowless counterpart of the probe above. Having no window of its own, it hears of a
// parent's new background as a message, so the count is taken in Dispatch and not in an override
// of ParentBackgroundChanged.
class TGraphicProbe : public TskGraphicSkinCustomControl {
public:
    using TskGraphicSkinCustomControl::TskGraphicSkinCustomControl;
    int befores = 0, changes = 0, bgChanges = 0;
    // Does not call the base class, unlike the windowed probe. The walk test expects this count to
    // stay at 0.
    void BeforeChangeSkinData() override { ++befores; }
    void ChangeSkinData() override {
        ++changes;
        TskGraphicSkinCustomControl::ChangeSkinData();
    }

protected:
    // Counts the message before passing it on, and passes on every message, so the control goes on
    // working normally.
    void Dispatch(TMessage& m) override {
        if (m.Msg == WM_PARENT_BG_CHANGED)
            ++bgChanges;
        TskGraphicSkinCustomControl::Dispatch(m);
    }
};

using SkinBaseTest = ControlsTest;

// One element with a requested size and the size the control must end up with. A direction the
// element cannot stretch in keeps the picture's own measure: "hthree" asked for 90 x 50 becomes 90
// x 12.
struct TKindCase {
    const char* element;
    int w, h;  // requested
    int expectW, expectH;
};

// Covers the four kinds both above and below their picture size. "plain" is fixed at 20 x 10 both
// ways, "nine" takes any size listed here, "hthree" keeps its height of 12 and "vthree" its width
// of 12.
TEST_F(SkinBaseTest, EveryKindTakesItsSizeAndPaintsItsPicture) {
    const TKindCase cases[] = {
        {"plain", 50, 30, 20, 10}, {"plain", 10, 5, 20, 10},   {"nine", 12, 8, 12, 8},
        {"nine", 30, 20, 30, 20},  {"nine", 90, 50, 90, 50},   {"hthree", 90, 50, 90, 12},
        {"hthree", 10, 5, 10, 12}, {"vthree", 90, 50, 12, 50}, {"vthree", 5, 10, 12, 10},
    };
    for (const TKindCase& c : cases) {
        auto* control = new TProbe(form);
        control->SetParent(form);
        // The name has to be in place before SetSkinData, which is where the element is looked up.
        // The bounds come last, so that the requested size passes through the size rule of the
        // element found.
        control->SetSkinDataName(c.element);
        control->SetSkinData(&skin);
        control->SetBounds(10, 10, c.w, c.h);
        SCOPED_TRACE(std::string(c.element) + " " + std::to_string(c.w));
        // A wrong size ends the test here, because the pixel positions below are worked out from
        // the expected size.
        ASSERT_EQ(control->Width(), c.expectW);
        ASSERT_EQ(control->Height(), c.expectH);
        // The opposite corners must show the marker colour and the centre the fill. For "plain"
        // the points are (0, 0), (19, 9) and (10, 5).
        EXPECT_EQ(At(control, 0, 0), TColor(tskin::Marker));
        EXPECT_EQ(At(control, c.expectW - 1, c.expectH - 1), TColor(tskin::Marker));
        EXPECT_EQ(At(control, c.expectW / 2, c.expectH / 2), TColor(tskin::Normal));
        // All cases use the same place on the form, so each control is removed before the next one
        // is created.
        delete control;
    }
}

// An empty element is still found, so its index is valid. That sets it apart from a missing
// element: the control keeps its width of 40 and does not fall back to a default size.
TEST_F(SkinBaseTest, EmptyElementDrawsNothingOfItsPicture) {
    auto* c = Place<TProbe>(form, 10, 10, 40, 30, nullptr);
    c->SetSkinDataName("empty");
    c->SetSkinData(&skin);
    EXPECT_NE(c->ElementIndex(), -1);
    EXPECT_EQ(c->ElementKind(), ekEmpty);
    EXPECT_EQ(c->Width(), 40);
    EXPECT_NE(At(c, 20, 15), TColor(tskin::Normal));
}

// A name the skin lacks gives index -1. The default width and height then replace the 40 x 30 the
// control was placed with, and it is filled with the button face colour.
TEST_F(SkinBaseTest, WithoutElementThePlainLookAndDefaultSize) {
    auto* c = Place<TProbe>(form, 10, 10, 40, 30, nullptr);
    c->SetSkinDataName("nosuchelement");
    c->SetDefaultWidth(77);
    c->SetDefaultHeight(33);
    c->SetSkinData(&skin);
    EXPECT_EQ(c->ElementIndex(), -1);
    EXPECT_EQ(c->Width(), 77);
    EXPECT_EQ(c->Height(), 33);
    EXPECT_EQ(At(c, 5, 5), TColor(ColorToRGB(clBtnFace)));
}

TEST_F(SkinBaseTest, NameAloneChangesNothingUntilTheSkinIsSetAgain) {
    auto* c = Place<TProbe>(form, 10, 10, 60, 40, &skin);
    c->SetSkinDataName("nine");
    c->SetSkinData(&skin);
    c->SetSkinDataName("plain");
    EXPECT_EQ(c->Width(), 60);
    // This is the same skin pointer as before, so SetSkinData must look the element up again even
    // when the pointer has not changed.
    c->SetSkinData(&skin);
    EXPECT_EQ(c->Width(), 20);
    EXPECT_EQ(c->Height(), 10);
}

// Follows the order a reload needs: announce it, load the new contents into the same skin object,
// then report the change. Between the two notices the index must be -1, since an index into the
// old element list means nothing in the new one.
TEST_F(SkinBaseTest, ReloadForgetsTheElementThenTakesTheNewSize) {
    auto* c = Place<TProbe>(form, 10, 10, 60, 40, nullptr);
    c->SetSkinDataName("plain");
    c->SetSkinData(&skin);
    ASSERT_EQ(c->Width(), 20);
    NotifyBeforeChangeSkinData(&skin, form);
    EXPECT_EQ(c->ElementIndex(), -1);
    TTestSkinBuilder second = StandardTestSkin();
    // AddPicture returns the new picture's index, which the element refers to as text. The
    // standard skin already has a "plain" of 20 x 10; the 40 x 16 checked below shows that this
    // later one is found.
    const int p = second.AddPicture(40, 16, tskin::Active);
    second.AddControl("plain", "panel",
                      {{"pictureindex", std::to_string(p)}, {"skinrect", Rc(0, 0, 40, 16)}});
    second.LoadInto(skin);
    NotifyChangeSkinData(&skin, form);
    EXPECT_NE(c->ElementIndex(), -1);
    EXPECT_EQ(c->Width(), 40);
    EXPECT_EQ(c->Height(), 16);
    EXPECT_EQ(At(c, 20, 8), TColor(tskin::Active));
}

// The mask is as large as the skin rectangle, 20 x 10, and black in its first 5 columns. Points x
// 1 and x 15 lie on different sides of that edge, so just one of them may be inside the window
// region.
TEST_F(SkinBaseTest, MaskRegionFollowsTheSkin) {
    TTestSkinBuilder b = StandardTestSkin();
    const int mask = b.AddPicture(20, 10, 0xFFFFFF);
    b.Fill(mask, 0, 0, 5, 10, 0x000000);  // only the right part is kept
    b.AddControl(
        "masked", "panel",
        {{"pictureindex", "3"}, {"maskpictureindex", std::to_string(mask)}, {"skinrect", Rc(50, 0, 70, 10)}});
    b.LoadInto(skin);
    auto* c = Place<TProbe>(form, 10, 10, 20, 10, nullptr);
    c->SetSkinDataName("masked");
    c->SetSkinData(&skin);
    ASSERT_NE(c->WindowRegion(), nullptr);
    EXPECT_NE(PtInRegion(c->WindowRegion(), 1, 1), PtInRegion(c->WindowRegion(), 15, 5));
    StandardTestSkin().LoadInto(skin);  // no mask any more
    NotifyChangeSkinData(&skin, form);
    c->SetSkinDataName("plain");
    // The new name takes effect only when the skin data is read again, here by a direct call. An
    // element without a mask must then remove the region left by the earlier one.
    c->ChangeSkinData();
    EXPECT_EQ(c->WindowRegion(), nullptr);
}

// The probes sit on a panel and not on the form, so the walk has to go down through the panel to
// reach them.
TEST_F(SkinBaseTest, WalkReachesOnlyControlsOfTheChangedSkin) {
    TskSkinData other;
    StandardTestSkin().LoadInto(other);
    auto* panel = Place<TskSkinPanel>(form, 0, 0, 200, 200, &skin);
    auto* mine = Place<TProbe>(panel, 10, 10, 30, 20, &skin);
    auto* theirs = Place<TProbe>(panel, 50, 10, 30, 20, &other);
    auto* graphic = Place<TGraphicProbe>(panel, 90, 10, 30, 20, &skin);
    auto* label = Place<TskSkinStdLabel>(panel, 10, 50, 30, 20, &other);
    NotifyBeforeChangeSkinData(&skin, form);
    EXPECT_EQ(mine->befores, 1);
    EXPECT_EQ(theirs->befores, 0);
    EXPECT_EQ(graphic->befores, 0);  // windowless controls are told only after the load
    // Placing the probes with a skin may have raised these counts already, so the checks below
    // look at the increase alone.
    const int mineChanges = mine->changes, theirChanges = theirs->changes, graphicChanges = graphic->changes;
    NotifyChangeSkinData(&skin, form);
    EXPECT_EQ(mine->changes, mineChanges + 1);
    EXPECT_EQ(theirs->changes, theirChanges);
    EXPECT_EQ(graphic->changes, graphicChanges + 1);
    // A null skin reaches every control.
    NotifyChangeSkinData(nullptr, form);
    EXPECT_EQ(theirs->changes, theirChanges + 1);
    label->SetCaption("x");
}

TEST_F(SkinBaseTest, FreedSkinFallsBackToThePlainLook) {
    auto* data = new TskSkinData;
    StandardTestSkin().LoadInto(*data);
    auto* c = Place<TProbe>(form, 10, 10, 60, 40, data);
    c->SetSkinDataName("nine");
    c->SetSkinData(data);
    ASSERT_EQ(At(c, 30, 20), TColor(tskin::Normal));
    // The notice has to come before the delete: it makes the control drop its pointer while the
    // skin still exists. Without it SkinData() would go on pointing at freed memory.
    NotifySkinDataFreed(data, form);
    delete data;
    EXPECT_EQ(c->SkinData(), nullptr);
    EXPECT_EQ(At(c, 30, 20), TColor(ColorToRGB(clBtnFace)));
}

// One broadcast must arrive by both routes, as a method call for the windowed child and as a
// message for the windowless one, and just once for each.
TEST_F(SkinBaseTest, ParentBackgroundChangeReachesWindowedAndWindowlessChildren) {
    auto* parent = Place<TProbe>(form, 0, 0, 200, 100, &skin);
    auto* windowed = Place<TProbe>(parent, 10, 10, 30, 20, &skin);
    auto* windowless = Place<TGraphicProbe>(parent, 50, 10, 30, 20, &skin);
    parent->BroadcastBackgroundChanged();
    EXPECT_EQ(windowed->bgChanges, 1);
    EXPECT_EQ(windowless->bgChanges, 1);
}

TEST_F(SkinBaseTest, StretchedElementTellsItsChildrenAtEveryBoundsChange) {
    TTestSkinBuilder b = StandardTestSkin();
    b.AddControl("stretched", "panel",
                 {{"pictureindex", "3"},
                  {"skinrect", Rc(70, 0, 100, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(27, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(27, 17)},
                  {"clientrect", Rc(3, 3, 27, 17)},
                  {"stretcheffect", "1"}});
    b.LoadInto(skin);
    auto* parent = Place<TProbe>(form, 0, 0, 200, 100, nullptr);
    parent->SetSkinDataName("stretched");
    parent->SetSkinData(&skin);
    auto* child = Place<TProbe>(parent, 10, 10, 30, 20, &skin);
    const int before = child->bgChanges;
    parent->SetBounds(0, 0, 210, 100);
    // Repeats the same bounds on purpose. The child must be told again although nothing moved,
    // hence the increase of 2.
    parent->SetBounds(0, 0, 210, 100);
    EXPECT_EQ(child->bgChanges, before + 2);
}

// "nine" takes whatever size it is given, so the width stays 0 and the painting code meets an
// empty rectangle.
TEST_F(SkinBaseTest, ZeroSizedControlPaintsNothing) {
    auto* c = Place<TGraphicProbe>(form, 10, 10, 0, 0, nullptr);
    c->SetSkinDataName("nine");
    c->SetSkinData(&skin);
    EXPECT_EQ(c->Width(), 0);
    gui.Render(form);  // no crash, nothing to paint
}

TEST_F(SkinBaseTest, WindowlessKindsFollowTheSameSizeRule) {
    auto* c = Place<TGraphicProbe>(form, 10, 10, 60, 30, nullptr);
    c->SetSkinDataName("hthree");
    c->SetSkinData(&skin);
    EXPECT_EQ(c->Width(), 60);
    EXPECT_EQ(c->Height(), 12);
    // A windowless control is painted on its parent, so the colours are read from the form with
    // the control's offset of 10 added. The second point is in the last column, x 59 of 60, where
    // the end piece shows.
    EXPECT_EQ(At(form, 10 + 30, 10 + 6), TColor(tskin::Normal));
    EXPECT_EQ(At(form, 10 + 59, 10 + 6), TColor(tskin::Marker));
}

}  // namespace
}  // namespace corvane::test
