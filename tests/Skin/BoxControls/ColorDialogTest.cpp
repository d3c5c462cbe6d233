/*
 * Tests the colour dialog and the palette it shows. The dialog tests go through Run, which
 * executes the real modal dialog, lets a function inspect or change its controls while it is up,
 * and ends it with that function's result. One dialog object lives through a whole test, so what
 * an accepted run leaves behind is what the next run starts from. The palette tests need no form:
 * they draw the ring and square into an image and read its pixels, or feed it mouse positions.
 */
#include "Skin/BoxControls/SkinColorDialog.h"

#include <gtest/gtest.h>
#include <QTimer>

#include "BoxFixture.h"
#include "DrawnInk.h"
#include "Platform/Gui/Image.h"
#include "Skin/BoxControls/BasicColors.h"
#include "Skin/BoxControls/ColorPalette.h"
#include "Skin/BoxControls/SkinColorGrid.h"
#include "Skin/BoxControls/SkinColorViewer.h"
#include "Skin/BoxControls/SkinEmptyControl.h"
#include "Skin/BoxControls/SkinTrackEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"

namespace corvane::test {
namespace {

class ColorDialogTest : public BoxTest {
protected:
    // Runs the dialog; `act` looks at it once it shows and ends it with a modal result.
    bool Run(const std::function<TModalResult(const TskColorDialogControls&)>& act) {
        // The timer puts `act` off until the modal loop runs, after OnShow has returned. Capturing
        // by reference works because Execute blocks until the modal result is set, so `act`
        // outlives its use.
        dialog.OnShow = [&](TObject*) {
            QTimer::singleShot(0, [&] {
                const TskColorDialogControls& c = dialog.Controls();
                c.form->SetModalResult(act(c));
            });
        };
        return dialog.Execute();
    }

    // In the order of the edits: R, G, B, then H, S, L.
    static std::vector<int> Values(const TskColorDialogControls& c) {
        std::vector<int> v;
        for (auto* e : c.edits)
            v.push_back(e->Value());
        return v;
    }

    TskSkinColorDialog dialog{nullptr};
};

TEST_F(ColorDialogTest, ControlsLieWhereTheDialogPutsThem) {
    Run([](const TskColorDialogControls& c) {
        EXPECT_EQ(c.form->ClientWidth(), 378);
        EXPECT_EQ(c.form->Caption(), "Set color");
        EXPECT_EQ(c.basicGrid->BoundsRect(), Bounds(5, 5, 167, 195));
        EXPECT_EQ(c.basicGrid->RowCount(), 8);
        EXPECT_EQ(c.basicGrid->ColCount(), 6);
        EXPECT_EQ(c.customGrid->BoundsRect(), Bounds(5, 210, 167, 68));
        EXPECT_EQ(c.paletteBox->BoundsRect(), Bounds(177, 5, 195, 195));
        // Relative to the palette box, which it fills completely.
        EXPECT_EQ(c.palette->BoundsRect(), Bounds(0, 0, 195, 195));
        const auto* r = c.edits[0];
        EXPECT_EQ(c.labels[0]->Left(), 177);
        EXPECT_EQ(c.labels[0]->Top(), 212);
        // A label's width depends on its font, so the columns are measured from the labels and not
        // given as numbers.
        EXPECT_EQ(r->Left(), c.labels[0]->Left() + c.labels[0]->Width() + 5);
        EXPECT_EQ(r->Top(), 210);
        // 50 wide, or wider where three digits need more; the edits keep
        // the height their font gives them.
        const int w = r->Width();
        EXPECT_GE(w, 50);
        const int h = r->Height();
        // Rows are one edit height plus 10 apart: with edits 20 high the tops are 210, 240 and
        // 270. Labels sit 2 lower than their edits.
        EXPECT_EQ(c.edits[1]->BoundsRect(), Bounds(r->Left(), 210 + h + 10, w, h));
        EXPECT_EQ(c.edits[2]->BoundsRect(), Bounds(r->Left(), 210 + 2 * (h + 10), w, h));
        EXPECT_EQ(c.labels[1]->Top(), 210 + h + 12);
        const int hLabel = r->Left() + w + 5;
        EXPECT_EQ(c.labels[3]->Left(), hLabel);
        EXPECT_EQ(c.edits[3]->Left(), hLabel + c.labels[3]->Width() + 5);
        EXPECT_EQ(c.edits[5]->Top(), 210 + 2 * (h + 10));
        EXPECT_EQ(c.labels[4]->Left(), hLabel);
        // The viewer is a square that takes what is left up to 372, the right edge of the palette
        // box (177 + 195).
        const int viewerLeft = c.edits[3]->Left() + w + 5;
        EXPECT_EQ(c.viewer->BoundsRect(), Bounds(viewerLeft, 210, 372 - viewerLeft, 372 - viewerLeft));
        // Three edits, two gaps of 10 and 15 below them: with edits 20 high this is 210 + 60 + 20
        // + 15 = 305, and the form is 340 high.
        const int buttons = 210 + 3 * h + 20 + 15;
        EXPECT_EQ(c.ok->BoundsRect(), Bounds(5, buttons, 70, 25));
        EXPECT_EQ(c.cancel->BoundsRect(), Bounds(90, buttons, 70, 25));
        EXPECT_EQ(c.add->BoundsRect(), Bounds(177, buttons, 195, 25));
        EXPECT_EQ(c.form->ClientHeight(), buttons + 25 + 10);
        EXPECT_EQ(c.ok->Caption(), "确定");
        EXPECT_EQ(c.cancel->Caption(), "取消");
        EXPECT_EQ(c.add->Caption(), "Add to Custom Colors");
        EXPECT_EQ(c.basicGrid->Caption(), "Basic colors");
        EXPECT_EQ(c.customGrid->Caption(), "Custom colors");
        return mrCancel;
    });
}

TEST_F(ColorDialogTest, StartsFromColorInEveryView) {
    dialog.SetColor(RGB(0, 0, 255));
    Run([](const TskColorDialogControls& c) {
        EXPECT_EQ(c.viewer->ColorValue(), RGB(0, 0, 255));
        EXPECT_EQ(c.basicGrid->ColorValue(), RGB(0, 0, 255));
        // Blue's hue reads 239 and not 240. That fits a hue kept in a byte on a scale of 359: 240
        // becomes 170, and 170 * 359 / 255 is 239.3.
        EXPECT_EQ(Values(c), (std::vector<int>{0, 0, 255, 239, 100, 100}));
        return mrCancel;
    });
}

TEST_F(ColorDialogTest, OkTakesThePreviewAndTheCustomColoursCancelKeepsBoth) {
    dialog.SetColor(RGB(10, 20, 30));
    EXPECT_FALSE(Run([](const TskColorDialogControls& c) {
        c.edits[0]->SetValue(200);
        // Adds the preview to the dialog's own grid; the cancel that follows must drop it together
        // with the new colour.
        c.add->ButtonClick();
        return mrCancel;
    }));
    EXPECT_EQ(dialog.Color(), RGB(10, 20, 30));
    EXPECT_EQ(dialog.CustomColorCount(), 0);
    // Custom slots count from 1, and one that was never filled reads as white.
    EXPECT_EQ(dialog.CustomColor(1), clWhite);
    EXPECT_TRUE(Run([](const TskColorDialogControls& c) {
        c.edits[0]->SetValue(200);  // R: the preview and H, S, L follow
        // G and B stay exactly 20 and 30, so following with H, S and L doesn't send the colour
        // back through their rounded values.
        EXPECT_EQ(c.viewer->ColorValue(), RGB(200, 20, 30));
        c.add->ButtonClick();
        return mrOk;
    }));
    EXPECT_EQ(dialog.Color(), RGB(200, 20, 30));
    EXPECT_EQ(dialog.CustomColorCount(), 1);
    EXPECT_EQ(dialog.CustomColor(1), RGB(200, 20, 30));
    // The next dialog starts with them.
    Run([](const TskColorDialogControls& c) {
        EXPECT_EQ(c.customGrid->SlotColor(1), RGB(200, 20, 30));
        return mrCancel;
    });
}

TEST_F(ColorDialogTest, EditsAndGridsKeepEachOtherInStep) {
    Run([](const TskColorDialogControls& c) {
        // Each set changes the colour at once, so only the state after all three is checked: full
        // saturation and value at hue 120 is pure green.
        c.edits[3]->SetValue(120);  // H, S, L are hue, saturation and value
        c.edits[4]->SetValue(100);
        c.edits[5]->SetValue(100);
        EXPECT_EQ(c.viewer->ColorValue(), RGB(0, 255, 0));
        EXPECT_EQ(Values(c), (std::vector<int>{0, 255, 0, 120, 100, 100}));
        c.basicGrid->SetColorValue(BasicColors[4]);  // (255, 0, 0)
        EXPECT_EQ(Values(c), (std::vector<int>{255, 0, 0, 0, 100, 100}));
        EXPECT_EQ(c.viewer->ColorValue(), RGB(255, 0, 0));
        return mrCancel;
    });
}

TEST(ColorPaletteTest, RingAndSquarePixels) {
    TColorPalette p(clBtnFace);
    p.Color().SetRGB(RGB(255, 0, 0));
    p.Draw();
    // Drops the top byte, so that the pixel compares with a plain RGB value.
    auto at = [&](int x, int y) { return TColor(p.Image().Pixel(x, y) & 0xFFFFFF); };
    // At full saturation the strongest channel is twice the lightness: 2 * 0.47 * 255 = 239.7, so
    // 240.
    EXPECT_EQ(at(98, 3), RGB(240, 0, 0));  // red at the top (lightness 0.47)
    const TColor bottom = at(98, 192);     // cyan at the bottom
    EXPECT_EQ(GetRValue(bottom), 0);
    EXPECT_EQ(GetGValue(bottom), 240);
    // A pixel beside the axis may be slightly off hue 180. One degree is worth 4 of the 240
    // levels, so 230 allows about two and a half.
    EXPECT_GE(GetBValue(bottom), 230);
    const TColor right = at(192, 98), left = at(3, 98);
    EXPECT_GT(GetBValue(right), GetGValue(right));       // hue 270 (blue-violet) on the right
    EXPECT_GT(GetGValue(left), GetBValue(left));         // hue 90 (yellow-green) on the left
    EXPECT_EQ(at(0, 0), TColor(ColorToRGB(clBtnFace)));  // outside the ring
    EXPECT_EQ(at(60, 44), clBlack);                      // the top row of the square
    EXPECT_EQ(at(60, 150), clWhite);                     // the bottom row
    // Lightness runs down the square and saturation across it. Row 97 is 53 of the 106 steps from
    // 44 to 150, half of 255; with no saturation that is mid grey.
    EXPECT_EQ(at(44, 97), RGB(128, 128, 128));           // grey on the left, half way down
    // Column 149 is 105 of 106 steps, just short of full saturation, which leaves 254 and 1 in
    // place of 255 and 0.
    EXPECT_EQ(at(149, 97), RGB(254, 1, 1));              // full colour on the right
}

TEST(ColorPaletteTest, MarkersToggleAndDragsFollowTheRules) {
    TColorPalette p(clBtnFace);
    p.Color().SetRGB(RGB(128, 128, 128));
    p.Draw();
    // A copy, taken before the toggles. Hiding and showing the markers must bring back the same
    // pixels, as the second toggle has nothing else to restore them from.
    const TPixelImage drawn = p.Image();
    p.ToggleMarkers();
    p.ToggleMarkers();
    EXPECT_EQ(p.Image().Pixel(0, 0), drawn.Pixel(0, 0));
    // Samples every third pixel both ways; ASSERT stops at the first difference and doesn't report
    // thousands.
    for (int y = 0; y < TColorPalette::Size; y += 3)
        for (int x = 0; x < TColorPalette::Size; x += 3)
            ASSERT_EQ(p.Image().Pixel(x, y), drawn.Pixel(x, y));
    EXPECT_EQ(TColorPalette::KindAt(44, 44), TPaletteDrag::Square);
    EXPECT_EQ(TColorPalette::KindAt(149, 149), TPaletteDrag::Square);
    EXPECT_EQ(TColorPalette::KindAt(150, 100), TPaletteDrag::None);  // the square's right edge is out
    EXPECT_EQ(TColorPalette::KindAt(97, 5), TPaletteDrag::Ring);
    // Above the square, which starts at 44, and inside the ring, so a press in the gap drags
    // nothing.
    EXPECT_EQ(TColorPalette::KindAt(97, 30), TPaletteDrag::None);
    EXPECT_EQ(TColorPalette::KindAt(0, 0), TPaletteDrag::None);
    // Dragging past the square keeps the marker on its edge.
    p.SquareAction(400, -20);
    // The marker may stand on 150 although a press there misses the square; without that last step
    // the saturation byte couldn't reach 255.
    EXPECT_EQ(p.SquareMarker(), (TPoint{150, 44}));
    EXPECT_EQ(p.Color().SByte(), 255);
    EXPECT_EQ(p.Color().LByte(), 0);
    // The ring sets the hue, falling clockwise from the top.
    p.SquareAction(150, 97);
    EXPECT_TRUE(p.RingAction(97, 3));
    // The top counts as the high end of the hue, 255, and not as 0.
    EXPECT_EQ(p.Color().HByte(), 255);
    EXPECT_TRUE(p.RingAction(10, 97));  // the left: 89 of 359
    // 89 * 255 / 359 is 63.2, stored as 63.
    EXPECT_EQ(p.Color().HByte(), 63);
    // The result tells whether the hue changed, so a caller can skip work for a drag that stays on
    // one hue.
    EXPECT_FALSE(p.RingAction(10, 97));  // the same hue again changes nothing
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// However little of its width a skin's edit element leaves for the text,
// every field shows a three-digit value whole.
TEST_F(ColorDialogTest, FieldsShowThreeDigitsWithEverySkin) {
    // The cast gives both entries one type, which the braced list needs. Null stands for the
    // dialog without a skin.
    for (TskSkinData* data : {static_cast<TskSkinData*>(nullptr), &skin}) {
        dialog.SetCtrlSkinData(data);
        Run([&](const TskColorDialogControls& c) {
            for (auto* edit : c.edits) {
                if (edit->Focused())
                    continue;  // its selection would hide the text's extent
                // 100 has three digits and is a value that all six fields can show, S and L
                // included. Each field is measured before the next is set, so it doesn't matter
                // that the fields change one another.
                edit->SetValue(100);
                // Lets pending updates run, so the picture shows the new value.
                gui.ProcessMessages();
                const QImage shot = gui.Render(c.form);
                const TRect client = edit->ClientRectInWindow();
                const QRect area(edit->Left() + client.Left, edit->Top() + client.Top, client.Width(),
                                 client.Height());
                // The area's top left pixel serves as the background colour, so it must be free of
                // text.
                const TInk drawn = InkOf(shot, area, shot.pixelColor(area.topLeft()));
                const TInk reference = ReferenceInk(edit->Font(), "100");
                // Allows one pixel of difference to the same text drawn freely in the edit's font;
                // a cut digit would lose more.
                EXPECT_GE(drawn.box.width(), reference.box.width() - 1) << (data ? "skinned" : "plain");
            }
            return mrCancel;
        });
    }
}

}  // namespace
}  // namespace corvane::test
