// How the menu speed button looks: the plain look, the new style on the
// skin's resize elements, the tool faces, other elements with the track part
// laid over them, and a transparent idle button's caption and marker.

#include "Platform/Gui/Bitmap.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Menus/MenuButtonParts.h"
#include "Skin/Menus/SkinMenuSpeedButton.h"

namespace corvane {

namespace {

TskPartLook IdleLook(bool flat) {
    return flat ? TskPartLook::Flat : TskPartLook::Plain;
}

}  // namespace

bool TskSkinMenuSpeedButton::SkinLoaded() const {
    return SkinData() && !SkinData()->Empty();
}

TRect TskSkinMenuSpeedButton::MainRect() const {
    const TRect strip = StripRect();
    if (strip.Top > 0)
        return Rect(0, 0, Width(), strip.Top);
    return Rect(0, 0, strip.Left, Height());
}

void TskSkinMenuSpeedButton::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    if (!MouseIn() && !Down() && !menuOpen_ && Transparent()) {
        PaintTransparentIdle();
        return;
    }
    if (newStyle_ && SkinLoaded() && !Skinned()) {
        // The new style never falls back to the plain look inside a skin.
        const bool down = menuOpen_ || (Down() && (MouseIn() || GroupIndex() != 0));
        TBitmap bitmap(Width(), Height(), pf32bit);
        if (DrawNewStyleFace(bitmap, down, down || MouseIn()))
            Canvas().Draw(0, 0, bitmap);
        return;
    }
    TskMenuButtonCore<TskSkinSpeedButton>::Paint();
}

// The plain look. The new style splits main part and strip only while the
// pointer is over it in track mode; the others split them in track mode.
void TskSkinMenuSpeedButton::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    const TRect main = MainRect();
    const TRect strip = StripRect();
    const bool pressed = Down() && MouseIn();
    if (trackButtonMode_ && (MouseIn() || !newStyle_)) {
        TskPartLook mainLook = IdleLook(Flat());
        TskPartLook stripLook = mainLook;
        if (menuOpen_) {
            mainLook = TskPartLook::Hot;
            stripLook = TskPartLook::Pressed;
        } else if (pressed) {
            mainLook = TskPartLook::Pressed;
            stripLook = TskPartLook::Hot;
        } else if (MouseIn()) {
            mainLook = stripLook = TskPartLook::Hot;
        }
        PaintButtonPart(c, main, mainLook);
        PaintButtonPart(c, strip, stripLook);
    } else {
        const TskPartLook look = pressed     ? TskPartLook::Pressed
                                 : MouseIn() ? TskPartLook::Hot
                                             : IdleLook(Flat());
        PaintButtonPart(c, Rect(0, 0, bitmap.Width(), bitmap.Height()), look);
    }
    DrawPlainContent(c, main, pressed, MouseIn());
    const bool shifted = newStyle_ ? pressed && (!trackButtonMode_ || menuOpen_) : pressed || menuOpen_;
    TRect arrow = strip;
    if (shifted)
        arrow.Offset(2, 2);
    if (UseArrowImage)
        DrawArrowImage(c, arrow, clBtnText, ArrowImageKind);
    else
        DrawDropDownArrow(c, arrow, clBtnText);
}

void TskSkinMenuSpeedButton::DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) {
    if (newStyle_ && SkinDataName() == "resizetoolbutton") {
        DrawNewStyleFace(bitmap, down, mouseIn);
        return;
    }
    TskMenuButtonCore<TskSkinSpeedButton>::DrawSkinButton(bitmap, r, down, mouseIn);
}

// The new style: "resizetoolbutton" (else "resizebutton") stretched over the
// button; hot in track mode the strip gets its own part, from the skin's
// track element for the strip's side when it has one.
bool TskSkinMenuSpeedButton::DrawNewStyleFace(TBitmap& bitmap, bool down, bool mouseIn) {
    std::optional<TskToolFaceSource> source = ReadToolFaceSource(SkinData(), "resizetoolbutton");
    if (!source)
        source = ReadToolFaceSource(SkinData(), "resizebutton");
    if (!source)
        return false;
    TCanvas& c = bitmap.Canvas();
    const TRect strip = StripRect();
    TRect main = Rect(0, 0, Width(), Height());
    const bool apart = mouseIn && trackButtonMode_;
    std::optional<TskToolFaceSource> track;
    if (apart) {
        track = ReadToolFaceSource(SkinData(),
                                   trackPosition_ == sktpBottom ? "htracktoolbutton" : "vtracktoolbutton");
        if (!track)
            main = MainRect();
    }
    // In track mode the open menu shows on the strip, never on the main part.
    const bool pressed = down && mouseIn && !(trackButtonMode_ && menuOpen_);
    const TskFaceState state = pressed   ? TskFaceState::Down
                               : mouseIn ? TskFaceState::Active
                                         : TskFaceState::Normal;
    DrawToolFacePart(c, *source->Picture, source->Geometry, source->Element, state, main, true);
    if (apart) {
        const TskToolFaceSource& s = track ? *track : *source;
        DrawToolFacePart(c, *s.Picture, s.Geometry, s.Element,
                         menuOpen_ ? TskFaceState::Down : TskFaceState::Active, strip, true);
    }
    DrawFaceText(c, source->Element, MainRect(), strip, pressed, mouseIn, source->Picture,
                 source->MarkerTransparentColor);
    return true;
}

// A transparent button at rest: no face, only its caption, image and marker
// straight on the parent's background.
void TskSkinMenuSpeedButton::PaintTransparentIdle() {
    TCanvas& c = Canvas();
    const TskButtonElement& e = ButtonElement();
    const bool skinned = Skinned();
    TRect text = MainRect();
    TRect marker = StripRect();
    if (skinned && !IsToolButtonElement(SkinDataName())) {
        const skin::TRect& n = elementLayout_.NewClientRect;
        text = Rect(n.Left, n.Top, n.Right, n.Bottom);
        marker = Rect(n.Right, 0, Width(), Height());
    }
    if (skinned && UseSkinFont())
        ApplyElementFont(c.Font(), e.FontName, e.FontHeight, e.FontStyle, clBlack, SkinData(), DefaultFont());
    else
        c.Font().Assign(DefaultFont());
    c.Font().SetCharset(SkinCharset(SkinData(), DefaultFont()));
    const TskButtonColors colors = ButtonColors(SkinData());
    if (skinned)
        c.Font().SetColor(!Enabled()           ? colors.Shadow
                          : UseSkinFontColor() ? colors.Text
                                               : DefaultFont().Color());
    if (!Enabled())
        c.Font().SetColor(clBtnShadow);
    DrawButtonContent(this, OnPaint, c, text, ButtonContent(), Enabled(), false, false);
    const TColor arrowColor = skinned ? colors.Text : clBtnText;
    if (UseArrowImage) {
        DrawArrowImage(c, marker, arrowColor, ArrowImageKind);
        return;
    }
    if (!skinned || !skinPicture_ || skin::IsNullRect(e.MenuMarkerFlatRect)) {
        DrawDropDownArrow(c, marker, arrowColor);
        return;
    }
    if (ElementKind() != ekNinePart)
        marker.Left -= 2;
    TskButtonElement flat = e;
    flat.MenuMarkerRect = e.MenuMarkerFlatRect;
    DrawStripMarker(c, marker, skinPicture_, flat, MenuMarkerKey(Element()), TskFaceState::Normal,
                    arrowColor);
}

}  // namespace corvane
