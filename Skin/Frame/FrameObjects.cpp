/*
 * Holds the skin objects of a frame and drives them: it builds the list from a skin or from
 * default buttons, derives their enabled and visible state from the border icons, and passes mouse
 * events and timer ticks on to single objects. hot_, oldHot_ and captured_ are indexes into
 * objects_, with -1 for none, so a rebuilt list must forget them. UpdateHot chooses the hot
 * object, MouseDown captures it, and MouseUp goes to the captured one. The hover, fade and
 * animation timers are started on demand, and each tick stops its own timer once it finds nothing
 * left to do.
 */
#include "Skin/Frame/FrameObjects.h"

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/FrameTimer.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinButtonObject.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/UserObject.h"

namespace corvane {

namespace {

// The timers' steps; the caption's activation animation counts in the same unit.
constexpr std::uint32_t kHoverInterval = 50;
constexpr std::uint32_t kStepInterval = 25;

// The command of a caption button or of an animate object that behaves as one; -1 for others.
int ButtonCommand(const TskActiveSkinObject& o, bool animateOnlyAsButton) {
    // A standard button answers with its command whatever the flag says; with the flag set, an
    // animate object needs ButtonStyle as well.
    if (auto* s = dynamic_cast<const TskSkinStdButtonObject*>(&o))
        return s->Command;
    if (auto* a = dynamic_cast<const TskSkinAnimateObject*>(&o))
        return !animateOnlyAsButton || a->ButtonStyle ? a->Command : -1;
    return -1;
}

}  // namespace

// The first match in list order wins where objects overlap. PointInObject takes coordinates
// relative to the object: for an object at 100, 5 the point 108, 9 is asked as 8, 4.
int ObjectIndexAt(const TskFrameObjects::TList& objects, TPoint p) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const TskActiveSkinObject& o = *objects[i];
        if (o.Enabled && o.Visible && o.ObjectRect.Contains(p) &&
            o.PointInObject(p.X - o.ObjectRect.Left, p.Y - o.ObjectRect.Top))
            return static_cast<int>(i);
    }
    return -1;
}

TskFrameObjects::TskFrameObjects(TskSkinFrame& frame) : frame_(frame) {
    hoverTimer_ = MakeFrameTimer(kHoverInterval, [this] { HoverTick(); });
    fadeTimer_ = MakeFrameTimer(kStepInterval, [this] { FadeTick(); });
    animationTimer_ = MakeFrameTimer(kStepInterval, [this] { AnimationTick(); });
}

TskFrameObjects::~TskFrameObjects() {
    // Stopped first, so that no tick walks the list while it is being emptied.
    StopTimers();
    objects_.clear();
}

void TskFrameObjects::Forget() {
    hot_ = oldHot_ = captured_ = -1;
}

void TskFrameObjects::Clear() {
    objects_.clear();
    Forget();
}

void TskFrameObjects::CreateFromSkin(const TskSkinData& skin) {
    Clear();
    // An entry of another type gives no object, so indexes in objects_ need not match those in the
    // skin's list. The objects get a plain pointer to their data, which the skin goes on owning.
    for (const auto& d : skin.ObjectList()) {
        const std::string_view type = d->ClassName();
        std::unique_ptr<TskActiveSkinObject> object;
        if (type == "TskDataSkinStdButton")
            object = std::make_unique<TskSkinStdButtonObject>(frame_, d.get());
        else if (type == "TskDataSkinButton")
            object = std::make_unique<TskSkinButtonObject>(frame_, d.get());
        else if (type == "TskDataSkinCaption")
            object = std::make_unique<TskSkinCaptionObject>(frame_, d.get());
        else if (type == "TskDataSkinAnimate")
            object = std::make_unique<TskSkinAnimateObject>(frame_, d.get());
        else if (type == "TskDataUserObject")
            object = std::make_unique<TskUserObject>(frame_, d.get());
        if (object)
            objects_.push_back(std::move(object));
    }
    frame_.UpdateObjectHints();
}

void TskFrameObjects::CreateDefaultButtons() {
    Clear();
    static constexpr struct {
        const char* name;
        int command;
    } kButtons[] = {{"closebutton", 0},  {"maxbutton", 1},     {"minbutton", 2},
                    {"rollupbutton", 5}, {"sysmenubutton", 3}, {"traybutton", 6}};
    for (const auto& b : kButtons) {
        auto button = std::make_unique<TskSkinStdButtonObject>(frame_, nullptr);
        button->IDName = b.name;
        button->Command = b.command;
        // With this set, CheckVisibility hides a button whose border icon is missing instead of
        // just disabling it. The one-pixel rectangles stand in for a picture, as there is no skin
        // data to take them from.
        button->SkinRectInAPicture = true;
        button->SkinRect = button->ActiveSkinRect = button->InActiveSkinRect = Rect(0, 0, 1, 1);
        button->ObjectRect = button->SkinRect;
        objects_.push_back(std::move(button));
    }
    frame_.UpdateObjectHints();
    CheckVisibility();
}

void TskFrameObjects::CheckVisibility() {
    if (objects_.empty())
        return;
    const TskBorderIcons icons = frame_.BorderIcons();
    if (frame_.HideCaptionButtons) {
        for (auto& o : objects_) {
            // The flag is false here, so animate objects with a command are switched off even
            // without ButtonStyle. Objects with SkinRectInAPicture vanish; the others stay visible
            // but disabled.
            if (ButtonCommand(*o, false) < 0)
                continue;
            o->Enabled = false;
            o->Visible = !o->SkinRectInAPicture;
        }
        return;
    }
    // The dialog's close button is used only when the form has no border icons or just the system
    // menu, and the list holds such a button.
    const bool dialogClose = (icons == 0 || icons == biSystemMenu) && Find("dialogclosebutton");
    for (auto& o : objects_) {
        const int command = ButtonCommand(*o, true);
        bool enabled = true;
        switch (command) {
            case 1:
                enabled = icons & biMaximize;
                break;
            case 2:
                enabled = icons & biMinimize;
                break;
            case 5:
                enabled = icons & biRollUp;
                break;
            case 6:
                enabled = icons & biMinimizeToTray;
                break;
            case 3:
                enabled = (icons & biSystemMenu) && !frame_.DisableSystemMenu;
                break;
            case 4: {
                // Custom buttons stay hidden unless the handler asks for them; Enabled is left as
                // it was.
                bool visible = false;
                if (frame_.OnActivateCustomObject)
                    frame_.OnActivateCustomObject(o->IDName, visible);
                o->Visible = visible;
                continue;
            }
            case 0:
                // An animate object with the close command keeps its state; only standard buttons
                // give way to the dialog's close button or stand in for it.
                if (!dynamic_cast<TskSkinStdButtonObject*>(o.get()))
                    continue;
                if (o->IDName == "dialogclosebutton") {
                    o->Enabled = o->Visible = dialogClose;
                } else if (dialogClose) {
                    o->Enabled = o->Visible = false;
                }
                continue;
            default:
                continue;
        }
        o->Enabled = enabled;
        // Without biMaximize, a maximise button with SkinRectInAPicture disappears, while one
        // without it stays visible and is only disabled.
        o->Visible = o->SkinRectInAPicture ? enabled : true;
    }
}

// With duplicate names the first in the list is found. The list owns the result, so the pointer is
// good only until the next Clear.
TskActiveSkinObject* TskFrameObjects::Find(const std::string& idName) const {
    for (const auto& o : objects_)
        if (o->IDName == idName)
            return o.get();
    return nullptr;
}

bool TskFrameObjects::OnCaptionText(TPoint p) const {
    // The first caption under the point decides. Its quick buttons at the left do not count as
    // text: with a left edge of 30 and 20 pixels of buttons, the text begins at 50.
    for (const auto& o : objects_)
        if (auto* c = dynamic_cast<const TskSkinCaptionObject*>(o.get()); c && o->ObjectRect.Contains(p))
            return p.X >= o->ObjectRect.Left + c->QuickButtonsWidth();
    return false;
}

// --- hover, timers and the mouse ----------------------------------------------------------------

void TskFrameObjects::StartHover() {
    hoverTimer_->SetEnabled(true);
}

void TskFrameObjects::StartFade() {
    fadeTimer_->SetEnabled(true);
}

void TskFrameObjects::StartAnimation() {
    animationTimer_->SetEnabled(true);
}

void TskFrameObjects::StopTimers() {
    hoverTimer_->SetEnabled(false);
    fadeTimer_->SetEnabled(false);
    animationTimer_->SetEnabled(false);
}

void TskFrameObjects::HoverHit(TPoint p) {
    // While the timer runs, HoverTick follows the pointer itself. The first tick stops it again if
    // the hit found nothing hot.
    if (hoverTimer_->Enabled())
        return;
    UpdateHot(p.X, p.Y, true);
    hoverTimer_->SetEnabled(true);
}

void TskFrameObjects::EnterSizeMove() {
    // ResetStates clears the hot indexes but not captured_, which is dropped below, so a press
    // begun before the move is not finished on its object.
    ResetStates();
    hoverTimer_->SetEnabled(false);
    hot_ = captured_ = -1;
}

void TskFrameObjects::ExitSizeMove() {
    hoverTimer_->SetEnabled(false);
    Forget();
}

void TskFrameObjects::ResetStates() {
    frame_.GlowLayers().HideAll();
    hot_ = oldHot_ = -1;
    // The objects are reset directly and get no MouseLeave, since the hot index is already gone.
    for (auto& o : objects_)
        o->ResetState();
}

// Guards against -1, an index past the end of the list, and an object that was disabled or hidden
// after it became hot.
bool TskFrameObjects::Usable(int i) const {
    return i >= 0 && i < static_cast<int>(objects_.size()) && objects_[std::size_t(i)]->Enabled &&
           objects_[std::size_t(i)]->Visible;
}

void TskFrameObjects::UpdateHot(int x, int y, bool inFrame) {
    const bool active = frame_.GetFormActive();
    if (objects_.empty() || !active || frame_.InSizeMove() || !frame_.HasFrame() ||
        frame_.LayeredFullBorderShowing())
        return;
    oldHot_ = hot_;
    const int found = ObjectIndexAt(objects_, {x, y});
    hot_ = inFrame ? found : -1;
    // While an object is captured no other can become hot: with 2 captured, moving over 3 gives
    // -1, and coming back to 2 makes it hot again.
    if (captured_ != -1 && captured_ != hot_)
        hot_ = -1;
    // An unchanged index ends here, so MouseEnter and MouseLeave come once per change and not on
    // every move.
    if (hot_ == oldHot_)
        return;
    IskFrameHint* hint = frame_.ShowObjectHint ? frame_.SkinHint() : nullptr;
    if (Usable(oldHot_)) {
        TskActiveSkinObject& old = *objects_[std::size_t(oldHot_)];
        old.MouseLeave();
        if (hint && !old.Hint.empty())
            hint->HideHint();
    }
    if (Usable(hot_)) {
        TskActiveSkinObject& hot = *objects_[std::size_t(hot_)];
        // Entering may switch a button's hint to its restore text.
        hot.MouseEnter();
        if (hint && active && !hot.Hint.empty())
            hint->ShowDelayedHint(hot.Hint);
    }
}

void TskFrameObjects::HoverTick() {
    // The timer only watches for the pointer leaving a hot object; a hit test
    // over an object starts it again. An inactive or hidden form has none.
    const TCustomForm& form = frame_.Form();
    if (!frame_.GetFormActive() || !form.Showing()) {
        hoverTimer_->SetEnabled(false);
        return;
    }
    const TPoint cursor = GetCursorPos();
    // Another window may cover the form, so the window under the pointer is asked rather than the
    // form's bounds.
    if (WindowFromPoint(cursor) != form.Handle()) {
        hoverTimer_->SetEnabled(false);
        UpdateHot(-1, -1, false);
        return;
    }
    if (frame_.InSizeMove()) {
        hoverTimer_->SetEnabled(false);
        return;
    }
    const TPoint p = frame_.ScreenToFrame(cursor);
    const TRect client = frame_.SkinUsed() ? frame_.Geometry().NewClientRect : form.ClientRectInWindow();
    // Over the client area nothing in the frame may stay hot, even if an object's rectangle
    // reaches into it.
    if (!client.Contains(p))
        UpdateHot(p.X, p.Y, true);
    else if (hot_ != -1)
        UpdateHot(-1, -1, true);
    if (hot_ == -1)
        hoverTimer_->SetEnabled(false);
}

void TskFrameObjects::FadeTick() {
    bool stepped = false;
    for (auto& o : objects_) {
        if (o->CanMorph() && o->IsMorphRunning()) {
            o->MorphStep();
            stepped = true;
        }
    }
    // Checked after the whole pass, so the timer stops on the first tick in which no object had a
    // morph running.
    if (!stepped)
        fadeTimer_->SetEnabled(false);
}

void TskFrameObjects::AnimationTick() {
    constexpr int step = static_cast<int>(kStepInterval);
    bool running = false;
    for (auto& o : objects_) {
        if (auto* a = dynamic_cast<TskSkinAnimateObject*>(o.get())) {
            if (a->Animating()) {
                a->AnimationStep();
                running = true;
            }
        } else if (auto* c = dynamic_cast<TskSkinCaptionObject*>(o.get()); c && c->HasActivationAnimation()) {
            // The caption waits until AnimationTime reaches AnimateInterval, then shows one frame.
            // The time restarts at one step, not 0, because the next tick adds only after this one
            // is counted: with an interval of 100 it goes 25, 50, 75, 100 and the fourth tick
            // draws, 100 ms per frame.
            if (c->AnimationTime < c->AnimateInterval) {
                c->AnimationTime += step;
                running = true;
            } else if (c->Active && c->AnimationFrame <= c->FrameCount) {
                // An active caption counts up until AnimationFrame passes FrameCount, an inactive
                // one counts down to 0; beyond either end running stays false and the timer can
                // stop.
                ++c->AnimationFrame;
                frame_.DrawSkinObject(*c);
                c->AnimationTime = step;
                running = true;
            } else if (!c->Active && c->AnimationFrame > 0) {
                --c->AnimationFrame;
                frame_.DrawSkinObject(*c);
                c->AnimationTime = step;
                running = true;
            }
        }
    }
    if (!running)
        animationTimer_->SetEnabled(false);
}

void TskFrameObjects::MouseDown(TMouseButton button, int x, int y) {
    if (hot_ < 0 || hot_ >= static_cast<int>(objects_.size()))
        return;
    TskActiveSkinObject& o = *objects_[std::size_t(hot_)];
    // The caption drags the form itself; every other object keeps the mouse until released.
    if (!dynamic_cast<TskSkinCaptionObject*>(&o))
        SetCapture(frame_.Form().Handle());
    // The caption is recorded here too, though it takes no mouse capture, so that MouseUp still
    // reaches it.
    captured_ = hot_;
    if (frame_.ShowObjectHint && frame_.SkinHint())
        frame_.SkinHint()->HideHint();
    o.MouseDown(x, y, button);
}

void TskFrameObjects::MouseUp(TMouseButton button, int x, int y) {
    if (captured_ < 0 || captured_ >= static_cast<int>(objects_.size()))
        return;
    TskActiveSkinObject& o = *objects_[std::size_t(captured_)];
    if (!dynamic_cast<TskSkinCaptionObject*>(&o))
        ReleaseCapture();
    // Cleared before the object's own code runs, so whatever that starts finds no object captured.
    captured_ = -1;
    o.MouseUp(x, y, button);
}

void TskFrameObjects::MouseMove(int x, int y) {
    // The captured object gets the moves even when the pointer has left it and hot_ is -1.
    const int i = captured_ >= 0 ? captured_ : hot_;
    if (i >= 0 && i < static_cast<int>(objects_.size()))
        objects_[std::size_t(i)]->MouseMove(x, y);
}

void TskFrameObjects::DblClick() {
    if (hot_ >= 0 && hot_ < static_cast<int>(objects_.size()))
        objects_[std::size_t(hot_)]->DblClick();
}

void TskFrameObjects::MenuClosed() {
    for (auto& o : objects_) {
        // Only the first pressed button with a menu comes up; the search ends there.
        if (auto* b = dynamic_cast<TskSkinButtonObject*>(o.get()); b && b->Down && b->MenuItem) {
            b->SetDown(false);
            break;
        }
    }
    for (auto& o : objects_) {
        if (auto* a = dynamic_cast<TskSkinAnimateObject*>(o.get()); a && a->MenuItem && a->MenuTracking) {
            // The animation is set to its last frame with Increment off, so that it plays
            // backwards from the open state as the menu goes.
            a->Active = true;
            a->CurrentFrame = a->CountFrames;
            a->Down = a->MenuTracking = false;
            a->Increment = false;
            StartAnimation();
            break;
        }
    }
    for (auto& o : objects_)
        if (auto* c = dynamic_cast<TskSkinCaptionObject*>(o.get()))
            c->QuickButtonMenuClosed();
}

void TskFrameObjects::SetCaptionActive(bool active, bool animate) {
    for (auto& o : objects_) {
        auto* caption = dynamic_cast<TskSkinCaptionObject*>(o.get());
        // Captions already in the wanted state are passed over, so a repeated call does not
        // restart their animation. The loop ends after the first one changed.
        if (!caption || caption->Active == active)
            continue;
        caption->Active = active;
        if (animate) {
            if (caption->HasActivationAnimation()) {
                caption->AnimationTime = static_cast<int>(kStepInterval);
                // Activation starts at frame 1 and counts up. Deactivation starts at FrameCount
                // and counts down, or at 0, with nothing to play, when the caption has no
                // InActiveAnimation.
                caption->AnimationFrame = active ? 1 : caption->InActiveAnimation ? caption->FrameCount : 0;
                animationTimer_->SetEnabled(true);
            }
            frame_.RedrawFrame();
            if (caption->CanMorph())
                fadeTimer_->SetEnabled(true);
        } else if (caption->CanMorph()) {
            // Without animation the morph jumps straight to its end value, and neither a timer nor
            // a redraw is started here.
            caption->MorphKf = active ? 1 : 0;
        }
        break;
    }
}

}  // namespace corvane
