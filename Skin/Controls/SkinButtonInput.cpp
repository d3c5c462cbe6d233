// The button's input: mouse, keys, dialog keys and accelerators, focus and
// enabling, and the glow messages it posts to itself.

#include "Platform/Gui/Button.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPaintTools.h"

namespace corvane {

// Sees keys and clicks before the base class does. A button that takes no focus skips all of this
// and gets its clicks from the base handling alone.
void TskSkinButton::WndProc(TMessage& m) {
    bool pressedByKey = false;
    if (canFocused_) {
        switch (m.Msg) {
            case WM_KEYDOWN:
                if (m.WParam == VK_SPACE && keysEnabled_) {
                    if (AnimationAvailable())
                        StopAnimation();
                    SetDown(true);
                    // In repeat mode each key-down clicks, so the keyboard's own auto-repeat does
                    // the repeating; the release clicks once more. Otherwise the space key clicks
                    // on release only.
                    if (repeatMode_)
                        ButtonClick();
                } else if (m.WParam == VK_RETURN && keysEnabled_) {
                    ButtonClick();
                    pressedByKey = true;
                }
                break;
            case WM_KEYUP:
                if (m.WParam == VK_SPACE) {
                    SetDown(false);
                    ButtonClick();
                }
                break;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
                // The focus moves before the press is handled. If it does not arrive, for instance
                // because the control being left takes it back, the press is dropped.
                if (!Focused() && CanFocus()) {
                    focusingByMouse_ = true;
                    SetFocus();
                    focusingByMouse_ = false;
                    if (!Focused())
                        return;
                }
                break;
            default:
                break;
        }
    }
    TskButtonCore<TskSkinCustomControl>::WndProc(m);
    // Answered: the key goes no further (not to the form as a dialog key).
    if (pressedByKey)
        m.Result = 1;
}

void TskSkinButton::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case CM_DIALOGKEY:
            if (DialogKey(m))
                return;
            break;
        case CM_DIALOGCHAR:
            if (DialogChar(m))
                return;
            break;
        case CM_FOCUSCHANGED:
            // Unlike the answered messages, this one also goes on to the base class.
            FocusChanged(m);
            break;
        case WM_BUTTON_SHOW_GLOW:
            ShowGlowFrame();
            return;
        case WM_BUTTON_HIDE_GLOW:
            HideGlowFrame(m.WParam != 0);
            return;
        default:
            break;
    }
    TskButtonCore<TskSkinCustomControl>::Dispatch(m);
}

bool TskSkinButton::DialogKey(TMessage& m) {
    const bool noShift = (TWindowSystem::Instance().KeyShift() & (ssShift | ssCtrl | ssAlt)) == 0;
    // Enter belongs to the button that is the default at the moment, Escape to any button with
    // cancel_ set. A false return passes the key on to the base handling.
    const bool wanted =
        (m.WParam == VK_RETURN && activeDefault_ && Enabled()) || (m.WParam == VK_ESCAPE && cancel_);
    if (!wanted || !canFocused_ || !noShift || !CanFocus())
        return false;
    ButtonClick();
    m.Result = 1;
    return true;
}

bool TskSkinButton::DialogChar(TMessage& m) {
    if (!IsAccel(static_cast<char16_t>(m.WParam), Caption()) || !CanFocus() || !canFocused_)
        return false;
    // The focus moves first, so the control being left has handled its loss of focus before the
    // click runs.
    SetFocus();
    ButtonClick();
    m.Result = 1;
    return true;
}

void TskSkinButton::FocusChanged(TMessage& m) {
    auto* focused = reinterpret_cast<TWinControl*>(m.LParam);
    auto* focusedButton = dynamic_cast<TskSkinButton*>(focused);
    // A focused button takes over the default role and default_ counts only while no such button
    // has the focus. With OK as the default, Enter goes to Cancel while Cancel is focused and back
    // to OK once an edit is.
    activeDefault_ = focusedButton ? focusedButton == this : default_;
    if (!canFocused_ || !default_)
        return;
    // For a default button hot_ also serves as its highlight: it goes out when another button
    // takes the focus and comes on when a control of another kind does.
    if (focusedButton && focusedButton != this && hot_) {
        hot_ = false;
        UpdateMorph();
    } else if (focused && !focusedButton && !hot_) {
        // Already at the end of the fade, the highlight appears at once.
        if (MorphEnabled())
            morphKf_ = 1;
        hot_ = true;
        UpdateMorph();
    }
}

void TskSkinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The release counts only over the button.
    if (button == mbLeft)
        ReleasePress(hot_ && ClientRect().Contains({x, y}));
    TskButtonCore<TskSkinCustomControl>::MouseUp(button, shift, x, y);
}

void TskSkinButton::CMMouseEnter(TMessage& m) {
    TskButtonCore<TskSkinCustomControl>::CMMouseEnter(m);
    hot_ = true;
    // A grouped button that is down, or an ungrouped one that is focused and up, looks the same
    // with or without the pointer, so nothing is animated.
    const bool refresh = (groupIndex_ != 0 && !down_) || (groupIndex_ == 0 && (!FocusedNow() || down_));
    if (refresh) {
        if (down_) {
            ShowHeldHot();
        } else {
            if (AnimationAvailable())
                StartAnimation(true);
            UpdateMorph();
        }
    }
    FollowRepeat(true);
    PostMessage(Handle(), WM_BUTTON_SHOW_GLOW, 0, 0);
}

void TskSkinButton::CMMouseLeave(TMessage& m) {
    TskButtonCore<TskSkinCustomControl>::CMMouseLeave(m);
    // The highlight of a default button must outlast the pointer while the focus is elsewhere.
    const bool highlightedDefault = canFocused_ && default_ && activeDefault_ && !Focused();
    if (!highlightedDefault)
        hot_ = false;
    const bool refresh = (groupIndex_ != 0 && !down_) || (groupIndex_ == 0 && (!FocusedNow() || down_));
    if (refresh) {
        if (AnimationAvailable())
            StartAnimation(false);
        UpdateMorph();
    }
    FollowRepeat(false);
    PostMessage(Handle(), WM_BUTTON_HIDE_GLOW, 0, 0);
}

void TskSkinButton::WMSetFocus(TMessage& m) {
    TskButtonCore<TskSkinCustomControl>::WMSetFocus(m);
    if (!canFocused_ || forcedDown_)
        return;
    if (AnimationAvailable())
        StartAnimation(true);
    UpdateMorph();
}

void TskSkinButton::WMKillFocus(TMessage& m) {
    // The release may now go to another control, so repeating has to end here.
    if (repeatMode_)
        StopRepeat();
    // An ungrouped button gives up its press without a click; a grouped one keeps its state.
    if (groupIndex_ == 0 && down_)
        down_ = false;
    TskButtonCore<TskSkinCustomControl>::WMKillFocus(m);
    if (!canFocused_ || forcedDown_)
        return;
    if (AnimationAvailable())
        StartAnimation(false);
    if (MorphEnabled() && Skinned())
        UpdateMorph();
    else
        Invalidate();
}

}  // namespace corvane
