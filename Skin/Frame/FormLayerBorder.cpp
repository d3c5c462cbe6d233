/*
 * Frames a form with four layered windows, one along each side, cut from the skin's layer picture.
 * SetSkinData must have accepted a skin before Show, FadeIn or SetAlpha have any effect.
 * SetBorderBounds rebuilds the strips if needed, hands them to the windows at the current opacity
 * and then places the windows; MoveBorder does only the placing. With a full border the top strip
 * also carries the frame's objects, which BuildImages lays out and draws into its pixels, while
 * HitTest and TestActive track the one under the mouse.
 */
#include "Skin/Frame/FormLayerBorder.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerWindow.h"
#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/FrameObjects.h"
#include "Skin/Frame/FrameTimer.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/StripPixels.h"

namespace corvane {

namespace {

// Intervals are in milliseconds. Fifteen steps of 5 ms make a fade of at least 75 ms.
constexpr int kFadeSteps = 15;
constexpr std::uint32_t kFadeInterval = 5;
constexpr std::uint32_t kHoverInterval = 500;

// The picture with the mask's brightness as its alpha; no mask: opaque.
TPixelImage WithAlpha(const TPixelImage* picture, const TPixelImage* mask) {
    if (!picture || picture->Empty())
        return {};
    return WithMaskAlpha(*picture, Rect(0, 0, picture->Width(), picture->Height()), mask);
}

TskSkinStdButtonObject* StdButton(TskActiveSkinObject* o) {
    return dynamic_cast<TskSkinStdButtonObject*>(o);
}

}  // namespace

TskFormLayerBorder::TskFormLayerBorder(TskSkinFrame& frame)
    : TComponent(&frame), frame_(frame), form_(frame.Form()) {
    fadeTimer_ = MakeFrameTimer(kFadeInterval, [this] { FadeTick(); });
    hoverTimer_ = MakeFrameTimer(kHoverInterval, [this] { HoverTick(); });
}

TskFormLayerBorder::~TskFormLayerBorder() = default;

bool TskFormLayerBorder::SetSkinData(TskSkinData* skin) {
    // Everything tied to the old skin is dropped before the checks, so a false return leaves no
    // layered border that Show could bring up.
    skinData_ = skin;
    built_ = false;
    layerFrame_ = nullptr;
    layerSize_ = {};
    hasInActive_ = false;
    zones_ = {};
    if (!skin || skin->Empty() || skin->LayerFrame().PictureIndex == -1)
        return false;
    const TskDataSkinLayerFrame& f = skin->LayerFrame();
    const TPixelImage* picture = skin->ActivePicture(f.PictureIndex);
    if (!picture || picture->Empty())
        return false;
    layerSize_ = {picture->Width(), picture->Height()};
    const TPixelImage* inActive = skin->ActivePicture(f.InActivePictureIndex);
    hasInActive_ = inActive && !inActive->Empty();
    // Points into the skin data and is set only once the picture proves usable. The other methods
    // read null as "no layered border", so SetSkinData has to run again before that skin data goes
    // away.
    layerFrame_ = &f;
    alphaValue_ = f.AlphaBlendValue;
    inActiveAlphaValue_ = f.InActiveAlphaBlendValue;
    zones_ = TskLayerHitZones::From(f);
    // The indices refer to the frame's object list, and may mean other objects under a new skin.
    hotObject_ = oldHotObject_ = pressedObject_ = -1;
    if (f.FullBorder)
        for (const auto& o : frame_.SkinObjects())
            o->PrepareAlphaImages();
    return true;
}

bool TskFormLayerBorder::FullBorder() const {
    return layerFrame_ && layerFrame_->FullBorder;
}

TPixelImage TskFormLayerBorder::Source() const {
    // Needs a layerFrame_; the callers have checked it by way of showing_.
    const TskDataSkinLayerFrame& f = *layerFrame_;
    if (InactiveSource())
        return WithAlpha(skinData_->ActivePicture(f.InActivePictureIndex),
                         skinData_->ActivePicture(f.InActiveMaskPictureIndex));
    return WithAlpha(skinData_->ActivePicture(f.PictureIndex), skinData_->ActivePicture(f.MaskPictureIndex));
}

TRect TskFormLayerBorder::BorderRectFor(const TRect& form) const {
    if (!layerFrame_)
        return {};
    TRect r = form;
    // A rolled-up full frame is only its caption: the border hugs that.
    if (frame_.IsCaptionOnlyState())
        r.Bottom = r.Top + layerFrame_->RollUpFormHeight - layerFrame_->HeightOffset;
    return LayerBorderBounds(*layerFrame_, layerSize_, r);
}

TRect TskFormLayerBorder::BorderBounds() const {
    return BorderRectFor(form_.BoundsRect());
}

// --- showing, building, placing ---------------------------------------------------------------

void TskFormLayerBorder::Show() {
    // Without composition the strips would show black where they are clear.
    if (!layerFrame_ || !IsLayeredWindowsAvailable())
        return;
    // Set before UpdateBorder, which does nothing while the border is not showing. The windows
    // must exist by then too, because placing them dereferences all four.
    showing_ = true;
    CreateWindows();
    UpdateBorder();
}

void TskFormLayerBorder::CreateWindows() {
    // New windows hold no image yet; -1 matches no opacity, so the next ApplyAlpha hands them
    // theirs.
    appliedAlpha_ = -1;
    for (int side = 0; side < 4; ++side)
        windows_[static_cast<std::size_t>(side)] =
            std::make_unique<TskFormLayerWindow>(*this, static_cast<TskFormLayerWindow::TSide>(side));
}

void TskFormLayerBorder::FadeIn() {
    if (!layerFrame_)
        return;
    // The target is the opacity the border had; a fade already running keeps its own.
    if (!fadeTimer_->Enabled())
        fadeTarget_ = alphaValue_;
    // Zero before Show, so the windows first appear fully clear. If Show declines, the opacity is
    // put back below.
    alphaValue_ = 0;
    Show();
    if (showing_)
        fadeTimer_->SetEnabled(true);
    else
        alphaValue_ = fadeTarget_;
}

bool TskFormLayerBorder::Fading() const {
    return fadeTimer_->Enabled();
}

void TskFormLayerBorder::FadeTick() {
    // Hidden in mid-fade: the full opacity is restored, or the next Show would come up half
    // transparent.
    if (!showing_) {
        alphaValue_ = fadeTarget_;
        fadeTimer_->SetEnabled(false);
        return;
    }
    // A target of 255 rises by 17 and arrives in 15 ticks. A target of 100 rises by 6 and takes
    // 17, the last one cut to fit. Below 15 the division gives 0, so the step is held at 1 or the
    // fade would never end.
    alphaValue_ = std::min(fadeTarget_, alphaValue_ + std::max(1, fadeTarget_ / kFadeSteps));
    ApplyAlpha();
    if (alphaValue_ >= fadeTarget_)
        fadeTimer_->SetEnabled(false);
}

void TskFormLayerBorder::Hide() {
    showing_ = false;
    dragging_ = false;
    hoverTimer_->SetEnabled(false);
    // Empty strips rather than null, since HitTest reads through the pointer without asking
    // whether the border is showing.
    strips_ = std::make_shared<TskLayerStrips>();
    built_ = false;
    appliedAlpha_ = -1;
    for (auto& w : windows_)
        w.reset();
}

void TskFormLayerBorder::UpdateBorder() {
    SetBorderBounds(form_.Left(), form_.Top(), form_.Width(), form_.Height());
}

void TskFormLayerBorder::SetBorderBounds(int left, int top, int width, int height) {
    if (!showing_)
        return;
    const TRect b = BorderRectFor(Bounds(left, top, width, height));
    // An unchanged size keeps the strips. Building comes first because ApplyAlpha sends out the
    // new images and Place uses the built size.
    if (!BuiltFor(b.Width(), b.Height()))
        BuildImages(b.Width(), b.Height());
    ApplyAlpha();
    Place(left, top);
}

bool TskFormLayerBorder::BuiltFor(int fw, int fh) const {
    // The full frame's top strip carries the objects, whose states change
    // without the border knowing: it is drawn each time it is asked for.
    return built_ && !FullBorder() && builtWidth_ == fw && builtHeight_ == fh &&
           builtInactive_ == InactiveSource();
}

void TskFormLayerBorder::BuildImages(int fw, int fh) {
    ++builds_;
    builtWidth_ = fw;
    builtHeight_ = fh;
    builtInactive_ = InactiveSource();
    built_ = true;
    // New strips must reach the windows even when the opacity has not changed.
    appliedAlpha_ = -1;
    // New strips, not the old ones changed: the windows keep showing theirs
    // until they are handed these.
    strips_ = std::make_shared<TskLayerStrips>(TskLayerStrips::Build(Source(), *layerFrame_, fw, fh));
    // Layout comes before drawing, as DrawObjects goes by each object's ObjectRect and skips empty
    // ones.
    if (FullBorder() && !strips_->Top.Empty()) {
        LayoutObjects(strips_->Top.Width());
        DrawObjects();
    }
}

void TskFormLayerBorder::MoveBorder(int left, int top) {
    if (showing_)
        Place(left, top);
}

void TskFormLayerBorder::PlaceAtForm() {
    MoveBorder(form_.Left(), form_.Top());
}

void TskFormLayerBorder::Place(int left, int top) {
    // Only the position comes from the form: the size is the one last built.
    const TPoint at = BorderRectFor(Bounds(left, top, form_.Width(), form_.Height())).TopLeft();
    const int th = strips_->Top.Height();
    // Left, top, right, bottom: the same order as the images in ApplyAlpha and the side numbers in
    // CreateWindows. The sides start below the top strip, and right and bottom are measured back
    // from the built size: at X 100, built 400 wide, a right strip of 10 starts at 490.
    const TRect places[] = {
        Bounds(at.X, at.Y + th, strips_->Left.Width(), strips_->Left.Height()),
        Bounds(at.X, at.Y, strips_->Top.Width(), th),
        Bounds(at.X + builtWidth_ - strips_->Right.Width(), at.Y + th, strips_->Right.Width(),
               strips_->Right.Height()),
        Bounds(at.X, at.Y + builtHeight_ - strips_->Bottom.Height(), strips_->Bottom.Width(),
               strips_->Bottom.Height()),
    };
    for (int side = 0; side < 4; ++side) {
        TskFormLayerWindow& w = *windows_[static_cast<std::size_t>(side)];
        const TRect& r = places[side];
        w.SetBounds(r.Left, r.Top, r.Width(), r.Height());
        // An empty strip (a short form has no sides) is hidden, not shown at no size.
        w.SetVisible(!r.IsEmpty());
    }
}

void TskFormLayerBorder::ApplyAlpha() {
    // The windows show these strips at this opacity already.
    if (!showing_ || appliedAlpha_ == CurrentAlpha())
        return;
    appliedAlpha_ = CurrentAlpha();
    ++applies_;
    // The pointers made from these share ownership of the whole set of strips, so a set that
    // BuildImages has replaced lives on until the last window lets go of it.
    const TPixelImage* images[] = {&strips_->Left, &strips_->Top, &strips_->Right, &strips_->Bottom};
    // Each window keeps its strip along with the others: no copy of its pixels.
    for (int side = 0; side < 4; ++side)
        if (!images[side]->Empty())
            windows_[static_cast<std::size_t>(side)]->SetLayeredImage(
                std::shared_ptr<const TPixelImage>(strips_, images[side]),
                static_cast<std::uint8_t>(CurrentAlpha()));
}

void TskFormLayerBorder::SetAlpha(int alpha, bool redraw) {
    if (!layerFrame_)
        return;
    // A fade still running would overwrite the new value at its next tick.
    fadeTimer_->SetEnabled(false);
    // Scaled from the skin's own values, not the current ones, so repeated calls do not add up.
    alphaValue_ = ScaleLayerAlpha(layerFrame_->AlphaBlendValue, alpha);
    inActiveAlphaValue_ = ScaleLayerAlpha(layerFrame_->InActiveAlphaBlendValue, alpha);
    if (redraw)
        ApplyAlpha();
}

void TskFormLayerBorder::SetActive(bool active, bool redraw) {
    active_ = active;
    if (!active) {
        // Done while hotObject_ still names the caption; it is cleared further down.
        if (auto* caption = dynamic_cast<TskSkinCaptionObject*>(ObjectAt(hotObject_)))
            caption->ClearHotQuickButton();
        ResetButtons();
        pressedObject_ = -1;
        // Gives the hot object its mouse-leave, but returns at once if the form already counts as
        // inactive. That is why hotObject_ is cleared afterwards in any case.
        TestActive(-1, -1);
        hotObject_ = -1;
    }
    if (!showing_)
        return;
    // Only these borders change their pixels with the activation; for others a new opacity is
    // enough.
    if (FullBorder() || hasInActive_)
        UpdateBorder();
    if (redraw) {
        ApplyAlpha();
        PlaceAtForm();
    }
}

// --- the frame objects in the top strip (full frame) -----------------------------------------

TskActiveSkinObject* TskFormLayerBorder::ObjectAt(int index) const {
    const auto& objects = frame_.SkinObjects();
    // An index of -1, or one past the end of a list that has shrunk, gives null.
    if (index < 0 || index >= static_cast<int>(objects.size()))
        return nullptr;
    return objects[static_cast<std::size_t>(index)].get();
}

// Lays the objects out in strip coordinates, in three passes: the buttons from the right edge
// inwards, the caption in what they leave, then the system menu button, which may push the
// caption's left edge.
void TskFormLayerBorder::LayoutObjects(int topWidth) {
    const TskDataSkinLayerFrame& f = *layerFrame_;
    // How much wider the strip is than the skin's picture. A picture of 200 on a strip of 500
    // gives 300, by which whatever is anchored at the right moves.
    const int dx = topWidth - layerSize_.cx;
    const int offset = skinData_->FormInfo().ButtonsOffset;
    TRect cap = f.CaptionRect;
    cap.Right += dx;
    int x = cap.Right;
    int top = f.ButtonsTopOffset != 0 ? f.ButtonsTopOffset : cap.Top;
    if (!f.ButtonsRect.IsEmpty()) {
        x = f.ButtonsRect.Right + dx;
        top = f.ButtonsRect.Top;
    }
    const auto& objects = frame_.SkinObjects();
    // The order of this list, not that of the objects, decides the places: close is outermost. A
    // button that is hidden or absent takes no room.
    for (int command : {TskSkinStdButtonObject::cmClose, TskSkinStdButtonObject::cmMaximize,
                        TskSkinStdButtonObject::cmMinimize, TskSkinStdButtonObject::cmRollUp,
                        TskSkinStdButtonObject::cmMinimizeToTray})
        for (const auto& o : objects) {
            TskSkinStdButtonObject* b = StdButton(o.get());
            if (!b || b->Command != command || !b->Visible || !b->SkinRectInAPicture)
                continue;
            const int w = b->SkinRect.Width(), h = b->SkinRect.Height();
            // x is the right edge for the next button. From 480, a button 30 wide with an offset
            // of 2 takes 450 to 480 and leaves 448.
            b->ObjectRect = Rect(x - w, top, x, top + h);
            x -= w + offset;
        }
    TskActiveSkinObject* caption = nullptr;
    for (const auto& o : objects)
        if (dynamic_cast<TskSkinCaptionObject*>(o.get())) {
            caption = o.get();
            caption->ObjectRect = Rect(cap.Left, cap.Top, x - offset, cap.Bottom);
            break;
        }
    for (const auto& o : objects) {
        TskSkinStdButtonObject* b = StdButton(o.get());
        if (!b || b->Command != TskSkinStdButtonObject::cmSysMenu || !b->Visible || !b->SkinRectInAPicture)
            continue;
        const TSize s =
            frame_.ShowIcon ? frame_.GetSmallIconSize() : TSize{b->SkinRect.Width(), b->SkinRect.Height()};
        if (f.SysMenuButtonRect.IsEmpty()) {
            // Centred on the caption unless the skin gives an offset and no icon is shown: a
            // caption at 4, 24 high, puts a 16 pixel icon at 4 + 12 - 8 = 8.
            const int y = frame_.ShowIcon || f.SysButtonTopOffset == 0 ? cap.Top + cap.Height() / 2 - s.cy / 2
                                                                       : f.SysButtonTopOffset;
            b->ObjectRect = Bounds(cap.Left, y, s.cx, s.cy);
            if (caption)
                caption->ObjectRect.Left = cap.Left + s.cx + offset;
        } else {
            // With a rectangle of its own the button is centred in that one's height, and the
            // caption keeps its left edge.
            const TRect& r = f.SysMenuButtonRect;
            b->ObjectRect = Bounds(r.Left, r.Top + r.Height() / 2 - s.cy / 2, s.cx, s.cy);
        }
        break;
    }
}

void TskFormLayerBorder::DrawObjects() {
    for (const auto& o : frame_.SkinObjects()) {
        if (!o->Visible || o->ObjectRect.IsEmpty())
            continue;
        if (o->DrawAlpha(strips_->Top))
            continue;
        // Objects without alpha images draw opaque: what they changed becomes solid,
        // the rest keeps the border's alpha.
        const TPixelImage before = strips_->Top;
        // The strip is moved into a bitmap to get a canvas and moved back after drawing, so
        // strips_->Top must not be read in between.
        TBitmap b;
        b.SetImage(std::move(strips_->Top));
        o->Draw(b.Canvas(), false);
        strips_->Top = std::move(b.Image());
        const TRect r = o->ObjectRect;
        for (int y = std::max(0, r.Top); y < std::min(r.Bottom, strips_->Top.Height()); ++y)
            for (int x = std::max(0, r.Left); x < std::min(r.Right, strips_->Top.Width()); ++x) {
                // Only the colour bits are compared, as ordinary drawing does not keep the top
                // byte. Was 80202020 and now 00FFFFFF becomes FFFFFFFF; now 00202020 goes back to
                // 80202020. A pixel drawn in the colour it already had therefore keeps the
                // border's alpha.
                const std::uint32_t now = strips_->Top.Pixel(x, y), was = before.Pixel(x, y);
                strips_->Top.SetPixel(x, y, (now & 0xFFFFFF) == (was & 0xFFFFFF) ? was : (now | 0xFF000000u));
            }
    }
}

bool TskFormLayerBorder::HotQuickButton() const {
    auto* caption = dynamic_cast<TskSkinCaptionObject*>(ObjectAt(hotObject_));
    return caption && caption->HotQuickButton >= 0;
}

void TskFormLayerBorder::TestActive(int x, int y) {
    const auto& objects = frame_.SkinObjects();
    // While the form is inactive, dragged or being sized, the hot object stays as it is.
    if (objects.empty() || !frame_.GetFormActive() || dragging_ || frame_.InSizeMove() ||
        form_.BorderStyle() == bsNone || (layerFrame_ && !FullBorder()))
        return;
    oldHotObject_ = hotObject_;
    const int found = ObjectIndexAt(objects, {x, y});
    // A pressed object holds the mouse: with object 3 pressed, moving onto 4 makes nothing hot,
    // and moving back makes 3 hot again.
    hotObject_ = pressedObject_ != -1 && pressedObject_ != found ? -1 : found;
    // Past this point the hot object has changed, so enter and leave fire once per change. Leave
    // comes first, so the old hint is hidden before the new one is scheduled.
    if (hotObject_ == oldHotObject_)
        return;
    IskFrameHint* hint = frame_.ShowObjectHint ? frame_.SkinHint() : nullptr;
    TskActiveSkinObject* old = ObjectAt(oldHotObject_);
    if (old && old->Enabled && old->Visible) {
        old->MouseLeave();
        if (hint && !old->Hint.empty())
            hint->HideHint();
    }
    TskActiveSkinObject* hot = ObjectAt(hotObject_);
    if (hot && hot->Enabled && hot->Visible) {
        hot->MouseEnter();
        if (hint && frame_.GetFormActive() && !hot->Hint.empty())
            hint->ShowDelayedHint(hot->Hint);
    }
}

void TskFormLayerBorder::ResetButtons() {
    // Clears the flags without redrawing; that is left to the caller.
    for (const auto& o : frame_.SkinObjects())
        if (TskSkinStdButtonObject* b = StdButton(o.get())) {
            b->Down = false;
            b->MouseIn = false;
        }
}

void TskFormLayerBorder::StartHoverTimer() {
    if (FullBorder())
        hoverTimer_->SetEnabled(true);
}

void TskFormLayerBorder::StopHoverTimer() {
    hoverTimer_->SetEnabled(false);
}

void TskFormLayerBorder::HoverTick() {
    // The pointer left the top strip without its leave arriving (a menu took it).
    TskFormLayerWindow* top = Window(TskFormLayerWindow::sdTop);
    if (!FullBorder() || !top || WindowFromPoint(GetCursorPos()) != top->Handle()) {
        // Stops polling and tests a point outside the strip, so that the hot object gets its
        // leave.
        hoverTimer_->SetEnabled(false);
        pressedObject_ = -1;
        TestActive(-1, -1);
    }
}

bool TskFormLayerBorder::CanResize() const {
    return frame_.IsSizeable() && !frame_.RolledUp() && !frame_.FrameMaximized() &&
           form_.WindowState() == wsNormal;
}

int TskFormLayerBorder::HitTest(const TskFormLayerWindow& window, TPoint cursor, int x, int y) {
    // Testing the top strip also updates the hover state, so hotObject_ below belongs to this very
    // point.
    if (FullBorder() && window.Side == TskFormLayerWindow::sdTop)
        TestActive(x, y);
    else if (!FullBorder())
        hotObject_ = -1;
    // Asked before CanResize, so the buttons and caption still answer on a maximized or rolled-up
    // form.
    if (FullBorder() && window.Side == TskFormLayerWindow::sdTop && hotObject_ >= 0)
        return dynamic_cast<TskSkinCaptionObject*>(ObjectAt(hotObject_)) ? lhCaption : lhObject;
    if (!CanResize())
        return lhNone;
    TRect caption;
    if (layerFrame_) {
        caption = layerFrame_->CaptionRect;
        // Widened like the strip itself, as in LayoutObjects. The top edge starts HitTestSize
        // below the border's edge, which keeps the band above out of the caption, and the window's
        // origin then turns it into screen coordinates.
        caption.Right += strips_->Top.Width() - layerSize_.cx;
        caption.Top = layerFrame_->BorderRect.Top + layerFrame_->HitTestSize;
        caption.Offset(window.Left(), window.Top());
    }
    return LayerHitTest(window.Side, cursor, window.BoundsRect(), form_.BoundsRect(), zones_, caption);
}

}  // namespace corvane
