#include "Platform/Gui/ApplicationHints.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

namespace {

bool IsClickOrKey(UINT msg) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return true;
        default:
            return false;
    }
}

// The hint of `control`, or of the nearest parent that has one.
std::string HintOf(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Hint().empty())
            return c->Hint();
    return {};
}

// The visible child of `parent` under a client point, windowed ones first
// (they lie above the windowless ones), disabled ones too.
TControl* ChildAt(const TWinControl& parent, TPoint p) {
    for (int i = parent.ControlCount() - 1; i >= 0; --i) {
        TControl* c = parent.Controls(i);
        if (c->Visible() && c->BoundsRect().Contains(p))
            return c;
    }
    return nullptr;
}

}  // namespace

TControl* DisabledControlAt(TControl* control, TPoint screen) {
    TControl* found = nullptr;
    for (auto* parent = dynamic_cast<TWinControl*>(control); parent != nullptr;) {
        TControl* child = ChildAt(*parent, parent->ScreenToClient(screen));
        // Inside a disabled control everything is as disabled as it is.
        if (child == nullptr || (found == nullptr && child->Enabled()))
            break;
        found = child;
        parent = dynamic_cast<TWinControl*>(child);
    }
    return found;
}

TControl* GetHintControl(TControl* control) {
    TControl* c = control;
    while (c && !c->ShowHint())
        c = c->Parent();
    return c;
}

std::string GetShortHint(const std::string& hint) {
    const auto bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(0, bar);
}

TApplicationHints::TApplicationHints(TApplication& application) : application_(application), timer_(nullptr) {
    timer_.SetEnabled(false);
    timer_.SetOnTimer([this](TObject*) {
        if (tick_)
            (this->*tick_)();
    });
}

TApplicationHints::~TApplicationHints() = default;

void TApplicationHints::StartTimer(int ms, void (TApplicationHints::*tick)()) {
    tick_ = tick;
    timer_.SetEnabled(false);
    timer_.SetInterval(static_cast<std::uint32_t>(std::max(ms, 1)));
    timer_.SetEnabled(true);
}

void TApplicationHints::StopTimer() {
    timer_.SetEnabled(false);
    tick_ = nullptr;
}

void TApplicationHints::MouseMessage(TControl* control, const TMessage& message) {
    if (IsClickOrKey(message.Msg)) {
        if (hintControl_)
            HideHint();
        return;
    }
    if (message.Msg != WM_MOUSEMOVE)
        return;
    // The pointer over a disabled control moves over its parent, which gets
    // the input; the hint is the disabled control's own.
    TControl* disabled = DisabledControlAt(control, GetCursorPos());
    heldBy_ = disabled != nullptr ? control : nullptr;
    if (disabled != nullptr)
        control = disabled;
    TControl* hint = application_.ShowHint() ? GetHintControl(control) : nullptr;
    if (!hint || GetShortHint(HintOf(hint)).empty()) {
        CancelHint();
        return;
    }
    if (hint == hintControl_)
        return;
    // From one hint to the next quickly; a first one after the full pause.
    const bool shortPause = hintActive_;
    if (window_)
        window_->ReleaseHint();
    hintControl_ = hint;
    StartTimer(shortPause ? application_.HintShortPause() : application_.HintPause(),
               &TApplicationHints::PauseOver);
}

void TApplicationHints::MouseLeave(TControl* control) {
    if (!control || (control != hintControl_ && control != heldBy_))
        return;
    // Straight on to another control with a hint: its hint after the short
    // pause. A move over nothing with a hint ends that.
    const bool active = hintActive_ && HintShowing();
    CancelHint();
    hintActive_ = active;
}

void TApplicationHints::ControlDestroyed(TControl* control) {
    if (control == hintControl_ || control == heldBy_)
        CancelHint();
}

void TApplicationHints::CancelHint() {
    StopTimer();
    if (window_)
        window_->ReleaseHint();
    hintControl_ = nullptr;
    heldBy_ = nullptr;
    hintActive_ = false;
}

void TApplicationHints::HideHint() {
    StopTimer();
    if (window_)
        window_->ReleaseHint();
    hintActive_ = false;
}

void TApplicationHints::ResetWindow() {
    CancelHint();
    window_.reset();
}

void TApplicationHints::PauseOver() {
    ActivateHint(GetCursorPos());
}

void TApplicationHints::HidePauseOver() {
    HideHint();
}

void TApplicationHints::ActivateHint(TPoint cursorPos) {
    StopTimer();
    if (!hintControl_)
        return;
    THintInfo info;
    info.HintControl = hintControl_;
    info.HintWindowClass = application_.HintWindowClass();
    info.HintPos = {cursorPos.X, cursorPos.Y + CursorHeightBelowHotSpot};
    info.HintMaxWidth = Screen ? Screen->Width() : 0;
    info.HintColor = application_.HintColor();
    info.CursorRect = hintControl_->ClientRect();
    info.CursorPos = hintControl_->ScreenToClient(cursorPos);
    info.HideTimeout = application_.HintHidePause();
    info.HintStr = GetShortHint(HintOf(hintControl_));
    bool canShow = true;
    if (application_.OnShowHint)
        application_.OnShowHint(info.HintStr, canShow, info);
    if (!canShow || info.HintStr.empty()) {
        HideHint();
        return;
    }
    if (!window_) {
        window_.reset(info.HintWindowClass ? info.HintWindowClass(nullptr) : nullptr);
        if (!window_)
            window_ = std::make_unique<THintWindow>(nullptr);
    }
    window_->SetColor(info.HintColor);
    TRect r = window_->CalcHintRect(info.HintMaxWidth, info.HintStr);
    r.Offset(info.HintPos.X, info.HintPos.Y);
    // Near the screen's bottom the hint goes above the pointer: pushed up
    // onto it, it would take the pointer and go at once.
    if (Screen) {
        const TRect monitor = Screen->MonitorFromPoint(cursorPos).BoundsRect;
        // Clear of the pointer with the few pixels the window adds below the text.
        constexpr int gap = 8;
        if (r.Bottom > monitor.Bottom && cursorPos.Y - gap - r.Height() >= monitor.Top)
            r.Offset(0, cursorPos.Y - gap - r.Bottom);
    }
    window_->ActivateHint(r, info.HintStr);
    hintActive_ = true;
    if (info.HideTimeout > 0)
        StartTimer(info.HideTimeout, &TApplicationHints::HidePauseOver);
}

}  // namespace corvane
