/*
 * Turns a skin's tab element into a self-contained TskTabSkin and derives frame measures from it.
 * ReadTabSkin finds the element, converts its rectangles, points and colours and fills in missing
 * state rectangles; the other functions work from that finished copy. The picture is kept as a
 * plain pointer, not copied.
 */
#include "Skin/Tabs/TabSkin.h"

#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {
namespace {

constexpr int kDefaultCloseButtonSize = 14;

// One flat or inverted side is enough: a rectangle 14 wide and 0 high counts as empty.
bool NoArea(const skin::TRect& r) {
    return r.Right - r.Left <= 0 || r.Bottom - r.Top <= 0;
}

skin::TRect Or(const skin::TRect& r, const skin::TRect& fallback) {
    return NoArea(r) ? fallback : r;
}

}  // namespace

// ClientRect is measured from SkinRect's corner, so left and top are taken as they stand, while
// right and bottom are what remains: a 100 wide element with ClientRect.Right at 95 has a right
// border of 5.
TskTabBorders TskTabSkin::Borders() const {
    return {true, ClientRect.Left, ClientRect.Top, (SkinRect.Right - SkinRect.Left) - ClientRect.Right,
            (SkinRect.Bottom - SkinRect.Top) - ClientRect.Bottom};
}

// A 23 high active picture over a 20 high normal one gives 3; without an active rectangle
// ReadTabSkin has put TabRect there, so the result is 0.
int TskTabSkin::ActiveGrowth() const {
    return (ActiveTabRect.Bottom - ActiveTabRect.Top) - (TabRect.Bottom - TabRect.Top);
}

skin::TSkinGeometry TskTabSkin::FrameGeometry(int width, int height) const {
    // With a 100 wide element and a width of 250, dw is 150, and a right corner point at X 90
    // moves to 240.
    const int dw = width - (SkinRect.Right - SkinRect.Left);
    const int dh = height - (SkinRect.Bottom - SkinRect.Top);
    skin::TSkinGeometry g;
    g.LTPt = LeftTopPoint;
    g.RTPt = RightTopPoint;
    g.LBPt = LeftBottomPoint;
    g.RBPt = RightBottomPoint;
    g.ClRect = ClientRect;
    g.NewLTPt = LeftTopPoint;
    g.NewRTPt = {RightTopPoint.X + dw, RightTopPoint.Y};
    g.NewLBPt = {LeftBottomPoint.X, LeftBottomPoint.Y + dh};
    g.NewRBPt = {RightBottomPoint.X + dw, RightBottomPoint.Y + dh};
    g.NewClRect = {ClientRect.Left, ClientRect.Top, ClientRect.Right + dw, ClientRect.Bottom + dh};
    return g;
}

skin::TSkinStretch TskTabSkin::FrameStretch() const {
    skin::TSkinStretch stretch;
    stretch.LeftStretch = LeftStretch;
    stretch.TopStretch = TopStretch;
    stretch.RightStretch = RightStretch;
    stretch.BottomStretch = BottomStretch;
    return stretch;
}

bool ReadTabSkin(const TskSkinData* skin, const std::string& name, TskTabSkin& out) {
    // The cast gives null for a missing element as well as for another type, so one test covers
    // both before `skin` is dereferenced below.
    const auto* e =
        dynamic_cast<const TskDataSkinTabControl*>(SkinElementAt(skin, FindSkinElement(skin, name)));
    if (!e)
        return false;
    TskTabSkin t;
    t.Picture = skin->ActivePicture(e->PictureIndex);
    // Without its picture the element cannot be drawn: the plain look.
    if (!t.Picture)
        return false;
    t.SkinRect = ToSkRect(e->SkinRect);
    t.ClientRect = ToSkRect(e->ClientRect);
    t.TabRect = ToSkRect(e->TabRect);
    // Order matters: focus falls back to the active rectangle, which may itself already be
    // TabRect.
    t.ActiveTabRect = Or(ToSkRect(e->ActiveTabRect), t.TabRect);
    t.FocusTabRect = Or(ToSkRect(e->FocusTabRect), t.ActiveTabRect);
    // No fallback here, so this one can stay empty.
    t.MouseInTabRect = ToSkRect(e->MouseInTabRect);
    t.TabsBGRect = ToSkRect(e->TabsBGRect);
    t.LeftTopPoint = ToSkPoint(e->LeftTopPoint);
    t.RightTopPoint = ToSkPoint(e->RightTopPoint);
    t.LeftBottomPoint = ToSkPoint(e->LeftBottomPoint);
    t.RightBottomPoint = ToSkPoint(e->RightBottomPoint);
    t.TabLeftOffset = e->TabLeftOffset;
    t.TabRightOffset = e->TabRightOffset;
    t.FontName = e->FontName;
    t.FontStyle = e->FontStyle;
    t.FontHeight = e->FontHeight;
    t.FontColor = SkinColorToColor(e->FontColor);
    t.ActiveFontColor = SkinColorToColor(e->ActiveFontColor);
    t.FocusFontColor = SkinColorToColor(e->FocusFontColor);
    t.MouseInFontColor = SkinColorToColor(e->MouseInFontColor);
    t.UpDown = e->UpDown;
    t.BGPictureIndex = e->BGPictureIndex;
    t.TabStretchEffect = e->TabStretchEffect;
    t.ShowFocus = e->ShowFocus;
    t.FocusOffsetX = e->FocusOffsetX;
    t.FocusOffsetY = e->FocusOffsetY;
    t.LeftStretch = e->LeftStretch;
    t.TopStretch = e->TopStretch;
    t.RightStretch = e->RightStretch;
    t.BottomStretch = e->BottomStretch;
    t.StretchEffect = e->StretchEffect;
    t.StretchType = static_cast<int>(e->StretchType);
    t.CloseButtonRect = ToSkRect(e->CloseButtonRect);
    t.CloseButtonActiveRect = Or(ToSkRect(e->CloseButtonActiveRect), t.CloseButtonRect);
    // A missing pressed picture takes the hot one, which may in turn be the normal one.
    t.CloseButtonDownRect = Or(ToSkRect(e->CloseButtonDownRect), t.CloseButtonActiveRect);
    t.ButtonTransparent = e->ButtonTransparent;
    t.ButtonTransparentColor = SkinColorToColor(e->ButtonTransparentColor);
    // Assigned only now, so the early returns leave `out` untouched.
    out = t;
    return true;
}

int TabCloseButtonSize(const TskTabSkin* skin) {
    if (!skin || NoArea(skin->CloseButtonRect))
        return kDefaultCloseButtonSize;
    // Only the width counts; the picture's height plays no part.
    return skin->CloseButtonRect.Right - skin->CloseButtonRect.Left;
}

}  // namespace corvane
