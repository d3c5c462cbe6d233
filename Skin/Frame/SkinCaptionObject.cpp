/*
 * Draws the caption of a skinned frame and handles the mouse on its quick buttons. Draw picks a
 * background for the current state, either from the activation animation, a morph or a still
 * picture, adds the text and puts the buttons on top. Laying out the buttons during a paint stores
 * the rectangles that the mouse handlers test later, so hits follow the last paint. The hot,
 * pressed and menu indexes point into the frame's button list, or are -1, and link moving,
 * pressing, releasing and the closing of a menu.
 */
#include "Skin/Frame/SkinCaptionObject.h"

#include <algorithm>

#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/QuickButtonItem.h"
#include "Skin/Frame/QuickButtonItems.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

namespace {

// Room a quick button takes in the caption beside its image.

// Cuts whole characters off the end until the text and "..." fit.
std::string FitToWidth(const TCanvas& canvas, const std::string& text, int width) {
    if (canvas.TextWidth(text) <= width)
        return text;
    std::vector<std::string> chars = skin::SplitCharacters(text);
    while (!chars.empty()) {
        chars.pop_back();
        std::string s;
        for (auto& c : chars)
            s += c;
        s += "...";
        if (canvas.TextWidth(s) <= width)
            return s;
    }
    // Reached when even the bare dots are too wide, so the result can exceed `width`.
    return "...";
}

}  // namespace

TskSkinCaptionObject::TskSkinCaptionObject(TskSkinFrame& parent, const TskDataSkinObject* d)
    : TskActiveSkinObject(parent, d) {
    auto* c = dynamic_cast<const TskDataSkinCaption*>(d);
    // Any other kind of description leaves the caption's own settings as they were initialised.
    if (!c)
        return;
    FontName = c->FontName;
    FontStyle = c->FontStyle;
    FontHeight = c->FontHeight;
    FontColor = SkinColorToColor(c->FontColor);
    ActiveFontColor = SkinColorToColor(c->ActiveFontColor);
    ShadowColor = SkinColorToColor(c->ShadowColor);
    ActiveShadowColor = SkinColorToColor(c->ActiveShadowColor);
    Shadow = c->Shadow;
    LightColor = SkinColorToColor(c->LightColor);
    ActiveLightColor = SkinColorToColor(c->ActiveLightColor);
    Light = c->Light;
    Alignment = static_cast<int>(c->Alignment);
    TextRect = c->TextRect;
    FrameRect = c->FrameRect;
    ActiveFrameRect = c->ActiveFrameRect;
    FrameLeftOffset = c->FrameLeftOffset;
    FrameRightOffset = c->FrameRightOffset;
    FrameTextRect = c->FrameTextRect;
    StretchEffect = c->StretchEffect;
    FullFrame = c->FullFrame;
    AnimateSkinRect = c->AnimateSkinRect;
    FrameCount = c->FrameCount;
    AnimateInterval = c->AnimateInterval;
    InActiveAnimation = c->InActiveAnimation;
    DividerRect = c->DividerRect;
    InActiveDividerRect = c->InActiveDividerRect;
    DividerTransparent = c->DividerTransparent;
    DividerTransparentColor = SkinColorToColor(c->DividerTransparentColor);
    VistaGlowEffect = c->VistaGlowEffect;
    VistaGlowInActiveEffect = c->VistaGlowInActiveEffect;
    GlowEffect = c->GlowEffect;
    GlowInActiveEffect = c->GlowInActiveEffect;
    GlowSize = c->GlowSize;
    GlowColor = SkinColorToColor(c->GlowColor);
    GlowActiveColor = SkinColorToColor(c->GlowActiveColor);
    GlowOffset = c->GlowOffset;
    ReflectionEffect = c->ReflectionEffect;
    ReflactionColor = SkinColorToColor(c->ReflactionColor);
    ReflactionActiveColor = SkinColorToColor(c->ReflactionActiveColor);
    ReflectionOffset = c->ReflectionOffset;
    QuickButtonAlphaMaskPictureIndex = c->QuickButtonAlphaMaskPictureIndex;
}

bool TskSkinCaptionObject::HasActivationAnimation() const {
    return HasSkin() && SkinData->EnableSkinEffects && !AnimateSkinRect.IsEmpty();
}

// Both a button and an image list are needed, since the list's size sets the size of the buttons.
// Code that dereferences the list relies on this check. Hidden buttons count here, though they
// take no room.
bool TskSkinCaptionObject::HasQuickButtons() const {
    return !Parent.QuickButtons().Empty() && Parent.QuickImageList();
}

int TskSkinCaptionObject::QuickButtonsWidth() const {
    if (!HasQuickButtons())
        return 0;
    // Hidden buttons take no room: only the laid-out ones push the text.
    return Parent.QuickButtons().VisibleCount() * (Parent.QuickImageList()->Width() + kQuickButtonGap);
}

// Frames count from 1, so 0 or a number past FrameCount means that no animation picture is due.
// The test on FrameCount also protects the division in AnimationFrameRect.
bool TskSkinCaptionObject::AnimationFrameShown() const {
    return HasActivationAnimation() && FrameCount > 0 && AnimationFrame >= 1 && AnimationFrame <= FrameCount;
}

TRect TskSkinCaptionObject::AnimationFrameRect() const {
    const int n = AnimationFrame;
    const TRect& a = AnimateSkinRect;
    // A strip taller than the caption's picture holds its frames one below the other; otherwise
    // they lie side by side. With a caption 25 high and a strip 100 high from 0 with 4 frames,
    // each is 25 high and frame 3 spans 50 to 75.
    if (SkinRect.Height() < a.Height()) {
        const int h = a.Height() / FrameCount;
        return {a.Left, a.Top + h * (n - 1), a.Right, a.Top + h * n};
    }
    const int w = a.Width() / FrameCount;
    return {a.Left + w * (n - 1), a.Top, a.Left + w * n, a.Bottom};
}

std::string TskSkinCaptionObject::CaptionText() const {
    return Parent.FrameCaption();
}

// Turns the skin's text area into one for the caption's present width, moved to `origin`. An empty
// result means that the skin gives no place for text, and DrawCaptionText then draws nothing.
TRect TskSkinCaptionObject::CaptionTextRect(TPoint origin) const {
    if (TextRect.IsEmpty())
        return {};
    TRect r = TextRect;
    r.Left += QuickButtonsWidth();
    // Keeps the distance to the right edge. In a skin caption 200 wide with the text ending at
    // 190, a caption 500 wide gets 500 + 190 - 200 = 490, still 10 from the edge.
    r.Right = ObjectRect.Width() + TextRect.Right - SkinRect.Width();
    if (!FrameRect.IsEmpty()) {
        // Takes the borders of the text frame off the area, so that the frame fits around the
        // longest text allowed. A frame 40 wide whose text part ends at 35 costs 5 on the right.
        r.Left += FrameTextRect.Left;
        r.Top += FrameTextRect.Top;
        r.Right += FrameTextRect.Right - FrameRect.Width();
    }
    r.Offset(origin.X, origin.Y);
    return r;
}

// Draws the frame behind the caption text. It either spans the caption, less the skin's button
// offset at both ends, or wraps the text closely.
void TskSkinCaptionObject::DrawTextFrame(TCanvas& canvas, TPoint origin, TPoint textAt, int textWidth,
                                         bool activeLook) {
    if (FrameRect.IsEmpty() || !ActivePicture)
        return;
    const TRect src = activeLook && !ActiveFrameRect.IsEmpty() ? ActiveFrameRect : FrameRect;
    int x = 0, w = 0;
    if (FullFrame) {
        const int b = SkinData->FormInfo().ButtonsOffset;
        w = ObjectRect.Width() - 2 * b;
        x = origin.X + b;
    } else {
        // The text part of the frame grows to the text's width while the borders keep theirs: a
        // frame 40 wide with a text part of 30 becomes 110 wide for a text of 100.
        w = FrameRect.Width() + textWidth - FrameTextRect.Width();
        x = textAt.X - FrameTextRect.Left;
    }
    // A narrow caption can leave no width between the two offsets.
    if (w <= 0)
        return;
    TPixelImage image;
    skin::CreateHSkinImage(FrameLeftOffset, FrameRightOffset, image, *ActivePicture, src, w, src.Height(),
                           false);
    canvas.DrawPixels(
        Rect(x, textAt.Y - FrameTextRect.Top, x + w, textAt.Y - FrameTextRect.Top + src.Height()), image,
        Rect(0, 0, image.Width(), image.Height()));
}

void TskSkinCaptionObject::DrawCaptionText(TCanvas& canvas, TPoint origin, bool activeLook) {
    const TRect tr = CaptionTextRect(origin);
    std::string text = CaptionText();
    if (text.empty() || tr.IsEmpty())
        return;
    ApplyElementFont(canvas.Font(), FontName, FontHeight, FontStyle, activeLook ? ActiveFontColor : FontColor,
                     SkinData, Parent.DefCaptionFont());
    // Shortening has to come before measuring, because both the position and the text frame use
    // the width of the text really drawn.
    text = FitToWidth(canvas, text, tr.Width());
    const int tw = canvas.TextWidth(text);
    const TPoint at = TextPosition(tr, tw, canvas.TextHeight(text));
    const int x = at.X, y = at.Y;
    // The frame goes down first, then light, shadow and main text, each over the one before.
    DrawTextFrame(canvas, origin, {x, y}, tw, activeLook);
    // A clear brush keeps the text output from filling its background over the frame and the
    // caption picture.
    canvas.Brush().SetStyle(bsClear);
    // The light copy lies one pixel up and left, the shadow one pixel down and right, so they show
    // only at the edges of the main text.
    if (Light) {
        canvas.Font().SetColor(activeLook ? ActiveLightColor : LightColor);
        canvas.TextOut(x - 1, y - 1, text);
    }
    if (Shadow) {
        canvas.Font().SetColor(activeLook ? ActiveShadowColor : ShadowColor);
        canvas.TextOut(x + 1, y + 1, text);
    }
    canvas.Font().SetColor(activeLook ? ActiveFontColor : FontColor);
    const TskCaptionTextLayer layer = MainTextLayer(activeLook, false);
    // A canvas that cannot be read back (a window's) shows the plain text.
    if (layer.Effect == TskCaptionEffect::None || !DrawCaptionTextLayer(canvas, x, y, text, layer))
        canvas.TextOut(x, y, text);
}

// Centres the text vertically, one pixel higher for an odd font height: in an area 30 high from 0,
// a text 15 high starts at 15 - 7 = 8, or at 7 when FontHeight is odd.
TPoint TskSkinCaptionObject::TextPosition(const TRect& tr, int tw, int th) const {
    int y = tr.Top + tr.Height() / 2 - th / 2;
    if (FontHeight % 2 != 0)
        --y;
    int x = tr.Left + tr.Width() / 2 - tw / 2;
    // Alignment 0 is left and 1 is right; other values centre. Once the list holds a button, even
    // a hidden one, the text is centred whatever the alignment.
    if (Parent.QuickButtons().Empty() && Alignment == 0)
        x = tr.Left;
    else if (Parent.QuickButtons().Empty() && Alignment == 1)
        x = tr.Right - tw;
    return {x, y};
}

// Chooses at most one effect for the main text: reflection first, then the Vista glow, then the
// plain glow. On the window's own frame a glow for an inactive form needs its separate flag, while
// the layered strip shows it in either state.
TskCaptionTextLayer TskSkinCaptionObject::MainTextLayer(bool activeLook, bool layered) const {
    TskCaptionTextLayer layer;
    layer.GlowSize = GlowSize;
    layer.GlowOffset = GlowOffset;
    layer.ReflectionOffset = ReflectionOffset;
    if (ReflectionEffect) {
        layer.Effect = TskCaptionEffect::Reflection;
        layer.EffectColor = activeLook ? ReflactionActiveColor : ReflactionColor;
    } else if (VistaGlowEffect && (layered || Active || VistaGlowInActiveEffect)) {
        layer.Effect = TskCaptionEffect::VistaGlow;
        layer.EffectColor = activeLook ? GlowActiveColor : GlowColor;
    } else if (GlowEffect && (layered || Active || GlowInActiveEffect)) {
        layer.Effect = TskCaptionEffect::Glow;
        layer.EffectColor = activeLook ? GlowActiveColor : GlowColor;
    }
    return layer;
}

// Builds the whole caption off screen, picture and text, at its present size. Draw can then put it
// out in one go or mix two of them in a morph.
TPixelImage TskSkinCaptionObject::Background(const TPixelImage* picture, const TRect& src, bool activeLook) {
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    TBitmap b(w, h, pf24bit);
    if (picture && !src.IsEmpty()) {
        const TskFormInfo& info = SkinData->FormInfo();
        // The parts of the caption picture beyond the skin's top corner points are its end pieces.
        // A picture starting at 5 with the left point at 30 has a left end of 25. The clamp to 0
        // covers a caption that lies wholly between the points.
        const int lOffset = std::max(0, info.LeftTopPoint.X - SkinRect.Left);
        const int rOffset = std::max(0, SkinRect.Right - info.RightTopPoint.X);
        if (lOffset > 0 || rOffset > 0) {
            TPixelImage image;
            skin::CreateHSkinImage(lOffset, rOffset, image, *picture, src, w, h, StretchEffect);
            b.Canvas().DrawPixels(Rect(0, 0, w, h), image, Rect(0, 0, image.Width(), image.Height()));
        } else {
            b.Canvas().DrawPixels(Rect(0, 0, w, h), *picture, src);
        }
    }
    // When the program paints the caption itself, the skin's text is left out here, and the
    // handler runs later in PutBackground.
    if (!Parent.OnCaptionPaint)
        DrawCaptionText(b.Canvas(), {0, 0}, activeLook);
    return b.Image();
}

void TskSkinCaptionObject::PutBackground(TCanvas& canvas, const TPixelImage& image) {
    canvas.DrawPixels(ObjectRect, image, Rect(0, 0, image.Width(), image.Height()));
    // The program's caption drawing goes over the background, never under it.
    if (Parent.OnCaptionPaint)
        Parent.OnCaptionPaint(canvas, ObjectRect, Active);
}

// The first state that applies wins: a running activation animation, then a morph, then the still
// looks. The quick buttons come last in each case, as every background would cover them.
void TskSkinCaptionObject::Draw(TCanvas& canvas, bool /*update*/) {
    if (!HasSkin() || ObjectRect.IsEmpty())
        return;
    if (AnimationFrameShown()) {
        // The text keeps the look being left until the animation ends.
        PutBackground(canvas, Background(ActivePicture, AnimationFrameRect(), !Active));
    } else if (CanMorph() && MorphUnderWay()) {
        // Both faces include their text, so the colours of the text fade together with the
        // background.
        const TPixelImage a = Background(Picture, SkinRect, false);
        const TPixelImage b = Background(ActivePicture, ActiveSkinRect, true);
        PutBackground(canvas, MorphFaces(a, b, MorphKind, MorphKf));
    } else if (ActiveSkinRect.IsEmpty() || (!Active && !StretchEffect)) {
        // The frame image already shows the caption: only the text.
        if (Parent.OnCaptionPaint)
            Parent.OnCaptionPaint(canvas, ObjectRect, Active);
        else
            DrawCaptionText(canvas, {ObjectRect.Left, ObjectRect.Top}, Active);
    } else if (Active) {
        PutBackground(canvas, Background(ActivePicture, ActiveSkinRect, true));
    } else {
        PutBackground(canvas, Background(Picture, SkinRect, false));
    }
    DrawQuickButtons(canvas);
}

// Draws the divider and returns the x at which the first button starts. A divider 4 wide in a
// caption starting at 0 is drawn at 3 and the buttons start at 10, which leaves 3 pixels on either
// side; without a divider they start at the caption's edge.
int TskSkinCaptionObject::DrawDivider(TCanvas& canvas) {
    const TRect src = Active || InActiveDividerRect.IsEmpty() ? DividerRect : InActiveDividerRect;
    if (src.IsEmpty() || !Parent.QuickButtonsShowDivider || !ActivePicture)
        return ObjectRect.Left;
    const int x = ObjectRect.Left + 3;
    const int y = ObjectRect.Top + ObjectRect.Height() / 2 - src.Height() / 2;
    if (DividerTransparent)
        canvas.DrawPixelsTransparent(x, y, *ActivePicture, src, DividerTransparentColor);
    else
        canvas.DrawPixels(Rect(x, y, x + src.Width(), y + src.Height()), *ActivePicture, src);
    return ObjectRect.Left + src.Width() + 6;
}

void TskSkinCaptionObject::DrawQuickButtons(TCanvas& canvas) {
    if (!HasQuickButtons())
        return;
    LayOutQuickButtons(DrawDivider(canvas), [&](TskQuickButtonItem& item) { DrawQuickButton(canvas, item); });
}

// Places the visible buttons from `x` to the right and hands each to `draw`. Both the window's
// caption and the layered strip use it, so they share one layout and one set of hit rectangles.
void TskSkinCaptionObject::LayOutQuickButtons(int x, const std::function<void(TskQuickButtonItem&)>& draw) {
    const TCustomImageList& images = *Parent.QuickImageList();
    // The 2 pixels are half of the 4 by which a button exceeds its image. In a caption 30 high
    // from 0 with images 16 high, the button spans 5 to 25 and its image 7 to 23.
    const int y = ObjectRect.Top + ObjectRect.Height() / 2 - images.Height() / 2 - 2;
    TskQuickButtonItems& items = Parent.QuickButtons();
    for (int i = 0; i < items.Count(); ++i) {
        TskQuickButtonItem& item = items[i];
        // A hidden item keeps the rectangle of its last layout, so hit tests must check Visible as
        // well.
        if (!item.Visible())
            continue;
        item.ItemRect = Rect(x, y, x + images.Width() + 4, y + images.Height() + 4);
        draw(item);
        x += images.Width() + kQuickButtonGap;
    }
}

void TskSkinCaptionObject::DrawQuickButton(TCanvas& canvas, const TskQuickButtonItem& item) {
    const TRect& r = item.ItemRect;
    if (item.Active) {
        TPixelImage face;
        TColor unused = 0;
        const bool down = item.Down;
        // The second element is tried only if the first cannot be composed. If both fail, the
        // button shows its image without a face.
        if (ComposeButtonState(SkinData, "officequickbutton", down, true, r.Width(), r.Height(), face,
                               unused) ||
            ComposeButtonState(SkinData, "resizetoolbutton", down, true, r.Width(), r.Height(), face, unused))
            canvas.DrawPixels(r, face, Rect(0, 0, face.Width(), face.Height()));
    }
    const TCustomImageList& images = *Parent.QuickImageList();
    if (item.ImageIndex() < 0 || item.ImageIndex() >= images.Count())
        return;
    images.Draw(canvas, r.Left + r.Width() / 2 - images.Width() / 2,
                r.Top + r.Height() / 2 - images.Height() / 2, item.ImageIndex(), item.Enabled());
}

// --- quick-button input -------------------------------------------------------------------

void TskSkinCaptionObject::RepaintCaption() {
    Parent.RedrawFrame();
}

// Finds the button under the point, updates the hot looks to match, and shows or hides the hint.
// The first enabled and visible item that contains the point wins; a point outside all of them
// leaves no hot button.
void TskSkinCaptionObject::TestQuickButtons(int x, int y) {
    TskQuickButtonItems& items = Parent.QuickButtons();
    if (items.Empty())
        return;
    OldHotQuickButton = HotQuickButton;
    HotQuickButton = -1;
    for (int i = 0; i < items.Count(); ++i) {
        const TskQuickButtonItem& item = items[i];
        if (item.Enabled() && item.Visible() && item.ItemRect.Contains({x, y})) {
            HotQuickButton = i;
            break;
        }
    }
    bool changed = HotQuickButton != OldHotQuickButton;
    for (int i = 0; i < items.Count(); ++i) {
        // The button whose menu is open keeps its active look wherever the pointer goes, until
        // QuickButtonMenuClosed clears it.
        if (i == MenuQuickButton)
            continue;
        const bool hot = i == HotQuickButton;
        // Comparing the indexes is not enough: MouseLeave sets both to -1 beforehand, and only a
        // flag still set on an item then shows that a repaint is due.
        changed = changed || items[i].Active != hot;
        items[i].Active = hot;
    }
    if (changed)
        RepaintCaption();
    IskFrameHint* hint = Parent.QuickButtonsShowHint ? Parent.SkinHint() : nullptr;
    if (!hint)
        return;
    // A hint starts only on entering a button, so moving about within it does not start the delay
    // again.
    if (HotQuickButton >= 0 && HotQuickButton != OldHotQuickButton && !items[HotQuickButton].Hint.empty())
        hint->ShowDelayedHint(items[HotQuickButton].Hint);
    else if (changed && HotQuickButton < 0)
        hint->HideHint();
}

void TskSkinCaptionObject::MouseEnter() {
    MouseIn = true;
    Parent.DoObjectMouseEnter(IDName);
}

void TskSkinCaptionObject::MouseLeave() {
    MouseIn = false;
    Parent.DoObjectMouseLeave(IDName);
    if (!HasQuickButtons())
        return;
    HotQuickButton = OldHotQuickButton = -1;
    // A point that is meant to hit nothing: the pass clears the active flags, repaints if one was
    // set and hides the hint.
    TestQuickButtons(-1, -1);
}

void TskSkinCaptionObject::MouseMove(int x, int y) {
    Parent.DoObjectMouseMove(IDName, x, y, ObjectRect);
    if (HasQuickButtons())
        TestQuickButtons(x, y);
}

void TskSkinCaptionObject::MouseDown(int x, int y, TMouseButton button) {
    Parent.DoObjectMouseDown(IDName, x, y, ObjectRect, button);
    if (!HasQuickButtons())
        return;
    TskQuickButtonItems& items = Parent.QuickButtons();
    if (button == mbLeft) {
        // Tested again at the press, since the layout or the item states may have changed after
        // the last move.
        TestQuickButtons(x, y);
        if (HotQuickButton >= 0) {
            TskQuickButtonItem* menuItem = nullptr;
            for (int i = 0; i < items.Count(); ++i) {
                TskQuickButtonItem& item = items[i];
                // The other buttons are cleared in the same pass, so a single button is down at a
                // time.
                if (i != HotQuickButton) {
                    item.Down = item.Active = false;
                    continue;
                }
                item.Down = true;
                // A button with a menu is tracked by MenuQuickButton and stays down after the
                // release. A plain one, or one whose menu is already recorded as open, goes to
                // PressedQuickButton until the mouse comes up.
                if (item.PopupMenu && i != MenuQuickButton) {
                    MenuQuickButton = i;
                    PressedQuickButton = -1;
                    menuItem = &item;
                } else {
                    PressedQuickButton = i;
                }
            }
            RepaintCaption();
            // The menu opens only after the loop, when all flags are set and the repaint has been
            // asked for, because a failed opening goes straight to QuickButtonMenuClosed and
            // changes them again.
            if (menuItem)
                OpenQuickButtonMenu(*menuItem);
        }
    }
    if (Parent.QuickButtonsShowHint && Parent.SkinHint())
        Parent.SkinHint()->HideHint();
}

void TskSkinCaptionObject::OpenQuickButtonMenu(TskQuickButtonItem& item) {
    // Without a menu engine nothing opens: the button comes up again at once.
    if (!Parent.PopupObjectMenu(item.PopupMenu, Parent.ObjectScreenRect(item.ItemRect), false))
        QuickButtonMenuClosed();
}

// Raises the button whose menu has closed and lets TestQuickButtons handle it like the others
// again. With no menu recorded, or an index past a shortened list, it does nothing.
void TskSkinCaptionObject::QuickButtonMenuClosed() {
    TskQuickButtonItems& items = Parent.QuickButtons();
    if (MenuQuickButton < 0 || MenuQuickButton >= items.Count())
        return;
    items[MenuQuickButton].Down = items[MenuQuickButton].Active = false;
    MenuQuickButton = -1;
    RepaintCaption();
}

void TskSkinCaptionObject::MouseUp(int x, int y, TMouseButton button) {
    Parent.DoObjectMouseUp(IDName, x, y, ObjectRect, button);
    TskQuickButtonItems& items = Parent.QuickButtons();
    if (HasQuickButtons())
        TestQuickButtons(x, y);
    else
        HotQuickButton = -1;
    // Released away from the buttons: the one that was pressed comes up, and no click follows.
    if (HotQuickButton < 0 && PressedQuickButton >= 0 && PressedQuickButton < items.Count())
        items[PressedQuickButton].Down = items[PressedQuickButton].Active = false;
    PressedQuickButton = -1;
    if (HotQuickButton < 0 || button != mbLeft) {
        // On the frame the system menu of a right click is the frame's own
        // business; on the border's strip the caption opens it.
        TskFormLayerBorder* border = Parent.LayerBorder();
        if (button == mbRight && border && border->Showing() && border->FullBorder()) {
            border->SetPressedObject(-1);
            // The cursor position is read from the system because the menu is placed in screen
            // coordinates, while x and y are not.
            if (!Parent.DisableSystemMenu && HotQuickButton < 0) {
                const TPoint at = GetCursorPos();
                Parent.PopupSystemMenu(at.X, at.Y);
            }
        }
        return;
    }
    // Every button comes up except a hot one whose own menu is open.
    for (int i = 0; i < items.Count(); ++i)
        if (!(i == HotQuickButton && i == MenuQuickButton))
            items[i].Down = false;
    RepaintCaption();
    // The click handler runs last, when the released look is already set and its repaint
    // requested.
    TskQuickButtonItem& hot = items[HotQuickButton];
    if (hot.OnClick)
        hot.OnClick(this);
}

}  // namespace corvane
