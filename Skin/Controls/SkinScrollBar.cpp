/*
 * Keeps the scroll range and paints the bar from it, with a skin element or in a plain look. The
 * range setters change range_ and repaint; of these only SetPosition raises OnChange.
 * FetchSkinParams copies the element's rectangles and state pictures into the bar, and CalcRects
 * turns size, kind and range into layout_. Both drawing paths run CalcRects before placing a part,
 * so the thumb follows the current range. The hover and press flags in parts_, together with
 * focus, then choose the look of each part.
 */
#include "Skin/Controls/SkinScrollBar.h"

#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

TskSkinScrollBar::TskSkinScrollBar(TComponent* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("hscrollbar");
    SetBounds(0, 0, 200, 19);
    SetDefaultHeight(19);
    SetTabStop(false);
}

TskSkinScrollBar::~TskSkinScrollBar() {
    // A timer left running could still tick for a bar that no longer exists.
    StopRepeatTimer();
}

// --- properties ---------------------------------------------------------------

void TskSkinScrollBar::SetPosition(int value) {
    // Clamped before the comparison, so a request beyond the end while the bar already stands
    // there neither repaints nor raises OnChange.
    value = ClampScrollPosition(range_, value);
    if (value == range_.Position)
        return;
    // Stored before OnChange, so a handler that reads Position() gets the new value.
    range_.Position = value;
    Repaint();
    if (OnChange)
        OnChange(this);
}

// Lists set the whole range after every paint of theirs; a bar lying over
// such a list repaints only when a value really changed, or the two would
// repaint each other forever.
void TskSkinScrollBar::SetRange(int min, int max, int position, int pageSize) {
    auto range = range_;
    range = {min, max, position, pageSize};
    // Clamped against the new limits and before the comparison. Comparing the raw position would
    // see a change on every call that passes one out of range, and repaint each time.
    range.Position = ClampScrollPosition(range, position);
    if (range.Min == range_.Min && range.Max == range_.Max && range.Position == range_.Position &&
        range.PageSize == range_.PageSize)
        return;
    range_ = range;
    Repaint();
}

void TskSkinScrollBar::SetMax(int value) {
    range_.Max = value;
    // The position keeps to the new bound, measured from Min.
    range_.Position = ClampScrollPosition(range_, range_.Position);
    Repaint();
}

void TskSkinScrollBar::SetMin(int value) {
    range_.Min = value;
    // Only a position below the new minimum moves: raising Min from 0 to 10 takes position 4 to
    // 10. OnChange is not raised.
    if (range_.Position < value)
        range_.Position = value;
    Repaint();
}

void TskSkinScrollBar::SetPageSize(int value) {
    // A page that does not fit at the current position is refused.
    if (value + (range_.Position - range_.Min) <= range_.Max - range_.Min + 1)
        range_.PageSize = value;
    Repaint();
}

void TskSkinScrollBar::SetSmallChange(int value) {
    if (value == smallChange_)
        return;
    smallChange_ = value;
    Repaint();
}

void TskSkinScrollBar::SetLargeChange(int value) {
    if (value == largeChange_)
        return;
    largeChange_ = value;
    Repaint();
}

// Changes the axis alone; size and skin data name stay as they are, so a skinned bar also needs
// the name of a matching element.
void TskSkinScrollBar::SetKind(TScrollBarKind value) {
    if (value == kind_)
        return;
    kind_ = value;
    Repaint();
}

void TskSkinScrollBar::SetBoth(bool value) {
    if (value == both_)
        return;
    both_ = value;
    if (value) {
        // The name must be saved before it is replaced, so that switching Both off can bring it
        // back.
        savedSkinDataName_ = SkinDataName();
        SetSkinDataName(bothSkinDataName_);
    } else if (!savedSkinDataName_.empty()) {
        SetSkinDataName(savedSkinDataName_);
    }
    // The name now points to another element, which a skinned bar has to load; a plain bar only
    // lays itself out anew.
    if (Skinned())
        ChangeSkinData();
    else
        Repaint();
}

void TskSkinScrollBar::SetBothMarkerWidth(int value) {
    if (value < 0)
        return;
    bothMarkerWidth_ = value;
    if (!Skinned())
        Repaint();
}

void TskSkinScrollBar::SetCanFocused(bool value) {
    // The tab stop goes along, so the keyboard reaches the bar only when it may take focus.
    canFocused_ = value;
    SetTabStop(value);
}

// --- skin ---------------------------------------------------------------------

void TskSkinScrollBar::FetchSkinParams() {
    // The base goes first, because its geometry_ is read below.
    TskSkinCustomControl::FetchSkinParams();
    const auto* e = dynamic_cast<const TskDataSkinScrollBarControl*>(Element());
    // Null when there is no element or it is of another type. The old values then stay in
    // element_, but CalcRects and DrawSkinImage check this flag before using them.
    hasElement_ = e != nullptr;
    if (!e)
        return;
    element_.SkinRect = geometry_.SkinRect;
    element_.RightTopPoint = geometry_.RightTopPoint;
    element_.LeftBottomPoint = geometry_.LeftBottomPoint;
    element_.TrackArea = ToSkRect(e->TrackArea);
    element_.UpButtonRect = ToSkRect(e->UpButtonRect);
    element_.DownButtonRect = ToSkRect(e->DownButtonRect);
    element_.ThumbRect = ToSkRect(e->ThumbRect);
    element_.ThumbMinSize = e->ThumbMinSize;
    element_.ThumbMinPageSize = e->ThumbMinPageSize;
    // Empty state pictures fall back to the calmer state's.
    activeUpButtonRect_ = ToSkRect(e->ActiveUpButtonRect);
    // The order of these assignments matters, since each fallback reads the one before it. An
    // empty hot button picture has no fallback; DrawSkinButton then leaves the background's button
    // showing.
    downUpButtonRect_ =
        skin::IsNullRect(ToSkRect(e->DownUpButtonRect)) ? activeUpButtonRect_ : ToSkRect(e->DownUpButtonRect);
    activeDownButtonRect_ = ToSkRect(e->ActiveDownButtonRect);
    downDownButtonRect_ = skin::IsNullRect(ToSkRect(e->DownDownButtonRect)) ? activeDownButtonRect_
                                                                            : ToSkRect(e->DownDownButtonRect);
    // The thumb falls back from pressed to hot to calm, so an element with just ThumbRect uses it
    // in all three states. The glyph below does the same.
    activeThumbRect_ =
        skin::IsNullRect(ToSkRect(e->ActiveThumbRect)) ? element_.ThumbRect : ToSkRect(e->ActiveThumbRect);
    downThumbRect_ =
        skin::IsNullRect(ToSkRect(e->DownThumbRect)) ? activeThumbRect_ : ToSkRect(e->DownThumbRect);
    glyphRect_ = ToSkRect(e->GlyphRect);
    activeGlyphRect_ =
        skin::IsNullRect(ToSkRect(e->ActiveGlyphRect)) ? glyphRect_ : ToSkRect(e->ActiveGlyphRect);
    downGlyphRect_ =
        skin::IsNullRect(ToSkRect(e->DownGlyphRect)) ? activeGlyphRect_ : ToSkRect(e->DownGlyphRect);
    thumbOffset1_ = e->ThumbOffset1;
    thumbOffset2_ = e->ThumbOffset2;
    thumbTransparent_ = e->ThumbTransparent;
    thumbTransparentColor_ = SkinColorToColor(e->ThumbTransparentColor);
    thumbStretchEffect_ = e->ThumbStretchEffect;
    glyphTransparent_ = e->GlyphTransparent;
    glyphTransparentColor_ = SkinColorToColor(e->GlyphTransparentColor);
}

// Reads the element again first, so the answer is right even before the first paint or after a
// resize.
TskScrollBarLayout TskSkinScrollBar::Layout() {
    FetchSkinParams();
    CalcRects();
    return layout_;
}

void TskSkinScrollBar::CalcRects() {
    TskScrollBarShape shape;
    shape.Vertical = kind_ == sbVertical;
    shape.Width = Width();
    shape.Height = Height();
    // Room for the corner is kept only on a horizontal bar.
    shape.BothMarkerWidth = both_ && !shape.Vertical ? bothMarkerWidth_ : 0;
    // A null element asks for the plain layout.
    shape.Element = Skinned() && hasElement_ ? &element_ : nullptr;
    layout_ = CalcScrollBarLayout(shape, range_);
}

// --- painting -----------------------------------------------------------------

bool TskSkinScrollBar::ThumbLooksPressed() const {
    // A focused bar shows its thumb pressed, as its focus mark.
    return parts_[sbpThumb].Pressed || (canFocused_ && Focused());
}

void TskSkinScrollBar::DrawSkinImage(TBitmap& bitmap) {
    TskSkinCustomControl::DrawSkinImage(bitmap);
    // Comes before the early return, so layout_ is up to date even when no part is drawn.
    CalcRects();
    if (!hasElement_ || !skinPicture_)
        return;
    TCanvas& c = bitmap.Canvas();
    // The element's "up" pictures belong to the increasing part, which the plain look draws with a
    // right or down arrow; "down" goes with the decreasing one.
    DrawSkinButton(c, sbpIncrease, activeUpButtonRect_, downUpButtonRect_);
    DrawSkinButton(c, sbpDecrease, activeDownButtonRect_, downDownButtonRect_);
    if (Enabled())
        DrawSkinThumb(c);
}

void TskSkinScrollBar::DrawSkinButton(TCanvas& c, int part, const skin::TRect& hot, const skin::TRect& down) {
    const TPartState& s = parts_[part];
    // A button held while the pointer is off it also looks calm.
    if (!s.MouseIn)
        return;  // the element's own picture shows the calm button
    const skin::TRect& src = s.Pressed ? down : hot;
    if (skin::IsNullRect(src))
        return;
    DrawPicturePart(c, layout_.Parts[part].Left, layout_.Parts[part].Top, *skinPicture_, src);
}

void TskSkinScrollBar::DrawSkinThumb(TCanvas& c) {
    const bool pressed = ThumbLooksPressed();
    const bool hot = parts_[sbpThumb].MouseIn;
    const skin::TRect& src = pressed ? downThumbRect_ : hot ? activeThumbRect_ : element_.ThumbRect;
    const skin::TRect& glyph = pressed ? downGlyphRect_ : hot ? activeGlyphRect_ : glyphRect_;
    if (skin::IsNullRect(src))
        return;
    const skin::TRect& r = layout_.Parts[sbpThumb];
    const bool vertical = kind_ == sbVertical;
    // Stretched to the page between its fixed ends, or the picture as it is.
    TPixelImage stretched;
    // picture and part change together: part is measured in the skin picture until the stretched
    // copy replaces both.
    const TPixelImage* picture = skinPicture_;
    skin::TRect part = src;
    // Only the length follows the layout; the thickness stays the picture's own. A horizontal
    // thumb picture of 30 by 15 in an 80 long thumb becomes 80 by 15.
    if (range_.PageSize > 0 || element_.ThumbMinPageSize != 0) {
        if (vertical)
            skin::CreateVSkinImage(thumbOffset1_, thumbOffset2_, stretched, *skinPicture_, src,
                                   skin::RectWidth(src), skin::RectHeight(r), thumbStretchEffect_);
        else
            skin::CreateHSkinImage(thumbOffset1_, thumbOffset2_, stretched, *skinPicture_, src,
                                   skin::RectWidth(r), skin::RectHeight(src), thumbStretchEffect_);
        picture = &stretched;
        part = skin::Rect(0, 0, stretched.Width(), stretched.Height());
    }
    if (thumbTransparent_)
        DrawPicturePartKeyed(c, r.Left, r.Top, *picture, part, thumbTransparentColor_);
    else
        DrawPicturePart(c, r.Left, r.Top, *picture, part);
    if (skin::IsNullRect(glyph))
        return;
    // A glyph as long as the thumb or longer is left out. One of 8 on a thumb of 20 is drawn 6
    // pixels in.
    const int along = vertical ? skin::RectHeight(glyph) : skin::RectWidth(glyph);
    if (along >= (vertical ? skin::RectHeight(part) : skin::RectWidth(part)))
        return;
    const int x = r.Left + (skin::RectWidth(part) - skin::RectWidth(glyph)) / 2;
    const int y = r.Top + (skin::RectHeight(part) - skin::RectHeight(glyph)) / 2;
    if (glyphTransparent_)
        DrawPicturePartKeyed(c, x, y, *skinPicture_, glyph, glyphTransparentColor_);
    else
        DrawPicturePart(c, x, y, *skinPicture_, glyph);
}

void TskSkinScrollBar::DrawPlainPart(TCanvas& c, const skin::TRect& r, bool pressedLook, bool hotLook) {
    // Colours in the platform's 0x00BBGGRR form.
    constexpr TColor kFrame = 0x800000, kPressedFill = 0xB59385, kHotFill = 0xD2BDB6;
    // Pressed wins over hot. The fill covers the whole rectangle, so the frame has to follow it.
    c.Brush().SetColor(pressedLook ? kPressedFill : hotLook ? kHotFill : clBtnFace);
    c.FillRect(r);
    c.Brush().SetColor(pressedLook || hotLook ? kFrame : clBtnShadow);
    c.FrameRect(r);
}

void TskSkinScrollBar::DrawDefaultImage(TBitmap& bitmap) {
    CalcRects();
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, Width(), Height()));
    // A disabled bar shows an empty track, in the skinned look too.
    if (Enabled())
        DrawPlainPart(c, layout_.Parts[sbpThumb], ThumbLooksPressed(), parts_[sbpThumb].MouseIn);
    const bool vertical = kind_ == sbVertical;
    for (int part : {sbpIncrease, sbpDecrease}) {
        const TPartState& s = parts_[part];
        // A held button springs back when the pointer slides off, whereas the thumb keeps its
        // pressed look, as a drag may leave it.
        DrawPlainPart(c, layout_.Parts[part], s.Pressed && s.MouseIn, s.MouseIn);
        const int arrow = part == sbpIncrease ? (vertical ? akArrowDown : akArrowRight)
                                              : (vertical ? akArrowUp : akArrowLeft);
        DrawArrowImage(c, layout_.Parts[part], clBlack, arrow);
    }
}

void TskSkinScrollBar::WMEraseBkgnd(TMessage& m) {
    // Tells Windows the background is done, which avoids a flash of plain background before the
    // paint.
    m.Result = 1;
    // Outside a paint message the caller's device context gets the whole bar, since no painting
    // need follow.
    if (!InPaintMessage() && m.WParam)
        PaintToDC(reinterpret_cast<HDC>(m.WParam));
}

void TskSkinScrollBar::CMEnabledChanged(TMessage& m) {
    TskSkinCustomControl::CMEnabledChanged(m);
    // The thumb appears or vanishes with the enabled state.
    Repaint();
}

void TskSkinScrollBar::WMSetFocus(TMessage& m) {
    TskSkinCustomControl::WMSetFocus(m);
    // Focus shows only through ThumbLooksPressed, which ignores it unless canFocused_ is set; the
    // same holds when focus is lost.
    if (canFocused_)
        Repaint();
}

void TskSkinScrollBar::WMKillFocus(TMessage& m) {
    TskSkinCustomControl::WMKillFocus(m);
    if (canFocused_)
        Repaint();
}

}  // namespace corvane
