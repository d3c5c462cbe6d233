#include "Skin/Controls/SkinListView.h"

#include <gtest/gtest.h>

#include <string>

#include "ControlsFixture.h"
#include "Platform/Gui/HeaderWindow.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ScrollBars.h"
#include "Skin/Controls/SkinScrollBar.h"

namespace corvane::test {
namespace {

// A 200 x 120 report view at (10, 10) with three columns of 60, its
// vertical bar at the right and its horizontal bar below.
class ListViewTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        lv = new TskSkinListView(form);
        lv->SetParent(form);
        lv->SetBounds(10, 10, 200, 120);
        lv->SetViewStyle(vsReport);
        for (const char* caption : {"Name", "Size", "Kind"}) {
            TListColumn* c = lv->Columns().Add();
            c->SetCaption(caption);
            c->SetWidth(60);
        }
        vbar = Place<TskSkinScrollBar>(form, 210, 10, 19, 120, nullptr);
        vbar->SetKind(sbVertical);
        hbar = Place<TskSkinScrollBar>(form, 10, 130, 200, 19, nullptr);
        lv->SetVScrollBar(vbar);
        lv->SetHScrollBar(hbar);
        gui.ProcessMessages();
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            TListItem* item = lv->Items().Add();
            item->SetCaption("item " + std::to_string(i));
            item->SubItems().Add(std::to_string(i * 10));
            item->SubItems().Add("kind");
        }
    }
    TScrollInfo Info(int bar) {
        TScrollInfo info{SIF_ALL};
        GetScrollInfo(lv->Handle(), bar, info);
        return info;
    }
    int RowH() { return lv->Layout().RowHeight(); }
    int HeaderH() { return lv->Header()->Height(); }

    TskSkinListView* lv = nullptr;
    TskSkinScrollBar* vbar = nullptr;
    TskSkinScrollBar* hbar = nullptr;
};

TEST_F(ListViewTest, ReportViewBarRanges) {
    EXPECT_FALSE(vbar->Visible());
    EXPECT_FALSE(hbar->Visible());
    Fill(3);
    EXPECT_FALSE(vbar->Visible());  // everything fits
    Fill(47);
    const int perPage = int(lv->Perform(LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_LT(perPage, 50);
    EXPECT_TRUE(vbar->Visible());
    EXPECT_EQ(vbar->Max(), Info(SB_VERT).nMax);
    EXPECT_EQ(vbar->PageSize(), perPage);
    EXPECT_EQ(vbar->SmallChange(), 1);
    EXPECT_EQ(vbar->LargeChange(), perPage);
    EXPECT_FALSE(hbar->Visible());
    EXPECT_TRUE(hbar->Both());  // the horizontal bar leaves the corner free
    lv->Columns()[2]->SetWidth(200);
    lv->UpdateScrollBars();
    EXPECT_TRUE(hbar->Visible());
    EXPECT_EQ(hbar->PageSize(), 200);
    EXPECT_EQ(hbar->Max(), Info(SB_HORZ).nMax);
}

TEST_F(ListViewTest, OtherViewsBarRanges) {
    Fill(50);
    lv->SetViewStyle(vsList);
    lv->UpdateScrollBars();
    EXPECT_FALSE(vbar->Visible());  // a list scrolls sideways only
    EXPECT_FALSE(hbar->Both());
    const int perPage = int(lv->Perform(LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_LT(perPage, 50);
    EXPECT_TRUE(hbar->Visible());  // more items than fit
    EXPECT_EQ(hbar->SmallChange(), 1);
    EXPECT_EQ(hbar->LargeChange(), 1);

    lv->SetViewStyle(vsIcon);
    lv->UpdateScrollBars();
    EXPECT_TRUE(vbar->Visible());
    EXPECT_EQ(vbar->PageSize(), 120);
    EXPECT_EQ(vbar->Max(), Info(SB_VERT).nMax);
    const TRect icon0 = lv->Items()[0]->DisplayRect(drBounds);
    EXPECT_EQ(vbar->SmallChange(), std::max((icon0.Bottom - icon0.Top) / 2, 1));
}

TEST_F(ListViewTest, BarAndViewScrollTogether) {
    Fill(50);
    vbar->SetPosition(10);
    EXPECT_EQ(lv->TopItem()->Index(), 10);
    vbar->SetPosition(4);
    EXPECT_EQ(lv->TopItem()->Index(), 4);
    // The view scrolled by the keyboard takes the bar along.
    lv->SetFocus();
    lv->SetItemFocused(lv->Items()[4]);
    gui.Key(lv, Qt::Key_End);
    EXPECT_GT(lv->TopItem()->Index(), 10);
    EXPECT_EQ(vbar->Position(), lv->TopItem()->Index());

    lv->Columns()[2]->SetWidth(200);
    lv->UpdateScrollBars();
    hbar->SetPosition(50);
    EXPECT_EQ(GetScrollPos(lv->Handle(), SB_HORZ), 50);
    EXPECT_EQ(lv->Items()[0]->DisplayRect(drBounds).Left, -50);
}

TEST_F(ListViewTest, TinyViewLeavesTheBarsAlone) {
    Fill(50);
    ASSERT_TRUE(vbar->Visible());
    const int max = vbar->Max();
    lv->SetBounds(10, 10, 5, 120);
    lv->Items().Add()->SetCaption("more");
    lv->UpdateScrollBars();
    EXPECT_TRUE(vbar->Visible());
    EXPECT_EQ(vbar->Max(), max);
}

TEST_F(ListViewTest, HeaderDividerVersusSection) {
    Fill(3);
    TControl* header = lv->Header();
    ASSERT_NE(header, nullptr);
    gui.MouseDown(header, {30, 5});
    EXPECT_EQ(lv->PressedSection(), 0);
    EXPECT_TRUE(lv->HeaderPressed());
    EXPECT_FALSE(lv->DividerDragging());
    gui.MouseUp(header, {30, 5});
    EXPECT_EQ(lv->PressedSection(), -1);
    EXPECT_FALSE(lv->HeaderPressed());

    gui.MouseDown(header, {60, 5});  // on the divider between the first two sections
    EXPECT_TRUE(lv->DividerDragging());
    EXPECT_FALSE(lv->HeaderPressed());
    gui.MouseMove(header, {80, 5});
    gui.MouseUp(header, {80, 5});
    EXPECT_FALSE(lv->DividerDragging());
    EXPECT_EQ(lv->Columns()[0]->Width(), 80);
}

TEST_F(ListViewTest, HeaderSectionsFromTheSkin) {
    Fill(3);
    TControl* header = lv->Header();
    // Plain: button face sections with a shadow frame (sampled above the captions).
    EXPECT_EQ(At(header, 50, 2), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(At(header, 0, 2), TColor(ColorToRGB(clBtnShadow)));
    lv->SetSkinData(&skin);
    EXPECT_EQ(At(header, 50, 2), TColor(tskin::Normal));
    EXPECT_EQ(At(header, 0, 2), TColor(tskin::Marker));
    EXPECT_EQ(At(header, 190, 2), TColor(tskin::Normal));  // the band after the sections
    EXPECT_EQ(At(header, 180, 2), TColor(tskin::Marker));  // its left edge; open to the right
    EXPECT_EQ(At(header, 199, 2), TColor(tskin::Normal));
    gui.MouseDown(header, {30, 5});
    EXPECT_EQ(At(header, 50, 2), TColor(tskin::Down));
    EXPECT_EQ(At(header, 110, 2), TColor(tskin::Normal));
    gui.MouseUp(header, {30, 5});
    EXPECT_EQ(At(header, 50, 2), TColor(tskin::Normal));
    // Laid out again, the header reaches past the view by the old bar's place.
    lv->SetBounds(10, 10, 180, 120);
    EXPECT_EQ(header->Width(), 205);
}

TEST_F(ListViewTest, ColoursFromTheSkinOrTheDefaults) {
    lv->SetSkinData(&skin);
    EXPECT_NE(lv->ElementIndex(), -1);
    EXPECT_EQ(lv->Color(), TColor(tskin::ListBack));
    EXPECT_EQ(lv->Font().Color(), TColor(tskin::ListText));
    const TColor back = tskin::ListBack, text = tskin::ListText;
    EXPECT_EQ(lv->LineColor(),
              skin::MiddleColor(skin::MiddleColor(skin::MiddleColor(text, back), back), back));

    lv->SetSkinDataName("");
    lv->SetDefaultColor(clYellow);
    lv->ChangeSkinData();
    EXPECT_EQ(lv->ElementIndex(), -1);
    EXPECT_EQ(lv->Color(), clYellow);
    Fill(1);
    // Only the header stays skinned.
    EXPECT_EQ(At(lv->Header(), 50, 2), TColor(tskin::Normal));
}

TEST_F(ListViewTest, SkinnedItemsCheckMarksAndLines) {
    Fill(5);
    lv->SetItemSkinDataName("lvitem");
    lv->SetSkinData(&skin);
    lv->SetDrawSkin(true);
    lv->SetDrawSkinLines(true);
    lv->SetCheckboxes(true);
    lv->Items()[1]->SetChecked(true);
    lv->Items()[2]->SetSelected(true);
    const int y0 = HeaderH(), rh = RowH();
    const TRect label2 = lv->Items()[2]->DisplayRect(drLabel);
    // Selected while the view has no focus: the hot selection picture.
    EXPECT_EQ(At(lv, label2.Right - 3, y0 + 2 * rh + rh / 2), TColor(tskin::Active));
    lv->SetFocus();
    EXPECT_EQ(At(lv, label2.Right - 3, y0 + 2 * rh + rh / 2), TColor(tskin::Focused));
    EXPECT_EQ(At(lv, label2.Right - 3, y0 + 3 * rh + rh / 2), TColor(tskin::ListBack));
    // Check marks left of the icon place: the check picture or the empty one.
    const TRect icon1 = lv->Items()[1]->DisplayRect(drIcon);
    const TRect bounds1 = lv->Items()[1]->DisplayRect(drBounds);
    const int markY = std::max(bounds1.Top + (icon1.Bottom - icon1.Top - 10) / 2 - 1, bounds1.Top) + 5;
    EXPECT_EQ(At(lv, icon1.Left - 6, markY), TColor(tskin::Check));
    EXPECT_EQ(At(lv, icon1.Left - 6, markY + rh), TColor(tskin::UnCheck));
    // Grid lines at the column edges in the line colour.
    EXPECT_EQ(At(lv, 59, y0 + 3 * rh + rh / 2), lv->LineColor());
    EXPECT_EQ(At(lv, 100, y0 + 4 * rh - 1), lv->LineColor());
}

// The line just under the header takes the view's colour once grid lines or
// skinned rows are drawn; below it the grid goes on.
TEST_F(ListViewTest, LineUnderTheHeaderIsRefilled) {
    Fill(3);
    lv->SetDefaultColor(clYellow);
    lv->ChangeSkinData();
    const int y0 = HeaderH();
    const TColor grid = At(lv, 59, y0 + 1);
    EXPECT_EQ(At(lv, 59, y0), grid);  // without grid lines nothing is drawn there
    lv->SetGridLines(true);
    EXPECT_NE(At(lv, 59, y0 + 1), TColor(ColorToRGB(clYellow)));  // the column's grid line
    EXPECT_EQ(At(lv, 59, y0), TColor(ColorToRGB(clYellow)));
    EXPECT_EQ(At(lv, 199, y0), TColor(ColorToRGB(clYellow)));

    lv->SetGridLines(false);
    lv->SetItemSkinDataName("lvitem");
    lv->SetSkinData(&skin);
    lv->SetDrawSkin(true);
    lv->SetDrawSkinLines(true);
    EXPECT_EQ(At(lv, 59, y0 + 1), lv->LineColor());
    EXPECT_EQ(At(lv, 59, y0), lv->Color());
    EXPECT_EQ(At(lv, 100, y0), lv->Color());  // item 0's top line is covered too
}

TEST_F(ListViewTest, AnswersThePaintersPrivateQueries) {
    EXPECT_EQ(lv->Perform(CM_BSF_PAINTTODC, 0, 0), 12851);
    lv->SetSkinData(&skin);
    TBitmap target(200, 20, pf32bit);
    target.Canvas().Brush().SetColor(clBlack);
    target.Canvas().FillRect(Rect(0, 0, 200, 20));
    lv->Perform(0xB1C8, reinterpret_cast<WPARAM>(target.Canvas().Handle()), 0);
    EXPECT_EQ(TColor(target.Image().Pixel(50, 2) & 0xFFFFFFu), TColor(tskin::Normal));
    EXPECT_EQ(TColor(target.Image().Pixel(0, 2) & 0xFFFFFFu), TColor(tskin::Marker));
    lv->Perform(0xB1C8, 0, 0);  // no device context: nothing to paint into
}

TEST_F(ListViewTest, IconViewWithLargeImages) {
    auto* images = new TImageList(form);
    images->SetSize(32, 32);
    TBitmap strip;
    strip.SetSize(64, 32);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect(Rect(0, 0, 32, 32));
    strip.Canvas().Brush().SetColor(clBlue);
    strip.Canvas().FillRect(Rect(32, 0, 64, 32));
    images->AddMasked(strip, clNone);
    lv->SetLargeImages(images);
    lv->SetViewStyle(vsIcon);
    Fill(3);
    lv->Items()[0]->SetImageIndex(0);
    lv->Items()[1]->SetImageIndex(1);
    lv->SetItemSkinDataName("lvitem");
    lv->SetSkinData(&skin);
    lv->SetDrawSkin(true);
    lv->Items()[1]->SetSelected(true);
    for (int i = 0; i < 2; ++i) {
        const TRect icon = lv->Items()[i]->DisplayRect(drIcon);
        // The large image centred across the icon place, 2 pixels below its top.
        const int x = (icon.Left + icon.Right) / 2, y = icon.Top + 2 + 16;
        EXPECT_EQ(At(lv, x, y), TColor(ColorToRGB(i == 0 ? clRed : clBlue))) << i;
    }
    const TRect label1 = lv->Items()[1]->DisplayRect(drLabel);
    EXPECT_EQ(At(lv, label1.Left + 4, label1.Bottom - 3), TColor(tskin::Active));  // the skinned selection
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// Every paint of the view asks its bars for an update; a bar lying over the
// view must not answer with a repaint that paints the view again.
TEST_F(ListViewTest, OverlappingBarsLetTheEventLoopComeToRest) {
    struct TLayout {
        TRect vertical, horizontal;
    };
    const TLayout layouts[] = {
        {Bounds(190, 10, 19, 120), Bounds(10, 130, 200, 19)},  // the vertical bar over the view
        {Bounds(210, 10, 19, 120), Bounds(10, 110, 200, 19)},  // the horizontal bar over it
        {Bounds(150, 40, 19, 60), Bounds(40, 80, 120, 19)},    // both, in its middle
    };
    int paints = 0;
    TWndMethod original = lv->WindowProc;
    lv->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_PAINT)
            ++paints;
        original(m);
    };
    Fill(50);
    lv->Columns()[2]->SetWidth(200);
    for (const TLayout& layout : layouts) {
        vbar->SetBoundsRect(layout.vertical);
        hbar->SetBoundsRect(layout.horizontal);
        vbar->BringToFront();
        hbar->BringToFront();
        lv->Invalidate();
        // At rest a whole pass of the loop paints nothing.
        int seen = -1;
        const bool rested = gui.ProcessEventsUntil(
            [&] {
                const bool still = paints == seen;
                seen = paints;
                return still;
            },
            5000);
        EXPECT_TRUE(rested) << "still painting after " << paints << " paints";
        EXPECT_TRUE(vbar->Visible());
        EXPECT_TRUE(hbar->Visible());
    }
    lv->WindowProc = original;
}

}  // namespace
}  // namespace corvane::test
