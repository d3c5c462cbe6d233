/*
 * Plays a strip of equal frames on the caption and runs the command the object carries. Entering
 * and leaving set the direction and the Active flag and start the frame's timer; AnimationStep
 * then moves CurrentFrame, and Draw picks the source rectangle from the state at that moment.
 * Commands act on the parent frame, and those that open a menu go through TrackMenu, where
 * MenuTracking holds the open look.
 */
#include "Skin/Frame/SkinAnimateObject.h"

#include <algorithm>

#include "Platform/Gui/Menus.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinFrameGlowLayers.h"

namespace corvane {

namespace {

// Milliseconds added to FrameTime at each tick, and also the shortest interval a skin can set.
constexpr int kTick = 25;

}  // namespace

TskSkinAnimateObject::TskSkinAnimateObject(TskSkinFrame& parent, const TskDataSkinObject* d)
    : TskActiveSkinObject(parent, d) {
    Morphing = false;
    NormalHint = Hint;
    auto* a = dynamic_cast<const TskDataSkinAnimate*>(d);
    if (!a)
        return;
    // At least one frame, so that a description with 0 still leaves SetFrame and Draw a frame to
    // show.
    CountFrames = std::max(1, a->CountFrames);
    Cycle = a->Cycle;
    ButtonStyle = a->ButtonStyle;
    TimerInterval = std::max(kTick, a->TimerInterval);
    Command = static_cast<int>(a->Command);
    DownSkinRect = a->DownSkinRect;
    RestoreRect = a->RestoreRect;
    RestoreActiveRect = a->RestoreActiveRect;
    RestoreInActiveRect = a->RestoreInActiveRect;
    RestoreDownRect = a->RestoreDownRect;
    RestoreHint = a->RestoreHint;
}

// Commands 1, 2 and 5 toggle a window state. While that state is on, the object shows its restore
// pictures and hint.
bool TskSkinAnimateObject::InRestoreState() const {
    switch (Command) {
        case 1:
            return Parent.FrameMaximized();
        case 2:
            return Parent.FrameMinimized();
        case 5:
            return Parent.RolledUp();
        default:
            return false;
    }
}

// With `first` starting at 10 and 20 wide, frame 3 spans 50 to 70.
TRect TskSkinAnimateObject::FrameRect(const TRect& first, int n) const {
    const int w = first.Width();
    return Rect(first.Left + w * (n - 1), first.Top, first.Left + w * n, first.Bottom);
}

void TskSkinAnimateObject::Refresh() {
    Parent.DrawSkinObject(*this);
}

// Wraps in the direction of play: forward past the last frame comes 1, backward past 1 comes the
// last.
void TskSkinAnimateObject::SetFrame(int n) {
    if (Increment)
        CurrentFrame = n > CountFrames ? 1 : n;
    else
        CurrentFrame = n <= 0 ? CountFrames : n;
    Refresh();
}

void TskSkinAnimateObject::AnimationStep() {
    // With an interval of 50 and FrameTime at 25, one tick only raises it to 50 and the next one
    // steps, so the frame changes every second tick.
    if (FrameTime < TimerInterval) {
        FrameTime += kTick;
        return;
    }
    if (Increment) {
        SetFrame(CurrentFrame + 1);
        // Cycle matters only while playing forward; backward play stops at frame 1 in either case.
        if (!Cycle && CurrentFrame == CountFrames)
            Active = false;
    } else {
        SetFrame(CurrentFrame - 1);
        if (CurrentFrame == 1)
            Active = false;
    }
    FrameTime = kTick;
}

void TskSkinAnimateObject::ResetState() {
    MouseIn = false;
    Active = false;
    CurrentFrame = 1;
}

void TskSkinAnimateObject::Draw(TCanvas& canvas, bool /*update*/) {
    if (!HasSkin())
        return;
    const bool restore = InRestoreState() && !RestoreRect.IsEmpty();
    const TRect normal = restore ? RestoreRect : SkinRect;
    const TRect down = restore ? RestoreDownRect : DownSkinRect;
    const TRect inactive = restore ? RestoreInActiveRect : InActiveSkinRect;
    TRect src;
    // The order decides which look wins: an open menu comes before the inactive look, and that
    // before the pressed one.
    if (MenuTracking) {
        if (down.IsEmpty())
            CurrentFrame = CountFrames;
        src = down.IsEmpty() ? FrameRect(normal, CountFrames) : down;
    } else if (!Parent.GetFormActive() && !inactive.IsEmpty()) {
        src = inactive;
    } else if (Down && MouseIn && !down.IsEmpty()) {
        src = down;
    } else {
        src = FrameRect(normal, CurrentFrame);
    }
    DrawPart(canvas, ActivePicture, src);
}

void TskSkinAnimateObject::MouseEnter() {
    // The hint is chosen at each entry because the window state may have changed since the last
    // one. Command 4 keeps the hint it has.
    if (Command != 4)
        Hint = !RestoreHint.empty() && InRestoreState() ? RestoreHint : NormalHint;
    MouseIn = true;
    if (MenuTracking)
        return;
    if (ButtonStyle) {
        Active = true;
        Increment = true;
        // Animating() is false while the object is down with a pressed picture, so the timer would
        // not redraw it.
        if (Down && !DownSkinRect.IsEmpty())
            Refresh();
        else
            Parent.StartAnimationTimer();
    }
    Parent.DoObjectMouseEnter(IDName);
    ShowGlow();
}

void TskSkinAnimateObject::MouseLeave() {
    if (!MouseIn)
        return;
    MouseIn = false;
    if (MenuTracking)
        return;
    if (ButtonStyle) {
        Active = true;
        Increment = false;
        if (Down && !DownSkinRect.IsEmpty())
            Refresh();
        else
            Parent.StartAnimationTimer();
    }
    Parent.DoObjectMouseLeave(IDName);
    HideGlow();
}

void TskSkinAnimateObject::MouseDown(int x, int y, TMouseButton button) {
    Parent.DoObjectMouseDown(IDName, x, y, ObjectRect, button);
    if (button == mbLeft && !DownSkinRect.IsEmpty()) {
        CurrentFrame = CountFrames;
        Down = true;
        Refresh();
    }
    // The system menu opens on the press; the other commands wait for the release in MouseUp.
    if (Command == 3 && MouseIn && ButtonStyle && button == mbLeft)
        DoCommand();
}

void TskSkinAnimateObject::MouseUp(int x, int y, TMouseButton button) {
    TskActiveSkinObject::MouseUp(x, y, button);
    if (MenuTracking)
        return;
    if (button == mbLeft && !DownSkinRect.IsEmpty()) {
        Down = false;
        Refresh();
        Parent.StartAnimationTimer();
    }
    if (Command != 3 && MouseIn && ButtonStyle && button == mbLeft)
        DoCommand();
}

void TskSkinAnimateObject::DblClick() {
    if (Command == 3)
        Parent.CloseCommand();
}

void TskSkinAnimateObject::DoCommand() {
    auto dropHover = [this] { Parent.UpdateHotObject(-1, -1, false); };
    switch (Command) {
        case 0:
            dropHover();
            Parent.CloseCommand();
            break;
        case 1:
            dropHover();
            Parent.SetWindowState(Parent.FrameMaximized() ? wsNormal : wsMaximized);
            break;
        case 2:
            dropHover();
            if (Parent.AlwaysMinimizeToTray)
                Parent.MinimizeToTray();
            else
                Parent.SetWindowState(Parent.FrameMinimized() ? wsNormal : wsMinimized);
            break;
        case 3:
            MenuItem = Parent.GetSystemMenu();
            TrackMenu();
            break;
        case 4:
            if (MenuItem)
                TrackMenu();
            break;
        case 5:
            Parent.SetRollUpState(!Parent.RolledUp());
            break;
        case 6:
            dropHover();
            Parent.MinimizeToTray();
            break;
        default:
            break;
    }
}

void TskSkinAnimateObject::TrackMenu() {
    if (!MenuItem || MenuItem->Count() == 0)
        return;
    Parent.GlowLayers().HideAll();
    if (MouseIn)
        ShowGlow();
    // Set before the menu is asked for, so that a paint or mouse event during the opening already
    // finds the open state.
    MenuTracking = true;
    // Without a menu engine nothing opens: the frames run back at once.
    if (!Parent.PopupObjectMenu(MenuItem, Parent.ObjectScreenRect(ObjectRect), PopupUp)) {
        MenuTracking = false;
        Down = false;
        Parent.StartAnimationTimer();
    }
}

}  // namespace corvane
