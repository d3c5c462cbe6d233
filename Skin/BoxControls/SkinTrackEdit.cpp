/*
 * Keeps one integer in step between the edit's text and a drop-down track bar. Typed characters
 * are filtered in KeyPress and parsed in Change, while the arrow keys and the wheel go through
 * StepBy; with the bar open, StepBy moves the bar, whose OnChange brings the result back through
 * SetValue. Two flags mark text the control writes itself: settingText_ makes Change skip parsing,
 * and correctingText_ makes it return at once. The bar closes on a second button click, on lost
 * focus, or when a cancel-mode message names another control.
 */
#include "Skin/BoxControls/SkinTrackEdit.h"

#include <algorithm>
#include <string>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/TrackEditValue.h"

namespace corvane {

namespace {
// The fade's step: the platform's shortest timer.
constexpr std::uint32_t kFadeInterval = 10;
}  // namespace

TskSkinTrackEdit::TskSkinTrackEdit(TComponent* owner)
    : TskSkinCustomEdit(owner), popup_(new TskSkinPopupTrackBar(this)) {
    SetButtonMode(true);
    SetSkinDataName("buttonedit");
    WriteValueText();
    SetBounds(Left(), Top(), 120, 20);
    OnButtonClick = [this](TObject* sender) { ButtonClick(sender); };
    popup_->SetVisible(false);
    popup_->SetParent(this);
    popup_->OnChange = [this](TObject* sender) { TrackBarChanged(sender); };
}

TskSkinTrackEdit::~TskSkinTrackEdit() = default;

void TskSkinTrackEdit::WriteValueText() {
    settingText_ = true;
    SetText(std::to_string(value_));
    settingText_ = false;
}

void TskSkinTrackEdit::SetValue(int value) {
    value_ = ClampTrackValue(value, minValue_, maxValue_);
    WriteValueText();
    if (popup_->Visible())
        popup_->SetValue(value_);
}

void TskSkinTrackEdit::ButtonClick(TObject*) {
    if (CanFocus())
        SetFocus();
    if (popup_->Visible())
        HideTrackBar();
    else
        ShowTrackBar();
}

void TskSkinTrackEdit::TrackBarChanged(TObject*) {
    // This comparison ends the round trip: SetValue writes the value back to the open bar, and a
    // change event raised by that finds both sides equal.
    if (popup_->Value() != value_)
        SetValue(popup_->Value());
}

// --- the pop-up ----------------------------------------------------------------------

void TskSkinTrackEdit::ShowTrackBar() {
    // Width, default height and skin are settled first because the placement below reads the bar's
    // resulting width and height.
    popup_->SetWidth(trackBarWidth_ > 0 ? trackBarWidth_ : Width());
    popup_->SetDefaultHeight(Height());
    popup_->SetSkinDataName(trackBarSkinDataName_);
    popup_->SetSkinData(SkinData());
    if (!SkinData())
        popup_->ChangeSkinData();
    popup_->SetMinValue(minValue_);
    popup_->SetMaxValue(maxValue_);
    popup_->SetValue(value_);
    TPoint anchor{Left(), Top()};
    // Lines up the right edges: an edit at 100 that is 120 wide with a 200 wide bar gives 100 +
    // 120 - 200 = 20, so both end at 220.
    if (popupKind_ == tbpLeft && popup_->Width() != Width())
        anchor.X = Left() + Width() - popup_->Width();
    // Left and Top are relative to the parent, so it is the parent that converts them to screen
    // coordinates.
    anchor = Parent() ? Parent()->ClientToScreen(anchor) : anchor;
    const TRect work = Screen ? Screen->MonitorFromPoint(anchor).WorkareaRect : Rect(0, 0, 0, 0);
    const TPoint at = PlaceTrackPopup(anchor, Height(), popup_->Width(), popup_->Height(), work);
    const bool fade = alphaBlend_ && alphaBlendAnimation_;
    fadeAlpha_ = fade ? 0 : alphaBlendValue_;
    popup_->SetBounds(at.X, at.Y, popup_->Width(), popup_->Height());
    popup_->SetVisible(true);
    if (alphaBlend_)
        SetLayeredWindowAlpha(popup_->Handle(), static_cast<std::uint8_t>(fadeAlpha_));
    if (!fade)
        return;
    // The fade runs on a timer: the edit keeps taking keys meanwhile.
    if (!fadeTimer_) {
        fadeTimer_ = std::make_unique<TTimer>(nullptr);
        fadeTimer_->SetInterval(kFadeInterval);
        fadeTimer_->OnTimer = [this](TObject*) { FadeStep(); };
    }
    fadeTimer_->SetEnabled(true);
}

void TskSkinTrackEdit::FadeStep() {
    // An alpha of 200 rises by 13 a tick and gets there on the 16th; values below 15 rise by 1.
    // The timer also stops itself if the bar is no longer visible.
    const int step = std::max(alphaBlendValue_ / 15, 1);
    fadeAlpha_ = std::min(fadeAlpha_ + step, int(alphaBlendValue_));
    SetLayeredWindowAlpha(popup_->Handle(), static_cast<std::uint8_t>(fadeAlpha_));
    if (fadeAlpha_ >= alphaBlendValue_ || !popup_->Visible())
        fadeTimer_->SetEnabled(false);
}

void TskSkinTrackEdit::HideTrackBar() {
    if (!popup_->Visible())
        return;
    if (fadeTimer_)
        fadeTimer_->SetEnabled(false);
    popup_->SetVisible(false);
    // ShowTrackBar sets an alpha only while blending is on, so full opacity is restored here for a
    // later opening without it.
    if (alphaBlend_)
        SetLayeredWindowAlpha(popup_->Handle(), 255);
}

// --- keys, wheel and text ---------------------------------------------------------------

void TskSkinTrackEdit::StepBy(int delta) {
    if (popup_->Visible())
        popup_->SetValue(popup_->Value() + delta);  // its OnChange updates the edit
    else
        SetValue(value_ + delta);
}

void TskSkinTrackEdit::KeyDown(std::uint16_t& key, TShiftState shift) {
    // The base sees the key first and can alter it through the reference; what it leaves is
    // compared below.
    TskSkinCustomEdit::KeyDown(key, shift);
    if (!supportUpDownKeys_)
        return;
    if (key == VK_UP)
        StepBy(increment_);
    else if (key == VK_DOWN)
        StepBy(-increment_);
}

void TskSkinTrackEdit::KeyPress(char16_t& key) {
    if (!IsValidTrackEditChar(key, Text(), ReadOnly())) {
        // A refused character is zeroed and never reaches the base. Enter is among them, since
        // IsValidTrackEditChar rejects 13.
        key = 0;
        MessageBeep(0);
        return;
    }
    TskSkinCustomEdit::KeyPress(key);
}

void TskSkinTrackEdit::Change() {
    if (correctingText_)
        return;
    if (!settingText_) {
        // With a range of 10 to 50, typing "1" sets the value to 10 but leaves the text alone,
        // while "99" sets 50 and rewrites the text. Text that does not parse, such as "" or "-",
        // leaves the value as it was.
        if (std::optional<int> typed = ParseTrackEditText(Text())) {
            const int clamped = ClampTrackValue(*typed, minValue_, maxValue_);
            value_ = clamped;
            if (TrackTextNeedsCorrection(*typed, clamped, minValue_)) {
                // The nested Change caused by SetText returns at once, so the base's Change runs a
                // single time, after the text is final.
                correctingText_ = true;
                SetText(std::to_string(clamped));
                SetSelStart(GetTextLen());
                correctingText_ = false;
            }
        }
    }
    TskSkinCustomEdit::Change();
}

void TskSkinTrackEdit::WndProc(TMessage& m) {
    switch (m.Msg) {
        case CM_CANCELMODE:
            // Replaces the base's handling: any other control taking over closes the bar.
            if (reinterpret_cast<TControl*>(m.LParam) != popup_)
                HideTrackBar();
            return;
        case WM_KILLFOCUS:
            TskSkinCustomEdit::WndProc(m);
            HideTrackBar();
            // Replaces unfinished text such as "-" with the current value.
            WriteValueText();
            return;
        case WM_MOUSEWHEEL:
            // The high word is a signed distance; without the cast a roll of -120 would read as
            // 65416. Rolling towards the user adds the increment, rolling away subtracts it.
            StepBy(static_cast<std::int16_t>(HiWord(static_cast<std::uintptr_t>(m.WParam))) <= 0
                       ? increment_
                       : -increment_);
            m.Result = 1;
            return;
        default:
            TskSkinCustomEdit::WndProc(m);
    }
}

}  // namespace corvane
