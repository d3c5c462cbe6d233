/*
 * Connects skinned hints to the application and runs a delayed hint of its own. For a control's
 * hint the application's handler stores the control's title and image here, where the hint window
 * reads them through the active component. The delayed hint uses one timer twice, first for the
 * pause before showing and then for the time until hiding. Components also share the application's
 * short hint pause: each holder remembers the value from before the first one changed it.
 */
#include "Skin/Menus/SkinHint.h"

#include <utility>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ApplicationHints.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/GraphicSkinControl.h"
#include "Skin/Controls/SkinControl.h"
#include "Skin/Menus/SkinHintWindow.h"

namespace corvane {

TskSkinHint* FindActiveSkinHint() {
    TCustomForm* form = Application ? Application->MainForm() : nullptr;
    if (!form)
        return nullptr;
    // A new component starts active without switching others off, so several may be active at
    // once; the first in component order is taken.
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* hint = dynamic_cast<TskSkinHint*>(form->Components(i)); hint && hint->Active())
            return hint;
    return nullptr;
}

TskSkinHint::TskSkinHint(TComponent* owner)
    : TComponent(owner),
      defaultFont_(std::make_unique<TFont>()),
      self_(std::make_shared<TskSkinHint*>(this)) {
    ownHintWindow_.reset(new TskSkinHintWindow(nullptr));
    // A component starts active, so it holds the settings from the beginning, as SetActive(true)
    // would.
    HoldHintSettings();
    if (!Application)
        return;
    Application->SetHintWindowClass([](TComponent* o) -> THintWindow* { return new TskSkinHintWindow(o); });
    // Off and on again: the next hint comes in a window of the new class.
    Application->SetShowHint(false);
    Application->SetShowHint(true);
    TakeApplicationHints();
}

// The application's hint settings are given back.
TskSkinHint::~TskSkinHint() {
    *self_ = nullptr;
    // OtherHolder goes through Owner(), so this has to run while the base component still stands.
    ReleaseHintSettings();
}

void TskSkinHint::TakeApplicationHints() {
    if (!Application)
        return;
    Application->OnShowHint = [self = self_](std::string& text, bool& canShow, THintInfo& info) {
        TskSkinHint* hint = *self;
        if (!hint)
            return;
        // The title and image are stored before the component's own event runs, so its handler can
        // already read them.
        hint->PrepareHintFor(info.HintControl);
        if (hint->OnShowHint)
            hint->OnShowHint(text, canShow, info);
    };
}

void TskSkinHint::SetActive(bool value) {
    active_ = value;
    if (!value) {
        ReleaseHintSettings();
        return;
    }
    // Held before the others let go, so the settings never flicker back.
    HoldHintSettings();
    // Replaces the handler a previously active component left with the application.
    TakeApplicationHints();
    if (TCustomForm* form = Application ? Application->MainForm() : nullptr) {
        // The others take the early return for false, so this call does not come back round to
        // this component.
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* other = dynamic_cast<TskSkinHint*>(form->Components(i));
                other && other != this && other->active_)
                other->SetActive(false);
    }
}

// A saved pause of 0 or more marks a holder. The owner's components are searched first, then the
// main form's unless it is the owner.
TskSkinHint* TskSkinHint::OtherHolder() const {
    TComponent* owner = Owner();
    for (int i = 0; owner && i < owner->ComponentCount(); ++i)
        if (auto* other = dynamic_cast<TskSkinHint*>(owner->Components(i));
            other && other != this && other->savedHintShortPause_ >= 0)
            return other;
    if (TCustomForm* form = Application ? Application->MainForm() : nullptr; form && form != owner)
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* other = dynamic_cast<TskSkinHint*>(form->Components(i));
                other && other != this && other->savedHintShortPause_ >= 0)
                return other;
    return nullptr;
}

void TskSkinHint::HoldHintSettings() {
    // A second hold must not get through: it would save the 100 set below as if it were the
    // application's own value.
    if (!Application || savedHintShortPause_ >= 0)
        return;
    const TskSkinHint* holder = OtherHolder();
    // With an original pause of 50, the first holder saves 50 and sets 100; the second copies the
    // 50 from the first, so whichever lets go last gives back 50.
    savedHintShortPause_ = holder ? holder->savedHintShortPause_ : Application->HintShortPause();
    Application->SetHintShortPause(100);
}

void TskSkinHint::ReleaseHintSettings() {
    if (!Application || savedHintShortPause_ < 0)
        return;
    const int saved = std::exchange(savedHintShortPause_, -1);
    if (!OtherHolder())
        Application->SetHintShortPause(saved);
}

void TskSkinHint::ClearTitle() {
    hintTitleText_.clear();
    hintPictureIndex_ = 0;
    hintPictureList_ = nullptr;
}

void TskSkinHint::PrepareHintFor(const TControl* control) {
    // Cleared first, so that a null or unskinned control does not show the title of the one
    // before.
    ClearTitle();
    if (auto* skinned = dynamic_cast<const TskSkinControl*>(control)) {
        hintTitleText_ = skinned->HintTitle;
        hintPictureIndex_ = skinned->HintImageIndex;
        hintPictureList_ = skinned->HintImageList;
    } else if (auto* graphic = dynamic_cast<const TskGraphicSkinControl*>(control)) {
        hintTitleText_ = graphic->HintTitle;
        hintPictureIndex_ = graphic->HintImageIndex;
        hintPictureList_ = graphic->HintImageList;
    }
}

void TskSkinHint::ShowDelayedHint(const std::string& text) {
    // Dropping the timer cancels a show or a hide still pending from an earlier call.
    showTimer_.reset();
    pendingHint_ = text;
    ClearTitle();
    showTimer_.reset(new TTimer(nullptr));
    showTimer_->SetInterval(static_cast<std::uint32_t>(Application ? Application->HintPause() : 500));
    showTimer_->OnTimer = [this](TObject*) { ShowPendingHint(); };
}

void TskSkinHint::ShowPendingHint() {
    TPoint p = GetCursorPos();
    // Where the application puts the controls' hints.
    p.Y += TApplicationHints::CursorHeightBelowHotSpot;
    // The hint window takes just the left top corner from this rectangle and works out its own
    // size.
    ownHintWindow_->ActivateHint(Rect(p.X, p.Y, p.X, p.Y), pendingHint_);
    showTimer_->SetInterval(static_cast<std::uint32_t>(Application ? Application->HintHidePause() : 2500));
    showTimer_->OnTimer = [this](TObject*) { HideHint(); };
}

void TskSkinHint::HideHint() {
    // The timer may be the caller: it goes once its tick is over.
    if (showTimer_) {
        showTimer_->SetEnabled(false);
        showTimer_->OnTimer = nullptr;
    }
    // The title also serves the controls' hints, so it is cleared just when this component's own
    // window was showing.
    if (ownHintWindow_->Visible()) {
        ownHintWindow_->ShowWindow(false, false);
        ClearTitle();
    }
}

}  // namespace corvane
