/*
 * Handles one row of a pop-up level: its pointer and key state, its fade and frame animation, and
 * its painting, from skin pictures or in a plain look. Entering and clicking change the row's
 * flags and then ask the engine's CheckItem what to do, while Redraw starts the window's animation
 * and repaints the row. MorphNeeded, MorphStep and AnimationStep move MorphFactor and FrameIndex
 * along, and Draw picks the look from those two values and the hot state. The row holds plain
 * pointers to its window, skin description and source menu item, so all three must outlive its use
 * of them.
 */
#include "Skin/Menus/SkinMenuItem.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Menus/PopupFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

namespace {

// The right-pointing triangle of a sub-menu item.
void DrawSubMenuArrow(TCanvas& canvas, int x, int y, TColor color) {
    canvas.Pen().SetColor(color);
    // The four columns span 7, 5, 3 and 1 rows, which narrows the triangle to its tip on the
    // right.
    for (int i = 0; i < 4; ++i) {
        canvas.MoveTo(x + i, y + i);
        canvas.LineTo(x + i, y + 7 - i);
    }
}

// A mark picture centred in `r`, its key colour left out.
void DrawMarkPicture(TCanvas& canvas, const TPixelImage& picture, const TRect& part, const TRect& r) {
    // A picture larger than the target starts at the target's left or top edge instead of before
    // it: with a width of 10 and a part of 16, 5 - 8 = -3 is raised to 0.
    const int x = std::max(r.Left, r.Left + r.Width() / 2 - part.Width() / 2);
    const int y = std::max(r.Top, r.Top + r.Height() / 2 - part.Height() / 2);
    DrawPicturePartTransparent(canvas, x, y, picture, part);
}

// Drops the first and last character, so "-File-" gives "File". The size test keeps size() - 2
// from wrapping around on shorter captions.
std::string HeaderText(const std::string& caption) {
    return caption.size() >= 2 ? caption.substr(1, caption.size() - 2) : std::string();
}

}  // namespace

// Once constructed, a row with a skinObject_ also has a skinPicture_. The skinned drawing
// dereferences the picture relying on this, and the other methods test skinObject_ alone.
TskSkinMenuItem::TskSkinMenuItem(TskSkinPopupWindow* window, const TskDataSkinMenuItem* skinObject,
                                 TMenuItem* sourceItem)
    : window_(window), skinObject_(skinObject), sourceItem_(sourceItem) {
    if (skinObject_)
        skinPicture_ = SkinPicture(window->SkinData(), skinObject_->ActivePictureIndex);
    // A description without a picture draws nothing of its own: plain look.
    if (!skinPicture_)
        skinObject_ = nullptr;
}

bool TskSkinMenuItem::IsSeparator() const {
    return sourceItem_->Caption() == "-";
}

// A header must be disabled as well as dashed at both ends; an enabled "-Text-" is an ordinary
// item, and a lone "-" stays a separator.
bool TskSkinMenuItem::IsHeader() const {
    const std::string& c = sourceItem_->Caption();
    return !c.empty() && c.front() == '-' && c.back() == '-' && !sourceItem_->Enabled() && !IsSeparator();
}

bool TskSkinMenuItem::Selectable() const {
    return sourceItem_->Enabled() && !IsSeparator();
}

bool TskSkinMenuItem::HasChildren() const {
    return sourceItem_->Count() > 0;
}

bool TskSkinMenuItem::Morphing() const {
    return skinObject_ && skinObject_->Morphing && SkinEffectsEnabled(window_->SkinData());
}

// The tests for an empty rectangle and a frame count of zero also protect FrameRect, which divides
// by the count.
bool TskSkinMenuItem::Animated() const {
    return skinObject_ && !skinObject_->AnimateSkinRect.IsEmpty() && skinObject_->FrameCount > 0 &&
           SkinEffectsEnabled(window_->SkinData());
}

bool TskSkinMenuItem::HasImage() const {
    const TCustomImageList* images = window_->Images();
    const int index = sourceItem_->ImageIndex();
    return images && index >= 0 && index < images->Count();
}

void TskSkinMenuItem::ItemEnter(bool byKey) {
    Hot = true;
    FrameIndex = 0;
    // Clears the open mark of the other rows, so that at most one row of this level shows its
    // sub-menu as open.
    for (int i = 0; i < window_->ItemCount(); ++i) {
        TskSkinMenuItem* other = window_->Items(i);
        if (other != this && other->SubMenuOpen) {
            other->SubMenuOpen = false;
            other->Redraw();
        }
    }
    // While AutoSelected is set, entering with the pointer only repaints and does not reach
    // CheckItem; entering by key does.
    if (AutoSelected && !byKey) {
        Redraw();
    } else if (SubMenuOpen) {
        // This row's sub-menu is already showing as level i + 1, so it stays and only what lies
        // deeper is closed. With i = 0 and three levels, 2 < 3 holds and level 1 closes its
        // sub-levels; with two levels there is nothing deeper.
        TskSkinMenu* engine = window_->Engine();
        const int i = engine->IndexOfLevel(window_);
        if (i >= 0 && i + 2 < engine->LevelCount())
            engine->Levels(i + 1)->CloseSubLevels();
    } else {
        Redraw();
        window_->Engine()->CheckItem(window_, this, false, byKey);
    }
}

void TskSkinMenuItem::ItemLeave() {
    Hot = false;
    AutoSelected = false;
    // Starts the way back one past the last frame, so the first step down lands on the last frame.
    // Redraw sets the index to 0 instead when the skin has no animation for leaving.
    if (Animated())
        FrameIndex = skinObject_->FrameCount + 1;
    if (!SubMenuOpen)
        Redraw();
    // Without this, a delayed sub-menu could still open for a row that has been left.
    window_->Engine()->ForgetSubMenuItem(this);
}

// A disabled row, or one whose sub-menu is already open, ignores the click; otherwise CheckItem is
// called with execute set.
void TskSkinMenuItem::ItemClick() {
    AutoSelected = false;
    if (sourceItem_->Enabled() && !SubMenuOpen)
        window_->Engine()->CheckItem(window_, this, true, false);
}

void TskSkinMenuItem::Redraw() {
    if (Animated()) {
        // Frame animation takes precedence over morphing when a skin describes both, and its
        // interval is never shorter than 10.
        window_->StartAnimation(static_cast<std::uint32_t>(std::max(skinObject_->AnimateInterval, 10)));
        if (!skinObject_->InActiveAnimation && !Hot)
            FrameIndex = 0;
    } else if (Morphing()) {
        window_->StartAnimation(20);
    }
    window_->RedrawItem(*this);
}

// More than a query: a row that is no longer shown loses its hot and open state and its fade here,
// so it starts afresh when shown again. For a shown row the answer stays true until the factor
// reaches 1 when hot, or 0 when not.
bool TskSkinMenuItem::MorphNeeded() {
    if (!Morphing())
        return false;
    if (!Shown && MorphFactor != 0) {
        Hot = SubMenuOpen = false;
        MorphFactor = 0;
    }
    const bool hot = IsHot();
    return Shown && ((hot && MorphFactor < 1) || (!hot && MorphFactor > 0));
}

void TskSkinMenuItem::MorphStep() {
    // A full fade takes about five steps of 0.2. The clamp makes it end at exactly 0 or 1, which
    // the comparisons in MorphNeeded and Draw depend on, whatever rounding the sums leave.
    MorphFactor = std::clamp(MorphFactor + (IsHot() ? 0.2 : -0.2), 0.0, 1.0);
}

bool TskSkinMenuItem::AnimationStep() {
    if (!Animated())
        return false;
    // With three frames a hot row counts 1, 2, 3, 4 and then stops; 4 lies outside the frames, so
    // Draw goes over to the still picture. Leaving counts back down to 0 in the same way.
    if (Hot && FrameIndex <= skinObject_->FrameCount) {
        ++FrameIndex;
        return true;
    }
    if (!Hot && FrameIndex > 0 && skinObject_->InActiveAnimation) {
        --FrameIndex;
        return true;
    }
    return false;
}

// Frames count from 1, so FrameIndex must lie between 1 and FrameCount, as Draw checks before
// asking for a frame. They are stacked downwards when the strip is taller than the normal picture,
// else they lie side by side. A strip 80 high with four frames gives h = 20, and frame 2 covers 20
// to 40 below its top.
TRect TskSkinMenuItem::FrameRect() const {
    const TRect& a = skinObject_->AnimateSkinRect;
    const int n = skinObject_->FrameCount;
    const int k = FrameIndex;
    if (skinObject_->SkinRect.Height() < a.Height()) {
        const int h = a.Height() / n;
        return Rect(a.Left, a.Top + h * (k - 1), a.Right, a.Top + h * k);
    }
    const int w = a.Width() / n;
    return Rect(a.Left + w * (k - 1), a.Top, a.Left + w * k, a.Bottom);
}

void TskSkinMenuItem::Draw(TCanvas& canvas) {
    if (!Shown)
        return;
    const int width = ItemRect.Width();
    const int height = ItemRect.Height();
    if (width <= 0 || height <= 0)
        return;
    // The row is composed off screen with its own origin at 0, 0 and copied to ItemRect in one go,
    // so the drawing methods take only a width and a height.
    TBitmap work(width, height, pf32bit);
    TCanvas& c = work.Canvas();
    c.Font().Assign(canvas.Font());
    if (!skinObject_) {
        DrawPlain(c, width, height);
    } else if (IsSeparator()) {
        DrawSeparatorSkinned(c, width, height);
    } else if (Animated() && FrameIndex >= 1 && FrameIndex <= skinObject_->FrameCount) {
        DrawSkinned(c, width, height, IsHot(), true);
    } else if (Morphing() && (IsHot() || MorphFactor != 0) && MorphFactor < 1) {
        // Both faces are painted in full, the normal one here and the hot one in the work bitmap,
        // and MorphFactor sets their mix. A row that has been left still comes this way while its
        // factor is falling.
        TBitmap normal(width, height, pf32bit);
        normal.Canvas().Font().Assign(canvas.Font());
        DrawSkinned(normal.Canvas(), width, height, false, false);
        DrawSkinned(c, width, height, true, false);
        TPixelImage mixed =
            MorphFaces(normal.Image(), work.Image(), static_cast<int>(skinObject_->MorphKind), MorphFactor);
        work.SetImage(std::move(mixed));
    } else {
        DrawSkinned(c, width, height, IsHot() && (!Morphing() || MorphFactor >= 1), false);
    }
    canvas.Draw(ItemRect.Left, ItemRect.Top, work);
}

void TskSkinMenuItem::DrawSeparatorSkinned(TCanvas& canvas, int width, int height) {
    TPixelImage image;
    skin::CreateHSkinImage(skinObject_->DividerLeftOffset, skinObject_->DividerRightOffset, image,
                           *skinPicture_, skinObject_->DividerRect, width, height,
                           skinObject_->DividerStretchEffect);
    canvas.DrawPixels(Rect(0, 0, width, height), ScreenImage(std::move(image)), Rect(0, 0, width, height));
}

void TskSkinMenuItem::DrawSkinned(TCanvas& canvas, int width, int height, bool hot, bool fromFrame) {
    const TskDataSkinMenuItem& d = *skinObject_;
    TRect source = hot ? d.ActiveSkinRect : d.SkinRect;
    bool stretch = hot ? d.StretchEffect : (d.InActiveStretchEffect || (d.StretchEffect && fromFrame));
    if (fromFrame)
        source = FrameRect();
    const TPixelImage* background = window_->BackgroundImage();
    // Copies the piece of the window's background that lies under this row, so the row seems
    // transparent; without a background the skin picture is used.
    if (!hot && d.InActiveTransparent && background) {
        canvas.DrawPixels(Rect(0, 0, width, height), *background, ItemRect);
    } else {
        TPixelImage image;
        skin::CreateHSkinImage(d.ItemLeftOffset, d.ItemRightOffset, image, *skinPicture_, source, width,
                               height, stretch);
        canvas.DrawPixels(Rect(0, 0, width, height), ScreenImage(std::move(image)),
                          Rect(0, 0, width, height));
    }
    // Room kept before the caption for an image or mark. It is 0 when the skin gives the image its
    // own rectangle, as the text rectangle then needs no extra indent.
    int imageColumn = window_->Images() ? window_->ImageColumnWidth() : 16;
    if (!d.ImageRect.IsEmpty())
        imageColumn = 0;
    TRect tr = d.TextRect;
    // Keeps the skin's right margin at any row width: with a picture 100 wide, text ending at 95
    // and a row of 180, the text ends at 175.
    tr.Right = width + d.TextRect.Right - d.SkinRect.Width();
    TColor color = SkinColorToColor(hot ? d.ActiveFontColor
                                        : (sourceItem_->Enabled() ? d.FontColor : d.UnEnabledFontColor));
    canvas.Font().SetColor(color);
    window_->ApplyItemFont(canvas.Font());
    canvas.Brush().SetStyle(bsClear);
    if (IsHeader()) {
        DrawHeaderSkinned(canvas, width, height);
        return;
    }
    DrawTexts(canvas, tr, imageColumn, 16, true);
    if (HasChildren()) {
        if (d.ArrowImageRect.IsEmpty())
            DrawSubMenuArrow(canvas, tr.Right - 7, tr.Top + tr.Height() / 2 - 4, color);
        else
            DrawMarkPicture(canvas, *skinPicture_, hot ? d.ActiveArrowImageRect : d.ArrowImageRect,
                            Rect(tr.Right - d.ArrowImageRect.Width() - 5, tr.Top, tr.Right, tr.Bottom));
    }
    // Changed only after the texts and the arrow are drawn, so the image colour affects just the
    // image's frame and the glyphs below.
    if (d.UseImageColor)
        color = SkinColorToColor(hot ? d.ActiveImageColor : d.ImageColor);
    const TRect& ir = d.ImageRect;
    // An image takes the place of both command glyph and check mark; DrawImage shows the checked
    // state as a frame around it.
    if (HasImage()) {
        const TCustomImageList* images = window_->Images();
        int x = tr.Left + 2;
        int y = tr.Top + tr.Height() / 2 - images->Height() / 2;
        if (!ir.IsEmpty()) {
            x = ir.Left + ir.Width() / 2 - images->Width() / 2;
            y = ir.Top + ir.Height() / 2 - images->Height() / 2;
        }
        DrawImage(canvas, x, y, color);
        return;
    }
    const TPoint glyph = ir.IsEmpty() ? Point(tr.Left + 2, tr.Top + tr.Height() / 2 - 4)
                                      : Point(ir.Left + ir.Width() / 2 - 4, ir.Top + ir.Height() / 2 - 4);
    // A row with a command glyph is finished here, so it shows no check mark even when checked.
    if (DrawCommandGlyph(canvas, glyph, color) || !sourceItem_->Checked())
        return;
    const TRect checkRect =
        ir.IsEmpty() ? Rect(d.TextRect.Left + 2, d.TextRect.Top, d.TextRect.Left + 16, d.TextRect.Bottom)
                     : ir;
    if (sourceItem_->RadioItem()) {
        if (d.RadioImageRect.IsEmpty())
            DrawRadioImage(canvas, glyph.X, glyph.Y + 1, color);
        else
            DrawMarkPicture(canvas, *skinPicture_, hot ? d.ActiveRadioImageRect : d.RadioImageRect,
                            checkRect);
    } else if (d.CheckImageRect.IsEmpty()) {
        DrawCheckImage(canvas, glyph.X, glyph.Y, color);
    } else {
        DrawMarkPicture(canvas, *skinPicture_, hot ? d.ActiveCheckImageRect : d.CheckImageRect, checkRect);
    }
}

void TskSkinMenuItem::DrawHeaderSkinned(TCanvas& canvas, int width, int height) {
    const TskSkinData* skin = window_->SkinData();
    // Skins without a "menuheader" control use their "label" one; if that is absent too, the
    // negative index is passed on to DrawLabelHeader.
    int index = skin->IndexOfControl("menuheader");
    if (index < 0)
        index = skin->IndexOfControl("label");
    DrawLabelHeader(canvas, skin, index, Rect(0, 0, width, height), HeaderText(sourceItem_->Caption()), true);
}

// Caption and shortcut in the text rectangle; `arrowGap` keeps the arrow's room.
void TskSkinMenuItem::DrawTexts(TCanvas& canvas, const TRect& tr, int imageColumn, int arrowGap,
                                bool oddCorrection) {
    const std::string& caption = sourceItem_->Caption();
    TRect r = Rect(tr.Left + imageColumn, 0, tr.Right - arrowGap, 0);
    // Only measures: the rectangle grows to the caption's size, from which the real position is
    // worked out below.
    canvas.DrawText(caption, r, DT_CALCRECT | DT_SINGLELINE);
    const int h = r.Height();
    // With tr from 2 to 22 and a text height of 13 the top is 10 + 2 - 6 = 6, or 5 when the
    // correction applies to an odd font height.
    const int top =
        tr.Height() / 2 + tr.Top - h / 2 - ((oddCorrection && canvas.Font().Height() % 2) ? 1 : 0);
    r = Rect(tr.Left + imageColumn, top, tr.Left + imageColumn + r.Width() + 2, top + h);
    TRect draw = r;
    canvas.DrawText(caption, draw, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (sourceItem_->ShortCut() == 0)
        return;
    const std::string text = ShortCutToText(sourceItem_->ShortCut());
    const int w = canvas.TextWidth(text);
    // The shortcut ends arrowGap before the right edge whether or not the row has a sub-menu, so
    // shortcuts line up down the level.
    TRect sr = Rect(tr.Right - w - arrowGap, r.Top, tr.Right - arrowGap, r.Bottom);
    canvas.DrawText(text, sr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Matches the item's component name exactly, not its caption. True tells the caller that a glyph
// was drawn and the check mark is to be left out.
bool TskSkinMenuItem::DrawCommandGlyph(TCanvas& canvas, TPoint p, TColor color) const {
    const std::string& name = sourceItem_->Name();
    if (name == "SKF_CLOSE" || name == "TRAY_BSF_CLOSE")
        DrawCloseImage(canvas, p.X, p.Y, color);
    else if (name == "SKF_MINITEM")
        DrawMinimizeImage(canvas, p.X, p.Y, color);
    else if (name == "SKF_MAXITEM")
        DrawMaximizeImage(canvas, p.X, p.Y, color);
    else if (name == "SKF_RESTORE" || name == "TRAY_BSF_RESTORE")
        DrawRestoreImage(canvas, p.X, p.Y, color);
    else if (name == "SKF_ROLLUP")
        DrawRollUpImage(canvas, p.X, p.Y, color);
    else if (name == "SKF_MINTOTRAY")
        DrawTrayImage(canvas, p.X, p.Y, color);
    else
        return false;
    return true;
}

void TskSkinMenuItem::DrawImage(TCanvas& canvas, int x, int y, TColor frameColor) {
    const TCustomImageList* images = window_->Images();
    if (sourceItem_->Checked()) {
        canvas.Brush().SetStyle(bsClear);
        canvas.Pen().SetColor(frameColor);
        // The frame lies one pixel outside the image on each side, and the clear brush leaves the
        // background inside it as it is.
        canvas.Rectangle(x - 1, y - 1, x + images->Width() + 1, y + images->Height() + 1);
    }
    images->Draw(canvas, x, y, sourceItem_->ImageIndex(), sourceItem_->Enabled());
}

void TskSkinMenuItem::DrawPlain(TCanvas& canvas, int width, int height) {
    const int column = window_->Images() ? window_->ImageColumnWidth() : 19;
    const bool hot = IsHot() && !IsSeparator();
    TColor fontColor = clWindowText;
    if (hot) {
        // Filling the whole row and then all but its outermost pixels leaves a border one pixel
        // wide.
        canvas.Brush().SetColor(clNavy);
        canvas.FillRect(Rect(0, 0, width, height));
        canvas.Brush().SetColor(RGB(182, 189, 210));
        canvas.FillRect(Rect(1, 1, width - 1, height - 1));
    } else {
        canvas.Brush().SetColor(clBtnFace);
        canvas.FillRect(Rect(0, 0, column, height));
        canvas.Brush().SetColor(clWindow);
        canvas.FillRect(Rect(column, 0, width, height));
        if (!sourceItem_->Enabled())
            fontColor = clBtnShadow;
    }
    window_->ApplyItemFont(canvas.Font());
    if (IsSeparator()) {
        // The line starts after the image column, leaving the column's strip unbroken.
        DrawFrame3D(canvas, Rect(column, height / 2, width, height / 2 + 1), clBtnShadow, clBtnShadow);
        return;
    }
    const TRect tr = Rect(2, 2, width - 2, height - 2);
    canvas.Brush().SetStyle(bsClear);
    if (IsHeader()) {
        // The header's bar covers the column and background painted above. The brush has to be
        // solid for that fill and clear again before the text is drawn.
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FillRect(Rect(0, 0, width, height));
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetColor(clBtnHighlight);
        TRect r = tr;
        canvas.DrawText(HeaderText(sourceItem_->Caption()), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    canvas.Font().SetColor(fontColor);
    DrawTexts(canvas, tr, column, 19, false);
    if (HasChildren())
        DrawSubMenuArrow(canvas, tr.Right - 7, tr.Top + tr.Height() / 2 - 4, fontColor);
    if (HasImage()) {
        DrawImage(canvas, tr.Left + 2, tr.Top + tr.Height() / 2 - window_->Images()->Height() / 2, fontColor);
        return;
    }
    // From here on the marks follow the skinned order: command glyph first, then radio or check
    // mark, and only for a row without an image.
    const TPoint glyph = Point(tr.Left + 2, tr.Top + tr.Height() / 2 - 4);
    if (DrawCommandGlyph(canvas, glyph, fontColor) || !sourceItem_->Checked())
        return;
    if (sourceItem_->RadioItem())
        DrawRadioImage(canvas, tr.Left + 3, glyph.Y, fontColor);
    else
        DrawCheckImage(canvas, tr.Left + 3, glyph.Y, fontColor);
}

}  // namespace corvane
