#include "Skin/MenuBar/SkinMainMenuBarItem.h"

#include <cctype>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {
namespace {

// The plain look's colours.
constexpr TColor kHotFill = 0xD2BDB6;   // RGB(182, 189, 210)
constexpr TColor kDownFill = 0xB59385;  // RGB(133, 147, 181)
constexpr TColor kNavy = 0x800000;      // RGB(0, 0, 128)

}  // namespace

TskSkinMainMenuBarItem::TskSkinMainMenuBarItem(TskSkinMainMenuBar& parent,
                                               const TskDataSkinMainMenuBarItem* d, const TskSkinData* skin)
    : TskMenuBarObject(parent, d, skin) {
    if (d) {
        SkinSupport = true;
        FontName = d->FontName;
        FontHeight = d->FontHeight;
        FontStyle = d->FontStyle;
        FontColor = SkinColorToColor(d->FontColor);
        ActiveFontColor = SkinColorToColor(d->ActiveFontColor);
        DownFontColor = SkinColorToColor(d->DownFontColor);
        UnEnabledFontColor = SkinColorToColor(d->UnEnabledFontColor);
        TextRect = ToSkRect(d->TextRect);
        ItemDownRect = ToSkRect(d->DownRect);
        ItemLeftOffset = d->ItemLeftOffset;
        ItemRightOffset = d->ItemRightOffset;
        StretchEffect = d->StretchEffect;
        if (ItemDownRect.IsEmpty())
            ItemDownRect = ActiveSkinRect.IsEmpty() ? SkinRect : ActiveSkinRect;
    }
    OldEnabled = Enabled;
}

std::string TskSkinMainMenuBarItem::Caption() const {
    return MenuItem ? MenuItem->Caption() : std::string();
}

bool TskSkinMainMenuBarItem::HasSubItems() const {
    return MenuItem && MenuItem->Count() > 0;
}

int TskSkinMainMenuBarItem::AcceleratorKey() const {
    const std::string caption = Caption();
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::toupper(static_cast<unsigned char>(caption[i + 1]));
    }
    return 0;
}

void TskSkinMainMenuBarItem::ApplyFont(TFont& font) const {
    const TskSkinData* skin = Parent.SkinData();
    if (SkinSupport && Parent.UseSkinFont)
        ApplyElementFont(font, FontName, FontHeight, static_cast<TskFontStyles>(FontStyle), FontColor, skin,
                         Parent.DefItemFont());
    else
        font.Assign(Parent.DefItemFont());
}

TSize TskSkinMainMenuBarItem::ItemSize(TCanvas& measure) const {
    ApplyFont(measure.Font());
    TRect r(0, 0, 0, 0);
    measure.DrawText(Caption(), r, DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
    if (SkinSupport)
        return {SkinRect.Width() - TextRect.Width() + r.Width() + 2, SkinRect.Height()};
    return {r.Width() + 12, 0};
}

void TskSkinMainMenuBarItem::Draw(TCanvas& canvas) {
    if (ObjectRect.IsEmpty())
        return;
    if (SkinSupport && Picture)
        DrawSkinned(canvas);
    else
        DrawPlain(canvas);
}

void TskSkinMainMenuBarItem::DrawSkinned(TCanvas& canvas) {
    if (SkinRect.IsEmpty() || TextRect.IsEmpty())
        return;
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    TRect state = SkinRect;
    bool active = false;
    if (Down) {
        state = ItemDownRect;
        active = true;
    } else if (Active && !ActiveSkinRect.IsEmpty()) {
        state = ActiveSkinRect;
        active = true;
    }
    TBitmap image;
    TPixelImage composed;
    skin::CreateHSkinImage(ItemLeftOffset, ItemRightOffset, composed, *Picture, state, w, h,
                           active && StretchEffect);
    image.SetImage(ScreenImage(std::move(composed)));
    TCanvas& c = image.Canvas();
    ApplyFont(c.Font());
    TColor color = FontColor;
    if (Down)
        color = DownFontColor;
    else if (active)
        color = ActiveFontColor;
    else if (!MenuItem || !MenuItem->Enabled())
        color = UnEnabledFontColor;
    c.Font().SetColor(color);
    c.Brush().SetStyle(bsClear);
    TRect text = TextRect;
    text.Right = w - (SkinRect.Width() - TextRect.Right);
    c.DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Draw(ObjectRect.Left, ObjectRect.Top, image);
}

void TskSkinMainMenuBarItem::DrawPlain(TCanvas& canvas) {
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    TBitmap image;
    image.SetSize(w, h);
    TCanvas& c = image.Canvas();
    const TRect all(0, 0, w, h);
    if (Down || MouseIn) {
        c.Brush().SetColor(kNavy);
        c.FrameRect(all);
        c.Brush().SetColor(Down ? kDownFill : kHotFill);
        TRect inner = all;
        inner.Inflate(-1, -1);
        c.FillRect(inner);
    } else {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(all);
    }
    c.Font().Assign(Parent.DefItemFont());
    if (MenuItem && !MenuItem->Enabled())
        c.Font().SetColor(clBtnShadow);
    c.Brush().SetStyle(bsClear);
    TRect text = all;
    if (Down)
        text.Offset(1, 1);
    c.DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Draw(ObjectRect.Left, ObjectRect.Top, image);
}

void TskSkinMainMenuBarItem::MouseEnter() {
    if (TskSkinMainMenuBarItem* down = Parent.DownItem(); down && down != this) {
        // Moving onto another item while a menu is open switches the menu;
        // items are told apart by name, so one of the same name is the same.
        if (down->IDName == IDName)
            return;
        down->SetDown(false);
        Active = MouseIn = true;
        SetDown(true);
        return;
    }
    Parent.LeaveOtherItems(this);
    Active = MouseIn = true;
    ReDraw();
    Parent.ItemEntered(*this);
}

void TskSkinMainMenuBarItem::MouseLeave() {
    Active = MouseIn = false;
    ReDraw();
    Parent.ItemLeft(*this);
}

void TskSkinMainMenuBarItem::MouseDown(int, int, TMouseButton button) {
    TskSkinFrame* frame = Parent.SkinFrame();
    if (button != mbLeft || !Enabled || !frame)
        return;
    if (HasSubItems()) {
        Parent.StickyItem = true;
        SetDown(true);
        return;
    }
    if (frame->MainMenuActive())
        frame->SkinMainMenuClose();
    frame->SetMenuActive(false);
    ReDraw();
    // The command runs from the message loop: it may rebuild the bar.
    Parent.PostItemCommand(MenuItem);
}

void TskSkinMainMenuBarItem::SetDown(bool value) {
    if (!value) {
        Down = Active = false;
        ReDraw();
        return;
    }
    Down = true;
    ReDraw();
    TskSkinFrame* frame = Parent.SkinFrame();
    if (frame && !frame->MainMenuActive() && frame->OnMainMenuEnter)
        frame->OnMainMenuEnter(&Parent);
    PopupSubMenu();
}

void TskSkinMainMenuBarItem::PopupSubMenu() {
    TskSkinFrame* frame = Parent.SkinFrame();
    if (!frame || !frame->SkinMenu() || !MenuItem)
        return;
    const TPoint topLeft = Parent.ClientToScreen(ObjectRect.TopLeft());
    const TRect r(topLeft.X, topLeft.Y, topLeft.X + ObjectRect.Width(), topLeft.Y + ObjectRect.Height());
    frame->SkinMenuOpen();
    frame->SetMainMenuActive(true);
    frame->SkinMenu()->Popup(nullptr, Parent.SkinData(), 0, r, MenuItem, Parent.PopupToUp);
}

}  // namespace corvane
