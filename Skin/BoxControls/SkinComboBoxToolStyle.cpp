// The skinned combo box in the look of a tool button: the whole control is
// the button, the chosen item its text and a drop-down arrow (or the skin's
// menu marker) its right end. It looks pressed while the list is open and
// hot while the pointer is over it or it has the focus.
#include "Platform/Gui/Bitmap.h"
#include "Skin/BoxControls/BoxButtonPainting.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

namespace {

// The arrow's strip at the right end.
constexpr int kArrowWidth = 15;
// The text keeps clear of the arrow.
constexpr int kTextRightGap = 17;

const TskDataSkinButtonControl* ToolButtonElement(const TskSkinData* skin, std::string& name) {
    for (const char* candidate : {"resizetoolbutton", "resizebutton"}) {
        const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(
            SkinElementAt(skin, FindSkinElement(skin, candidate)));
        if (e) {
            name = candidate;
            return e;
        }
    }
    return nullptr;
}

// The marker for the state, drawn keyed and centred in `area`.
void DrawMenuMarker(TCanvas& c, const TRect& area, const TskDataSkinButtonControl& e,
                    const TPixelImage& picture, bool down, bool active) {
    const TskButtonElement b = ReadButtonElement(e);
    const skin::TRect src = down ? b.MenuMarkerDownRect : active ? b.MenuMarkerActiveRect : b.MenuMarkerRect;
    const int w = skin::RectWidth(src), h = skin::RectHeight(src);
    DrawPicturePartKeyed(c, area.Left + (area.Width() - w) / 2, area.Top + (area.Height() - h) / 2, picture,
                         src, SkinColorToColor(e.MenuMarkerTransparentColor));
}

}  // namespace

void TskSkinCustomComboBox::SetToolButtonStyle(bool value) {
    if (toolButtonStyle_ == value)
        return;
    toolButtonStyle_ = value;
    if (value) {
        SetStyle(skcbFixedStyle);
        SetUseSkinSize(false);
    }
    CalcRects();
    Invalidate();
}

// Where the item's text goes and where the arrow: both shifted by two
// pixels while the list is open, as a pressed button's face is.
TRect TskSkinCustomComboBox::ToolTextRect() const {
    const int shift = droppedDown_ ? 2 : 0;
    return skin::OffsetRect(Rect(2, 2, Width() - kTextRightGap, Height() - 2), shift, shift);
}

TRect TskSkinCustomComboBox::ToolArrowRect() const {
    const int shift = droppedDown_ ? 2 : 0;
    return skin::OffsetRect(Rect(Width() - kArrowWidth, 0, Width(), Height()), shift, shift);
}

void TskSkinCustomComboBox::DrawToolItem(TCanvas& c) {
    const int index = ShownIndex();
    if (index < 0 || index >= Items().Count())
        return;
    c.Brush().SetStyle(bsClear);
    DrawItemContent(c, index, ToolTextRect(), Focused() ? odFocused : 0, Width(), Height());
}

void TskSkinCustomComboBox::DrawDefaultToolStyle(TCanvas& c) {
    const bool hot = mouseIn_ || Focused();
    c.Brush().SetStyle(bsSolid);
    DrawPlainBoxButton(c, Rect(0, 0, Width(), Height()), droppedDown_ || hot, droppedDown_);
    c.Font().Assign(DefaultFont());
    DrawToolItem(c);
    DrawDropDownArrow(c, ToolArrowRect(), c.Font().Color());
}

// Without a tool button element in the skin nothing is drawn.
void TskSkinCustomComboBox::DrawSkinToolStyle(TBitmap& bitmap) {
    const TskSkinData* skin = SkinData();
    std::string name;
    const TskDataSkinButtonControl* e = ToolButtonElement(skin, name);
    const TPixelImage* picture = e ? skin->ActivePicture(e->PictureIndex) : nullptr;
    const bool hot = mouseIn_ || Focused();
    TPixelImage face;
    TColor stateColor = clBlack;
    if (!picture || !ComposeButtonState(skin, name, droppedDown_, hot, Width(), Height(), face, stateColor))
        return;
    TCanvas& c = bitmap.Canvas();
    const TRect all = Rect(0, 0, Width(), Height());
    face = ScreenImage(std::move(face));
    c.DrawPixels(all, face, Rect(0, 0, face.Width(), face.Height()));
    const TskButtonElement b = ReadButtonElement(*e);
    const TColor color = droppedDown_ ? b.DownFontColor
                         : hot        ? b.ActiveFontColor
                         : Enabled()  ? b.FontColor
                                      : b.DisabledFontColor;
    if (UseSkinFont())
        ApplyElementFont(c.Font(), b.FontName, b.FontHeight, b.FontStyle, color, skin, DefaultFont());
    else {
        c.Font().Assign(DefaultFont());
        c.Font().SetColor(color);
        c.Font().SetCharset(SkinCharset(skin, DefaultFont()));
    }
    DrawToolItem(c);
    if (!skin::IsNullRect(b.MenuMarkerRect))
        DrawMenuMarker(c, ToolArrowRect(), *e, *picture, droppedDown_, mouseIn_);
    else
        DrawDropDownArrow(c, ToolArrowRect(), droppedDown_ ? b.DownFontColor : c.Font().Color());
}

}  // namespace corvane
