// Painting of the frame and the client background, and the tracking of the
// caption objects under the mouse (TskSkinFrame).
#include <algorithm>

#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Frame3D.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkEffectBmp.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"

#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"

namespace corvane {

namespace {

// A canvas over a device context for the length of one paint.
class TDCCanvas {
public:
    // The DC is borrowed: the canvas draws on it, but the caller still owns it and has to keep it
    // valid for the life of this object.
    explicit TDCCanvas(HDC dc) { canvas_.SetHandle(dc); }
    // The handle is taken off before canvas_ is destroyed, so the canvas is not left holding a DC
    // that belongs to the caller.
    ~TDCCanvas() { canvas_.SetHandle(nullptr); }
    TDCCanvas(const TDCCanvas&) = delete;
    TDCCanvas& operator=(const TDCCanvas&) = delete;
    TCanvas& operator*() { return canvas_; }

private:
    TCanvas canvas_;
};

// The window DC of a form, released at the end of the scope.
class TWindowDC {
public:
    // GetWindowDC covers the whole window, borders and caption included, with (0, 0) at the
    // window's top left corner. It can fail and give null, so callers test Get() before they draw.
    explicit TWindowDC(HWND wnd) : wnd_(wnd), dc_(GetWindowDC(wnd)) {}
    ~TWindowDC() {
        if (dc_)
            ReleaseDC(wnd_, dc_);
    }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND wnd_;
    HDC dc_;
};

// Changes the image of `e` in place. There is no default branch, so a value outside the listed
// ones leaves the image as it was.
void ApplyInActiveEffect(skin::TskEffectBmp& e, TskInActiveEffect effect) {
    switch (effect) {
        case TskInActiveEffect::Brightness:
            e.ChangeBrightness(0.5);
            break;
        case TskInActiveEffect::Darkness:
            e.ChangeDarkness(0.3);
            break;
        case TskInActiveEffect::GrayScale:
            e.GrayScale();
            break;
        case TskInActiveEffect::Noise:
            e.AddNoise(50);
            break;
        case TskInActiveEffect::SplitBlur:
            e.SplitBlur(1);
            break;
        case TskInActiveEffect::Invert:
            e.Invert();
            break;
    }
}

void DrawImage(TCanvas& canvas, int x, int y, const TPixelImage& image) {
    if (!image.Empty())
        canvas.DrawPixels(Bounds(x, y, image.Width(), image.Height()), image,
                          Rect(0, 0, image.Width(), image.Height()));
}

// Runs `draw` on a canvas over `image` (the pixels stay in `image`).
template <class F>
void DrawOnImage(TPixelImage& image, F draw) {
    // An empty image has nothing to draw on, so `draw` is not called at all and must not be relied
    // on for side effects.
    if (image.Empty())
        return;
    TBitmap b;
    // The image is handed over by move and taken back after `draw`. Inside `draw` the caller's
    // `image` must not be touched, because its pixels are in the bitmap then.
    b.SetImage(std::move(image));
    draw(b.Canvas());
    image = std::move(b.Image());
}

}  // namespace

void TskSkinFrame::PaintFrameInto(HDC dc) {
    TDCCanvas canvas(dc);
    if (skinUsed_)
        PaintSkinFrame(*canvas);
    else
        PaintPlainFrame(*canvas);
}

void TskSkinFrame::PaintFrame() {
    TWindowDC dc(form_.Handle());
    if (dc.Get())
        PaintFrameInto(dc.Get());
}

void TskSkinFrame::PaintSkinFrame(TCanvas& canvas) {
    // Without a loaded skin there is no picture to cut the border from, so the DC is left
    // untouched.
    if (!skinData_ || skinData_->Empty())
        return;
    // Zero stands for a size not yet known. The form's size is stored in the member, so later
    // paints go on using it until something else sets it.
    if (frameWidth_ == 0)
        frameWidth_ = form_.Width();
    if (frameHeight_ == 0)
        frameHeight_ = form_.Height();
    if (frameWidth_ < GetMinWidth() || frameHeight_ < GetMinHeight())
        return;
    // Both calls come before the drawing, since geometry_ and the ObjectRect of each object are
    // read below and have to fit the current frame size.
    CalcFrameGeometry();
    LayoutObjects();
    const TskFormInfo& info = skinData_->FormInfo();
    // The inactive picture is used when the form is inactive and the skin has one; otherwise the
    // active picture serves both states.
    const TPixelImage& source = formActive_ || skinData_->InActivePicture().Empty()
                                    ? skinData_->Picture()
                                    : skinData_->InActivePicture();
    // The plain fields describe the border in the skin's picture, the New ones the same points in
    // the frame at its present size. The border images are stretched from the first set to the
    // second.
    skin::TSkinGeometry g;
    g.LTPt = info.LeftTopPoint;
    g.RTPt = info.RightTopPoint;
    g.LBPt = info.LeftBottomPoint;
    g.RBPt = info.RightBottomPoint;
    g.ClRect = info.ClientRect;
    g.NewLTPt = geometry_.NewLTPoint;
    g.NewRTPt = geometry_.NewRTPoint;
    g.NewLBPt = geometry_.NewLBPoint;
    g.NewRBPt = geometry_.NewRBPoint;
    g.NewClRect = geometry_.NewClientRect;
    skin::TSkinStretch stretch;
    // The client area is left out here, as PaintClientBackground paints it separately.
    stretch.DrawClient = false;
    stretch.LeftStretch = info.LeftStretch;
    stretch.TopStretch = info.TopStretch;
    stretch.RightStretch = info.RightStretch;
    stretch.BottomStretch = info.BottomStretch;
    TPixelImage left, top, right, bottom;
    skin::CreateSkinBorderImages(g, left, top, right, bottom, source,
                                 Rect(0, 0, source.Width(), source.Height()), frameWidth_, frameHeight_,
                                 stretch);
    const TRect& client = geometry_.NewClientRect;
    // Objects that end at or above the client's top edge go into the top image. It starts at the
    // frame's own origin, so their rectangles fit without a shift.
    DrawOnImage(top, [&](TCanvas& c) {
        for (auto& o : skinObjects_)
            if (o->Visible && o->ObjectRect.Bottom <= client.Top)
                o->Draw(c, false);
    });
    // The remaining visible objects go into the bottom image, whose rows count from client.Bottom.
    // With client.Bottom at 300, an object at rows 305 to 320 is drawn at rows 5 to 20.
    DrawOnImage(bottom, [&](TCanvas& c) {
        for (auto& o : skinObjects_) {
            if (!o->Visible || o->ObjectRect.Bottom <= client.Top)
                continue;
            // The rectangle is shifted just for this drawing and then put back, because the hit
            // test in UpdateHotObject reads it in frame coordinates.
            const TRect kept = o->ObjectRect;
            o->ObjectRect.Offset(0, -client.Bottom);
            o->Draw(c, false);
            o->ObjectRect = kept;
        }
    });
    // Depends on the skin's setting and the form's state, not on which picture was chosen, so an
    // inactive picture of its own gets the effect as well.
    const bool effect = !formActive_ && info.AutoRenderingInActiveImage;
    // The side strips start below the top one, and the right and bottom strips are placed from the
    // far edges. In a frame 400 wide, a right strip 8 wide is drawn at x 392.
    const struct {
        TPixelImage* image;
        int x, y;
    } parts[] = {{&top, 0, 0},
                 {&left, 0, top.Height()},
                 {&right, frameWidth_ - right.Width(), top.Height()},
                 {&bottom, 0, frameHeight_ - bottom.Height()}};
    for (const auto& p : parts) {
        // The objects are already in the top and bottom images at this point, so the effect covers
        // them together with the border.
        if (effect && !p.image->Empty()) {
            skin::TskEffectBmp e = skin::TskEffectBmp::CreateFromImage(*p.image);
            ApplyInActiveEffect(e, info.InActiveEffect);
            DrawImage(canvas, p.x, p.y, e.Image());
        } else {
            DrawImage(canvas, p.x, p.y, *p.image);
        }
    }
}

void TskSkinFrame::PaintPlainFrame(TCanvas& canvas) {
    // While the skin data is changing nothing is painted, not even the plain frame.
    if (skinData_ && skinData_->Changing())
        return;
    if (frameWidth_ == 0)
        frameWidth_ = form_.Width();
    if (frameHeight_ == 0)
        frameHeight_ = form_.Height();
    // The plain frame needs buttons of its own. They are created at the first paint that finds the
    // object list empty, and before LayoutPlainCaption runs.
    if (skinObjects_.empty() && !skinUsed_)
        CreateDefaultButtons();
    LayoutPlainCaption();
    const int h = GetDefCaptionHeight();
    // Three pixels on each side belong to the edge rings drawn at the end. A frame 400 wide gets a
    // caption bitmap 394 wide, copied to (3, 3).
    const int w = frameWidth_ - 6;
    if (w > 0) {
        TBitmap image(w, h, pf32bit);
        TCanvas& c = image.Canvas();
        c.Brush().SetColor(clBtnFace);
        c.FillRect(Rect(0, 0, w, h));
        const TRect& cap = plainCaptionRect_;
        // Lines of alternating light and shadow fill the caption. With h at 20 they run from row 2
        // (highlight) and row 3 (shadow) down to row 16 (highlight).
        for (int row = 2; row <= h - 4 && h - 4 > 1; ++row) {
            c.Pen().SetColor((row - 2) % 2 == 0 ? clBtnHighlight : clBtnShadow);
            c.MoveTo(cap.Left - 1, row);
            c.LineTo(cap.Right - 6, row);
        }
        c.Font().Assign(formActive_ ? defCaptionFont_ : defInActiveCaptionFont_);
        // A handler replaces the caption text, but not the lines below it or the buttons above it.
        // Its rectangle is in bitmap coordinates, hence the 3 taken from both sides.
        if (OnCaptionPaint) {
            OnCaptionPaint(c, Rect(cap.Left - 3, 0, cap.Right - 3, h), formActive_);
        } else if (const std::string caption = FrameCaption(); !caption.empty()) {
            const int avail = cap.Right - cap.Left + 3;
            std::string text = caption;
            // Shortens the text to the free width first, so that the measuring below works on what
            // will really be drawn.
            skin::CorrectTextByWidth(TskCanvasTextRenderer(c.Font()), text, avail);
            // DT_CALCRECT draws nothing; it sets `measure` to the size of the text, from which the
            // centred position is worked out.
            TRect measure = Rect(0, 0, avail, h);
            corvane::DrawText(c, text, measure, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            // Centres the text with a little extra width. With cap.Left 23, avail 300 and a text
            // 95 wide, x is 20 + 150 - 50 = 120.
            const int x = cap.Left - 3 + avail / 2 - (measure.Width() + 5) / 2;
            const int y = h / 2 - measure.Height() / 2;
            TRect r = Bounds(x, y, measure.Width(), measure.Height());
            // A patch two pixels larger than the text on every side is cleared first, so the
            // caption lines stop short of the letters.
            TRect back = r;
            back.Inflate(2, 2);
            c.Brush().SetColor(clBtnFace);
            c.FillRect(back);
            c.Brush().SetStyle(bsClear);
            corvane::DrawText(c, text, r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        for (auto& o : skinObjects_) {
            if (!o->Visible)
                continue;
            const TRect kept = o->ObjectRect;
            // ObjectRect is in frame coordinates while the bitmap begins at (3, 3), so the object
            // is moved by -3 for the drawing and restored for later hit tests.
            o->ObjectRect.Offset(-3, -3);
            o->Draw(c, true);
            o->ObjectRect = kept;
        }
        // The caption reaches the window in one copy after everything is composed, so the
        // half-drawn stages are not seen.
        canvas.DrawPixels(Bounds(3, 3, w, h), image.Image(), Rect(0, 0, w, h));
    }
    // Three rings of one pixel each, from the outside in, fill the margin left around the caption
    // bitmap. They are drawn even when the frame is too narrow for a caption.
    TRect ring = Rect(0, 0, frameWidth_, frameHeight_);
    Frame3D(canvas, ring, cl3DLight, cl3DDkShadow, 1);
    Frame3D(canvas, ring, clBtnHighlight, clBtnShadow, 1);
    Frame3D(canvas, ring, clBtnFace, clBtnFace, 1);
}

void TskSkinFrame::PaintClientBackground(TCanvas& canvas) {
    PaintBackground(canvas, form_.ClientWidth(), form_.ClientHeight(), clBtnFace, nullptr);
}

void TskSkinFrame::DrawFormIcon(TCanvas& canvas, int x, int y) {
    const TSize s = GetSmallIconSize();
    const TPixelImage& icon = form_.ShownIcon();
    if (icon.Empty()) {
        // Neither the form nor the program has an icon: the system's blank mark.
        canvas.Brush().SetColor(clBtnShadow);
        // The mark keeps two pixels clear on each side: for a 16 by 16 icon it is a 12 by 12
        // square at (x + 2, y + 2).
        canvas.FillRect(Bounds(x + 2, y + 2, s.cx - 4, s.cy - 4));
        return;
    }
    // Scaled to the small icon size, blended by its alpha as icons are.
    canvas.DrawPixels(Bounds(x, y, s.cx, s.cy), icon, Rect(0, 0, icon.Width(), icon.Height()),
                      icon.BitsPerPixel() == 32 ? TCanvas::TPixelBlend::Alpha : TCanvas::TPixelBlend::Opaque);
}

// --- activity, objects and timers ----------------------------------------------------------

void TskSkinFrame::SetCaptionActive(bool animate) {
    // Looks for the first caption object whose state differs from the form's, updates it and stops
    // there.
    for (auto& o : skinObjects_) {
        auto* caption = dynamic_cast<TskSkinCaptionObject*>(o.get());
        if (!caption || caption->Active == formActive_)
            continue;
        caption->Active = formActive_;
        if (animate) {
            if (caption->HasActivationAnimation()) {
                caption->AnimationTime = 25;
                // Activation counts up from frame 1. Deactivation counts down from the last frame
                // if the skin animates it; otherwise it starts at 0, where AnimationTick finds
                // nothing left to do.
                caption->AnimationFrame = formActive_                  ? 1
                                          : caption->InActiveAnimation ? caption->FrameCount
                                                                       : 0;
                animationTimer_->SetEnabled(true);
            }
            RedrawFrame();
            if (caption->CanMorph())
                fadeTimer_->SetEnabled(true);
        } else if (caption->CanMorph()) {
            // Without animation the morph is set straight to its end value, and no timer is
            // started.
            caption->MorphKf = formActive_ ? 1 : 0;
        }
        break;
    }
    // The events are raised even if no caption object had to change, and after the caption has
    // taken its new state.
    if (formActive_ && OnActivate)
        OnActivate(this);
    else if (!formActive_ && OnDeActivate)
        OnDeActivate(this);
}

void TskSkinFrame::DrawSkinObject(TskActiveSkinObject& object) {
    // With the full layered border showing, the object is not drawn through the window DC; the
    // border is updated instead.
    if (LayeredFullBorderShowing()) {
        layerBorder_->UpdateBorder();
        return;
    }
    if (!HasFrame())
        return;
    TWindowDC dc(form_.Handle());
    if (!dc.Get())
        return;
    TDCCanvas canvas(dc.Get());
    object.Draw(*canvas, true);
}

void TskSkinFrame::RedrawFrame() {
    if (LayeredFullBorderShowing()) {
        layerBorder_->UpdateBorder();
        return;
    }
    form_.Perform(WM_NCPAINT, 0, 0);
}

void TskSkinFrame::StartFadeTimer() {
    fadeTimer_->SetEnabled(true);
}

void TskSkinFrame::StartAnimationTimer() {
    animationTimer_->SetEnabled(true);
}

void TskSkinFrame::StopTimers() {
    hoverTimer_->SetEnabled(false);
    fadeTimer_->SetEnabled(false);
    animationTimer_->SetEnabled(false);
    showFadeTimer_->SetEnabled(false);
}

void TskSkinFrame::ResetObjectStates() {
    // No object is hot any more, so none keeps its glow, and the next hover
    // tick enters the one under the cursor afresh.
    glowLayers_->HideAll();
    hotObject_ = oldHotObject_ = -1;
    for (auto& o : skinObjects_)
        o->ResetState();
}

// Finds the object under a point in frame coordinates, makes it hot, and sends the leave and enter
// calls when the hot object changes. Callers pass inFrame as false to clear it.
void TskSkinFrame::UpdateHotObject(int x, int y, bool inFrame) {
    // In these states the call does nothing, so hotObject_ keeps its last value; ResetObjectStates
    // is what clears it regardless.
    if (skinObjects_.empty() || !formActive_ || inSizeMove_ || !HasFrame() || LayeredFullBorderShowing())
        return;
    oldHotObject_ = hotObject_;
    int found = -1;
    for (std::size_t i = 0; i < skinObjects_.size(); ++i) {
        const TskActiveSkinObject& o = *skinObjects_[i];
        // The cheap rectangle test comes first, then the object's own shape in local coordinates:
        // for an object at (10, 5), the point (14, 9) is asked as (4, 4). The first match wins
        // where objects overlap.
        if (o.Enabled && o.Visible && o.ObjectRect.Contains({x, y}) &&
            o.PointInObject(x - o.ObjectRect.Left, y - o.ObjectRect.Top)) {
            found = static_cast<int>(i);
            break;
        }
    }
    hotObject_ = inFrame ? found : -1;
    // While an object is captured no other can become hot. With object 2 captured, moving over
    // object 3 gives -1, and returning to object 2 makes it hot again.
    if (capturedObject_ != -1 && capturedObject_ != hotObject_)
        hotObject_ = -1;
    if (hotObject_ == oldHotObject_)
        return;
    // An index kept from an earlier call may no longer fit, since the object can have been
    // disabled, hidden or removed since then.
    auto usable = [this](int i) {
        return i >= 0 && i < static_cast<int>(skinObjects_.size()) && skinObjects_[std::size_t(i)]->Enabled &&
               skinObjects_[std::size_t(i)]->Visible;
    };
    IskFrameHint* hint = ShowObjectHint ? SkinHint : nullptr;
    if (usable(oldHotObject_)) {
        TskActiveSkinObject& old = *skinObjects_[std::size_t(oldHotObject_)];
        // The old object is left before the new one is entered, so its hint is hidden before the
        // next is asked for.
        old.MouseLeave();
        if (hint && !old.Hint.empty())
            hint->HideHint();
    }
    if (usable(hotObject_)) {
        TskActiveSkinObject& hot = *skinObjects_[std::size_t(hotObject_)];
        // Entering may switch a button's hint to its restore text.
        hot.MouseEnter();
        if (hint && formActive_ && !hot.Hint.empty())
            hint->ShowDelayedHint(hot.Hint);
    }
}

void TskSkinFrame::HoverTick() {
    // The timer only watches for the pointer leaving a hot object; a hit test
    // over an object starts it again. An inactive or hidden form has none.
    if (!formActive_ || !form_.Showing()) {
        hoverTimer_->SetEnabled(false);
        return;
    }
    const TPoint cursor = GetCursorPos();
    // Another window covers the pointer, so the hot object is dropped and the timer has nothing
    // more to watch.
    if (WindowFromPoint(cursor) != form_.Handle()) {
        hoverTimer_->SetEnabled(false);
        UpdateHotObject(-1, -1, false);
        return;
    }
    if (inSizeMove_) {
        hoverTimer_->SetEnabled(false);
        return;
    }
    const TPoint p = ScreenToFrame(cursor);
    const TRect client = skinUsed_ ? geometry_.NewClientRect : form_.ClientRectInWindow();
    // Outside the client area the objects are tested. Inside it none is looked for, and one that
    // is still hot is cleared.
    if (!client.Contains(p))
        UpdateHotObject(p.X, p.Y, true);
    else if (hotObject_ != -1)
        UpdateHotObject(-1, -1, true);
    if (hotObject_ == -1)
        hoverTimer_->SetEnabled(false);
}

// Advances each running morph by one step. The timer goes off at the first tick that finds none
// running, one tick after the last step.
void TskSkinFrame::FadeTick() {
    bool stepped = false;
    for (auto& o : skinObjects_) {
        if (o->CanMorph() && o->IsMorphRunning()) {
            o->MorphStep();
            stepped = true;
        }
    }
    if (!stepped)
        fadeTimer_->SetEnabled(false);
}

void TskSkinFrame::AnimationTick() {
    bool running = false;
    for (auto& o : skinObjects_) {
        if (auto* a = dynamic_cast<TskSkinAnimateObject*>(o.get())) {
            if (a->Animating()) {
                a->AnimationStep();
                running = true;
            }
        } else if (auto* c = dynamic_cast<TskSkinCaptionObject*>(o.get()); c && c->HasActivationAnimation()) {
            // AnimationTime grows by 25 a tick until it reaches AnimateInterval, and the next tick
            // changes the frame and sets it back to 25. With an interval of 100 that is one frame
            // every four ticks.
            if (c->AnimationTime < c->AnimateInterval) {
                c->AnimationTime += 25;
                // An active caption stops one past its last frame: with a FrameCount of 5 the
                // counter ends at 6. An inactive one ends at 0. Both then let the timer stop.
                running = true;
            } else if (c->Active && c->AnimationFrame <= c->FrameCount) {
                ++c->AnimationFrame;
                DrawSkinObject(*c);
                c->AnimationTime = 25;
                running = true;
            } else if (!c->Active && c->AnimationFrame > 0) {
                --c->AnimationFrame;
                DrawSkinObject(*c);
                c->AnimationTime = 25;
                running = true;
            }
        }
    }
    if (!running)
        animationTimer_->SetEnabled(false);
}

// Works on hotObject_, so UpdateHotObject must have run for the pointer's position before the
// press is passed here.
void TskSkinFrame::ObjectMouseDown(TMouseButton button, int x, int y) {
    if (hotObject_ < 0 || hotObject_ >= static_cast<int>(skinObjects_.size()))
        return;
    TskActiveSkinObject& o = *skinObjects_[std::size_t(hotObject_)];
    // The caption drags the form itself; every other object keeps the mouse until released.
    if (!dynamic_cast<TskSkinCaptionObject*>(&o))
        SetCapture(form_.Handle());
    // Set for the caption as well, though it does not capture the mouse, so that ObjectMouseUp can
    // find the pressed object.
    capturedObject_ = hotObject_;
    if (ShowObjectHint && SkinHint)
        SkinHint->HideHint();
    o.MouseDown(x, y, button);
}

// The release goes to the object that took the press, even if the pointer has since moved off it.
void TskSkinFrame::ObjectMouseUp(TMouseButton button, int x, int y) {
    if (capturedObject_ < 0 || capturedObject_ >= static_cast<int>(skinObjects_.size()))
        return;
    TskActiveSkinObject& o = *skinObjects_[std::size_t(capturedObject_)];
    if (!dynamic_cast<TskSkinCaptionObject*>(&o))
        ReleaseCapture();
    // Cleared before MouseUp, so that whatever the object does in its handler already sees the
    // press as finished.
    capturedObject_ = -1;
    o.MouseUp(x, y, button);
}

void TskSkinFrame::ObjectMouseMove(int x, int y) {
    // A captured object comes before the hot one, so it goes on getting moves when the pointer is
    // outside it.
    const int i = capturedObject_ >= 0 ? capturedObject_ : hotObject_;
    if (i >= 0 && i < static_cast<int>(skinObjects_.size()))
        skinObjects_[std::size_t(i)]->MouseMove(x, y);
}

void TskSkinFrame::ObjectDblClick() {
    if (hotObject_ >= 0 && hotObject_ < static_cast<int>(skinObjects_.size()))
        skinObjects_[std::size_t(hotObject_)]->DblClick();
}

}  // namespace corvane
