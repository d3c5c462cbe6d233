/*
 * Draws one top-level menu item and turns mouse input into an open sub-menu or a posted command.
 * MouseDown, and MouseEnter while another item is down, go through SetDown, which repaints the
 * item and opens its menu through the frame. Draw picks the skinned or plain look, and both
 * compose picture and caption off screen before copying them to the bar. A strip animation takes
 * the place of morphing where the skin provides one and allows effects.
 */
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
        AnimateSkinRect = ToSkRect(d->AnimateSkinRect);
        FrameCount = d->FrameCount;
        AnimateInterval = d->AnimateInterval;
        InActiveAnimation = d->InActiveAnimation;
        // DrawSkinned uses ItemDownRect without testing it for empty, so a skin without a pressed
        // part falls back to the hot part, then to the normal one.
        if (ItemDownRect.IsEmpty())
            ItemDownRect = ActiveSkinRect.IsEmpty() ? SkinRect : ActiveSkinRect;
    }
    OldEnabled = Enabled;
}

bool TskSkinMainMenuBarItem::CanAnimate() const {
    const TskSkinData* skin = Parent.SkinData();
    return !AnimateSkinRect.IsEmpty() && FrameCount > 0 && Picture && skin && !skin->Empty() &&
           skin->EnableSkinEffects;
}

// A strip taller than the normal part is read downwards, otherwise across. With 4 frames in a
// strip 60 by 80 and a normal part 20 high, frame 2 spans 20 to 40 from the strip's top. A
// remainder of the division stays unused.
TRect TskSkinMainMenuBarItem::GetAnimateFrameRect(int frame) const {
    const TRect& a = AnimateSkinRect;
    if (FrameCount <= 0)
        return {};
    if (a.Height() > SkinRect.Height()) {
        const int h = a.Height() / FrameCount;
        return TRect(a.Left, a.Top + (frame - 1) * h, a.Right, a.Top + frame * h);
    }
    const int w = a.Width() / FrameCount;
    return TRect(a.Left + (frame - 1) * w, a.Top, a.Left + frame * w, a.Bottom);
}

// With InActiveAnimation the current frame is kept, so the strip can run back from where it
// stands.
void TskSkinMainMenuBarItem::ResetAnimation() {
    if (CanAnimate() && !InActiveAnimation) {
        CurrentFrame = 0;
        Parent.DrawObject(*this);
    }
}

void TskSkinMainMenuBarItem::ReDraw() {
    if (CanAnimate())
        Parent.StartAnimation(AnimateInterval);
    else
        TskMenuBarObject::ReDraw();
}

std::string TskSkinMainMenuBarItem::Caption() const {
    return MenuItem ? MenuItem->Caption() : std::string();
}

bool TskSkinMainMenuBarItem::HasSubItems() const {
    return MenuItem && MenuItem->Count() > 0;
}

// A doubled ampersand is a literal one and is stepped over whole: "R&&D &Tools" gives 'T'. A lone
// ampersand at the end gives 0. The cast matters because toupper is undefined for most negative
// char values.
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

// The skinned width swaps the text area for the measured caption plus 2 spare pixels: a part 60
// wide with a text area of 40 and a caption of 50 gives 60 - 40 + 50 + 2 = 72. The plain look
// returns height 0, so only its width is usable. The font of the passed canvas is changed.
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
    TPixelImage image;
    // The order decides which look wins: pressed, strip frame, morph, hot, normal. CurrentFrame at
    // 0 or above FrameCount matches no frame and falls through to the later cases.
    if (Down) {
        image = ComposeImage(ItemDownRect, true);
    } else if (CanAnimate() && CurrentFrame >= 1 && CurrentFrame <= FrameCount) {
        image = ComposeImage(GetAnimateFrameRect(CurrentFrame), true);
    } else if (EnableMorphing() && MorphUnderWay()) {
        image =
            MorphFaces(ComposeImage(SkinRect, false), ComposeImage(ActiveSkinRect, true), MorphKind, MorphKf);
    } else if (Active && !ActiveSkinRect.IsEmpty()) {
        image = ComposeImage(ActiveSkinRect, true);
    } else {
        image = ComposeImage(SkinRect, false);
    }
    canvas.DrawPixels(ObjectRect, image, TRect(0, 0, image.Width(), image.Height()));
}

TPixelImage TskSkinMainMenuBarItem::ComposeImage(const TRect& state, bool active) {
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    TBitmap image;
    // The test compares rectangles, not flags, so a hot or pressed part equal to SkinRect also
    // shows the bar's background.
    if (Parent.ItemTransparent() && state == SkinRect) {
        // The item at rest shows the bar's own background.
        image.SetSize(w, h);
        Parent.CopyBackground(image.Canvas(), ObjectRect);
    } else {
        TPixelImage composed;
        skin::CreateHSkinImage(ItemLeftOffset, ItemRightOffset, composed, *Picture, state, w, h,
                               active && StretchEffect);
        image.SetImage(ScreenImage(std::move(composed)));
    }
    TCanvas& c = image.Canvas();
    ApplyFont(c.Font());
    TColor color = UnEnabledFontColor;
    if (Down)
        color = DownFontColor;
    else if (active)
        color = ActiveFontColor;
    else if (MenuItem && MenuItem->Enabled())
        color = FontColor;
    c.Font().SetColor(color);
    TRect text = TextRect;
    c.DrawText(Caption(), text, DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
    // ItemSize counts the same 2 pixels into the item's width.
    text.Right += 2;
    DrawCaption(c, text, active, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return image.Image();
}

// An OnDrawItem handler replaces the caption drawing entirely. The clear brush is set before
// either way, so that text does not paint over the picture behind it.
void TskSkinMainMenuBarItem::DrawCaption(TCanvas& c, TRect text, bool selected, unsigned flags) {
    c.Brush().SetStyle(bsClear);
    if (MenuItem && MenuItem->OnDrawItem) {
        MenuItem->OnDrawItem(this, c, text, selected);
        return;
    }
    c.DrawText(Caption(), text, flags);
}

void TskSkinMainMenuBarItem::DrawPlain(TCanvas& canvas) {
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    TBitmap image;
    image.SetSize(w, h);
    TCanvas& c = image.Canvas();
    const TRect all(0, 0, w, h);
    TRect inner = all;
    if (Down || MouseIn) {
        c.Brush().SetColor(kNavy);
        c.FrameRect(all);
        c.Brush().SetColor(Down ? kDownFill : kHotFill);
        inner.Inflate(-1, -1);
        c.FillRect(inner);
    } else {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(all);
    }
    c.Font().Assign(Parent.DefItemFont());
    if (MenuItem && !MenuItem->Enabled())
        c.Font().SetColor(clBtnShadow);
    TRect measure(0, 0, 0, 0);
    c.DrawText(Caption(), measure, DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
    // Centring by hand gives a handler a rectangle of the caption's height too. The hot frame does
    // not move the text: at height 22 with a caption of 13, top is 22 - 13 halved, 4, at rest and
    // 1 + (20 - 13) / 2 = 4 when hot.
    const int top = inner.Top + (inner.Height() - measure.Height()) / 2;
    TRect text(inner.Left, top, inner.Right, top + measure.Height());
    if (Down)
        text.Offset(1, 1);
    DrawCaption(c, text, Down || MouseIn, DT_CENTER | DT_SINGLELINE);
    canvas.Draw(ObjectRect.Left, ObjectRect.Top, image);
}

void TskSkinMainMenuBarItem::MouseEnter() {
    if (TskSkinMainMenuBarItem* down = Parent.DownItem(); down && down != this) {
        // Moving onto another item while a menu is open switches the menu;
        // items are told apart by name, so one of the same name is the same.
        if (down->IDName == IDName)
            return;
        // The open item is released first, so that the two are not down together; SetDown then
        // opens this item's menu.
        down->SetDown(false);
        Active = MouseIn = true;
        if (EnableMorphing())
            MorphKf = 1;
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
    ResetAnimation();
    if (Down && EnableMorphing())
        MorphKf = 0;
    ReDraw();
    Parent.ItemLeft(*this);
}

void TskSkinMainMenuBarItem::MouseDown(int, int, TMouseButton button) {
    TskSkinFrame* frame = Parent.SkinFrame();
    if (button != mbLeft || !Enabled || !frame)
        return;
    if (HasSubItems()) {
        // Pressing the item whose menu is open thus closes that menu instead of reopening it.
        if (Parent.MenuClosedByThisPress(this))
            return;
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

// Releasing changes the item's look but does not itself close the menu.
void TskSkinMainMenuBarItem::SetDown(bool value) {
    if (!value) {
        Down = Active = false;
        if (CanAnimate()) {
            // Back through the frames, or straight to the item at rest.
            if (InActiveAnimation) {
                // One past the last frame, so that a step back lands on the last: with 5 frames it
                // starts at 6, which DrawSkinned does not treat as a frame, then reaches 5.
                CurrentFrame = FrameCount + 1;
                ReDraw();
            } else {
                CurrentFrame = 0;
                Parent.DrawObject(*this);
            }
        } else if (EnableMorphing()) {
            MorphKf = 1;
            ReDraw();
        } else {
            Parent.DrawObject(*this);
        }
        return;
    }
    Down = true;
    MorphKf = 1;
    Parent.DrawObject(*this);
    TskSkinFrame* frame = Parent.SkinFrame();
    // This test must come before PopupSubMenu, which sets the main menu active. OnMainMenuEnter
    // thus fires on entering the menu, not on a switch between items while it stays active.
    if (frame && !frame->MainMenuActive() && frame->OnMainMenuEnter)
        frame->OnMainMenuEnter(&Parent);
    PopupSubMenu();
}

// The menu engine gets the item's rectangle in screen coordinates: an item 60 by 22 at 100, 50
// gives 100, 50, 160, 72. The main menu is marked active before Popup, so the state already holds
// while the menu opens.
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
