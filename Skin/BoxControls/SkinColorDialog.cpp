/*
 * Shows a modal colour dialog whose palette, two grids, six number edits and preview all follow
 * one colour. Execute builds the form, runs it, takes the results over on OK and drops the control
 * pointers again. Whichever view the user changes passes its colour to the others through
 * RgbChanged, HslChanged, GridChanged or PaletteMouse. The viewer holds the current colour while
 * the form is up. The flags rgbGuard_, hslGuard_ and paletteWriting_ stop a value written by code
 * from coming back as if the user had entered it.
 */
#include "Skin/BoxControls/SkinColorDialog.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Image.h"
#include "Skin/BoxControls/ColorPalette.h"
#include "Skin/BoxControls/HsvConversion.h"
#include "Skin/BoxControls/SkinColorGrid.h"
#include "Skin/BoxControls/SkinColorViewer.h"
#include "Skin/BoxControls/SkinEmptyControl.h"
#include "Skin/BoxControls/SkinTrackEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Engine/Data/ResourceStrData.h"

namespace corvane {

namespace {

constexpr int kClientWidth = 378;
constexpr int kEditWidth = 50, kEditHeight = 21;
// The widest value an edit shows and the edit's own margins around its text.
constexpr const char* kWidestValue = "888";
constexpr int kTextMargins = 2;
// These index kEdits, controls_.edits and controls_.labels alike. The order matters: SetEdits
// writes three neighbours, and BuildEdits takes indexes below 3 as the RGB column.
enum { EditR, EditG, EditB, EditH, EditS, EditL };

struct TEditSpec {
    const char* label;
    int maxValue;
    int trackBarWidth;
};
// Hue ends at 359 because 360 degrees is the same hue as 0.
constexpr TEditSpec kEdits[6] = {{"R:", 255, 200}, {"G:", 255, 200}, {"B:", 255, 200},
                                 {"H:", 359, 250}, {"S:", 100, 120}, {"L:", 100, 120}};

int Right(const TControl* c) {
    return c->Left() + c->Width();
}
int Bottom(const TControl* c) {
    return c->Top() + c->Height();
}

}  // namespace

TskSkinColorDialog::TskSkinColorDialog(TComponent* owner)
    : TComponent(owner),
      defaultLabelFont_(std::make_unique<TFont>()),
      defaultButtonFont_(std::make_unique<TFont>()) {
    for (TFont* f : {defaultLabelFont_.get(), defaultButtonFont_.get()}) {
        f->SetName("Arial");
        f->SetHeight(14);
    }
    customColors_.fill(clWhite);
}

TskSkinColorDialog::~TskSkinColorDialog() = default;

void TskSkinColorDialog::SetSkinData(TskSkinData* value) {
    skinData_ = value;
}

// Read while the form is being built, so a new value takes effect at the next Execute.
void TskSkinColorDialog::SetCtrlSkinData(TskSkinData* value) {
    ctrlSkinData_ = value;
}

std::string TskSkinColorDialog::Text(const char* key, const char* builtIn) const {
    return ResStrOr(ctrlSkinData_ ? ctrlSkinData_->ResourceStrData() : nullptr, key, builtIn);
}

bool TskSkinColorDialog::Execute() {
    BuildForm();
    // Freed however Execute ends, an exception included.
    const TComponentPtr<TForm> owned(controls_.form);
    TForm* form = owned.get();
    // Forwards the form's event with this component as the sender, so the caller's handler does
    // not receive the temporary form.
    form->OnShow = [this](TObject*) {
        if (OnShow)
            OnShow(this);
    };
    const bool ok = form->ShowModal() == mrOk;
    // The results are read while the controls still exist. After a cancel, color_ and the custom
    // colours keep their earlier values, so colours added to the grid in that run are dropped.
    if (ok) {
        color_ = PreviewColor();
        customColors_ = controls_.customGrid->Slots();
        customColorCount_ = controls_.customGrid->CustomColorCount();
    }
    // The form is freed on return. Clearing the pointers first means that a change event raised
    // while it goes finds no viewer and does nothing.
    controls_ = {};
    palette_.reset();
    return ok;
}

void TskSkinColorDialog::BuildForm() {
    auto* form = Application->CreateForm<TForm>();
    controls_ = {};
    controls_.form = form;
    form->SetBorderStyle(bsDialog);
    form->SetCaption(caption_);
    form->SetPosition(poScreenCenter);
    form->SetClientWidth(kClientWidth);
    // The order of these four calls is fixed by the layout: the palette is placed beside the basic
    // grid, the edits below the grid and from the palette's left edge, and the buttons below the L
    // edit.
    BuildGrids(*form);
    BuildPalette(*form);
    BuildEdits(*form);
    BuildButtons(*form);
    form->SetClientHeight(Bottom(controls_.add) + 10);
    palette_->Draw();
    ShowPalette();
    controls_.viewer->SetColorValue(color_);
    controls_.basicGrid->SetColorValue(color_);
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color_));
    // No guard is set here, so the edits' change events run RgbChanged, which fills H, S and L and
    // brings the palette to the starting colour.
    SetEdits(EditR, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

void TskSkinColorDialog::BuildGrids(TForm& form) {
    auto* basic = new TskSkinColorGrid(&form);
    basic->SetParent(&form);
    basic->SetTransparentMode(groupBoxTransparentMode_);
    basic->SetRowCount(8);
    basic->SetColCount(6);
    basic->SetBounds(5, 5, 167, 195);
    basic->SetSkinDataName("groupbox");
    basic->SetSkinData(ctrlSkinData_);
    basic->SetCaption(Text("COLORGRID_CAP", "Basic colors"));
    // The viewer does not exist until BuildEdits, so GridChanged ignores a change raised while the
    // grids are being set up.
    basic->OnChange = [this, basic](TObject*) { GridChanged(basic->ColorValue()); };
    auto* custom = new TskSkinCustomColorGrid(&form);
    custom->SetParent(&form);
    custom->SetTransparentMode(groupBoxTransparentMode_);
    // The basic grid ends at 5 + 195 = 200, so this one starts at 210 and ends at 278.
    custom->SetBounds(5, Bottom(basic) + 10, 167, 68);
    custom->SetSkinDataName("groupbox");
    custom->SetSkinData(ctrlSkinData_);
    custom->SetCaption(Text("CUSTOMCOLORGRID_CAP", "Custom colors"));
    custom->OnChange = [this, custom](TObject*) { GridChanged(custom->ColorValue()); };
    custom->SetCustomColors(customColors_, customColorCount_);
    controls_.basicGrid = basic;
    controls_.customGrid = custom;
}

void TskSkinColorDialog::BuildPalette(TForm& form) {
    auto* box = new TskEmptyControl(&form);
    box->SetParent(&form);
    box->SetBounds(Right(controls_.basicGrid) + 5, 5, TColorPalette::Size, TColorPalette::Size);
    auto* image = new TImage(&form);
    image->SetParent(box);
    image->SetBounds(0, 0, TColorPalette::Size, TColorPalette::Size);
    image->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        PaletteMouse(b, x, y, true, false);
    };
    image->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
        // Moves count only with the left button held; they continue what the press began and never
        // choose a new part of the palette.
        if (shift & ssLeft)
            PaletteMouse(mbLeft, x, y, false, false);
    };
    image->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        PaletteMouse(b, x, y, false, true);
    };
    palette_ = std::make_unique<TColorPalette>(clBtnFace);
    controls_.paletteBox = box;
    controls_.palette = image;
}

// A skin's edit element may leave little of the width for the text (an
// edit button, wide ends): the edit grows until three digits fit.
void TskSkinColorDialog::FitThreeDigits(TskSkinTrackEdit& edit) {
    TBitmap probe(1, 1);
    probe.Canvas().Font().Assign(edit.Font());
    // If the text needs 26 pixels and the client area has 20, an edit 50 wide becomes 56. The text
    // is measured on a small bitmap's canvas that has been given the edit's font.
    const int needed = probe.Canvas().TextWidth(kWidestValue) + kTextMargins;
    const int room = edit.ClientWidth();
    if (room < needed)
        edit.SetWidth(edit.Width() + needed - room);
}

void TskSkinColorDialog::BuildEdits(TForm& form) {
    const int gridBottom = Bottom(controls_.basicGrid);
    const int paletteLeft = controls_.paletteBox->Left();
    for (int i = 0; i < 6; ++i) {
        auto* label = new TskSkinStdLabel(&form);
        label->SetParent(&form);
        label->SetDefaultFont(*defaultLabelFont_);
        label->SetUseSkinFont(useSkinFont_);
        label->SetSkinData(ctrlSkinData_);
        label->SetCaption(kEdits[i].label);
        auto* edit = new TskSkinTrackEdit(this);
        edit->SetParent(&form);
        edit->SetPopupKind(tbpLeft);
        edit->SetMinValue(0);
        edit->SetMaxValue(kEdits[i].maxValue);
        edit->SetTrackBarWidth(kEdits[i].trackBarWidth);
        edit->SetJumpWhenClick(true);
        edit->SetSkinData(ctrlSkinData_);
        // Edits 0 and 3 start a column; the others stand below the one before and share its left
        // edge. With the grid ending at 200 and edits 21 high, the tops are 210, 241 and 272.
        // Labels sit 2 pixels lower than their edits.
        const bool first = i % 3 == 0;
        const TskSkinTrackEdit* above = first ? nullptr : controls_.edits[static_cast<std::size_t>(i - 1)];
        // The second column starts from the right edge of the R edit, so that edit must already
        // have its final width.
        const int labelLeft = i < 3 ? paletteLeft : Right(controls_.edits[EditR]) + 5;
        label->SetLeft(labelLeft);
        label->SetTop(first ? gridBottom + 12 : Bottom(above) + 12);
        const int editLeft = first ? Right(label) + 5 : above->Left();
        edit->SetBounds(editLeft, first ? gridBottom + 10 : Bottom(above) + 10, kEditWidth, kEditHeight);
        // Done after the skin data and bounds are set, since both determine how much room is left
        // for the text.
        FitThreeDigits(*edit);
        edit->SetValue(0);
        // Connected after the initial SetValue(0), so that setting it raises no change here. `i`
        // is captured by value because each handler outlives its turn of the loop.
        edit->OnChange = [this, i](TObject*) {
            if (i < 3)
                RgbChanged();
            else
                HslChanged();
        };
        controls_.labels[static_cast<std::size_t>(i)] = label;
        controls_.edits[static_cast<std::size_t>(i)] = edit;
    }
    auto* viewer = new TskColorViewer(&form);
    viewer->SetParent(&form);
    // The preview is a square filling the width between the H edit and the palette's right edge,
    // so wider edits make it smaller.
    const int x = Right(controls_.edits[EditH]) + 5;
    const int side = Right(controls_.paletteBox) - x;
    viewer->SetBounds(x, Bottom(controls_.paletteBox) + 10, side, side);
    controls_.viewer = viewer;
}

void TskSkinColorDialog::BuildButtons(TForm& form) {
    const int top = Bottom(controls_.edits[EditL]) + 15;
    auto button = [&](int left, int width, const std::string& caption) {
        auto* b = new TskSkinButton(&form);
        b->SetParent(&form);
        b->SetDefaultFont(*defaultButtonFont_);
        b->SetUseSkinFont(useSkinFont_);
        b->SetDefaultHeight(25);
        b->SetSkinDataName(buttonSkinDataName_);
        b->SetSkinData(ctrlSkinData_);
        b->SetBounds(left, top, width, 25);
        b->SetCaption(caption);
        return b;
    };
    controls_.ok = button(5, 70, Text("MSG_BTN_OK", "确定"));
    // A modal result closes the form: mrOk makes Execute take the colour over, and any other
    // result leaves it as it was.
    controls_.ok->SetModalResult(mrOk);
    controls_.ok->SetDefault(true);
    controls_.cancel = button(90, 70, Text("MSG_BTN_CANCEL", "取消"));
    controls_.cancel->SetModalResult(mrCancel);
    controls_.cancel->SetCancel(true);
    controls_.add = button(controls_.paletteBox->Left(), controls_.paletteBox->Width(),
                           Text("ADDCUSTOMCOLORBUTTON_CAP", "Add to Custom Colors"));
    // Stores the previewed colour, not color_, which does not change until OK.
    controls_.add->OnClick = [this](TObject*) { controls_.customGrid->AddColor(PreviewColor()); };
}

// --- keeping the views in step -----------------------------------------------------

TColor TskSkinColorDialog::PreviewColor() const {
    return controls_.viewer ? controls_.viewer->ColorValue() : color_;
}

// Each SetValue can raise its own change event. Without a guard the handler may therefore run up
// to three times, the first times with a mix of new and old components; the last run sees all
// three.
void TskSkinColorDialog::SetEdits(int first, int a, int b, int c) {
    controls_.edits[static_cast<std::size_t>(first)]->SetValue(a);
    controls_.edits[static_cast<std::size_t>(first + 1)]->SetValue(b);
    controls_.edits[static_cast<std::size_t>(first + 2)]->SetValue(c);
}

void TskSkinColorDialog::RgbChanged() {
    // Returns when the RGB edits are being written by code, or when there is no viewer, as during
    // building and after closing.
    if (rgbGuard_ || !controls_.viewer)
        return;
    const TRgbBytes rgb{controls_.edits[EditR]->Value(), controls_.edits[EditG]->Value(),
                        controls_.edits[EditB]->Value()};
    const TColor preview = RGB(rgb.r, rgb.g, rgb.b);
    controls_.viewer->SetColorValue(preview);
    const THsv hsv = RGBToHSV(rgb);
    // Without the guard, writing H, S and L would run HslChanged and compute the RGB edits anew. S
    // and L have 101 steps against 256 for a colour byte, so the numbers the user typed could
    // change under his hands.
    hslGuard_ = true;
    SetEdits(EditH, hsv.h, hsv.s, hsv.v);
    hslGuard_ = false;
    if (!paletteWriting_)
        PaletteFollows(preview);
}

void TskSkinColorDialog::HslChanged() {
    if (hslGuard_ || !controls_.viewer)
        return;
    // The mirror of RgbChanged: the HSL edits are the source, and the guard keeps the rounded RGB
    // values from being converted back into them.
    const TRgbBytes rgb = HSVToRGB(
        {controls_.edits[EditH]->Value(), controls_.edits[EditS]->Value(), controls_.edits[EditL]->Value()});
    const TColor preview = RGB(rgb.r, rgb.g, rgb.b);
    controls_.viewer->SetColorValue(preview);
    rgbGuard_ = true;
    SetEdits(EditR, rgb.r, rgb.g, rgb.b);
    rgbGuard_ = false;
    if (!paletteWriting_)
        PaletteFollows(preview);
}

void TskSkinColorDialog::GridChanged(TColor color) {
    if (!controls_.viewer)
        return;
    const auto c = static_cast<std::uint32_t>(ColorToRGB(color));
    const TRgbBytes rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
    // Both groups are written from code here, so each is guarded in turn. The viewer and the
    // palette are then updated once, with the complete colour, instead of once per component.
    rgbGuard_ = true;
    SetEdits(EditR, rgb.r, rgb.g, rgb.b);
    rgbGuard_ = false;
    controls_.viewer->SetColorValue(RGB(rgb.r, rgb.g, rgb.b));
    const THsv hsv = RGBToHSV(rgb);
    hslGuard_ = true;
    SetEdits(EditH, hsv.h, hsv.s, hsv.v);
    hslGuard_ = false;
    if (!paletteWriting_)
        PaletteFollows(RGB(rgb.r, rgb.g, rgb.b));
}

void TskSkinColorDialog::PaletteFollows(TColor color) {
    palette_->ToggleMarkers();
    palette_->Color().SetRGB(color);
    palette_->RedrawSquare();
    // The image control shows a copy, so the redrawn palette is not visible until it is handed
    // over again.
    ShowPalette();
}

void TskSkinColorDialog::PaletteToEdits() {
    // rgbGuard_ stays off on purpose: RgbChanged must run to update the viewer and H, S and L.
    // Only its last step, PaletteFollows, is held back; it would push half-written RGB triples
    // into the palette during a drag.
    paletteWriting_ = true;
    const TRgbBytes rgb = palette_->Color().Rgb();
    SetEdits(EditR, rgb.r, rgb.g, rgb.b);
    paletteWriting_ = false;
}

void TskSkinColorDialog::ShowPalette() {
    if (!controls_.palette)
        return;
    // The bitmap receives a copy of its own, because palette_ goes on drawing into its image.
    TPixelImage copy = palette_->Image();
    controls_.palette->Picture().Bitmap().SetImage(std::move(copy));
    controls_.palette->Invalidate();
}

void TskSkinColorDialog::PaletteMouse(TMouseButton button, int x, int y, bool press, bool release) {
    // The part hit by the press stays in charge until release. A drag begun on the ring keeps
    // turning the ring even when the pointer crosses the square, and one begun outside both does
    // nothing.
    if (press)
        drag_ = static_cast<int>(TColorPalette::KindAt(x, y));
    if (button == mbLeft) {
        const auto kind = static_cast<TPaletteDrag>(drag_);
        const bool changed = kind == TPaletteDrag::Ring     ? palette_->RingAction(x, y)
                             : kind == TPaletteDrag::Square ? palette_->SquareAction(x, y)
                                                            : false;
        // The edits and the picture are refreshed only if the palette reports a change.
        if (changed) {
            PaletteToEdits();
            ShowPalette();
        }
    }
    // Reset last, so that the release position itself still counts as part of the drag.
    if (release)
        drag_ = static_cast<int>(TPaletteDrag::None);
}

}  // namespace corvane
