#pragma once
// An integer entry field with an edit button that drops a skinned track bar
// below (or above) it. Typing, the Up and Down keys, the wheel and the bar
// all change one Value kept between MinValue and MaxValue. A typed number
// that can still grow into the range ("1" on the way to "15" with MinValue
// 10) stays as typed while Value holds the clamped number; one that passed
// the range is rewritten at once; leaving the field always shows Value.

#include <memory>

#include "Platform/Gui/Timer.h"
#include "Skin/BoxControls/SkinCustomEdit.h"
#include "Skin/BoxControls/SkinPopupTrackBar.h"

namespace corvane {

enum TskTrackBarPopupKind { tbpRight, tbpLeft };

class TskSkinTrackEdit : public TskSkinCustomEdit {
public:
    explicit TskSkinTrackEdit(TComponent* owner);
    ~TskSkinTrackEdit() override;

    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }
    int Value() const { return value_; }
    void SetValue(int value);
    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }
    bool SupportUpDownKeys() const { return supportUpDownKeys_; }
    void SetSupportUpDownKeys(bool value) { supportUpDownKeys_ = value; }
    TskTrackBarPopupKind PopupKind() const { return popupKind_; }
    void SetPopupKind(TskTrackBarPopupKind value) { popupKind_ = value; }
    int TrackBarWidth() const { return trackBarWidth_; }
    void SetTrackBarWidth(int value) { trackBarWidth_ = value; }
    const std::string& TrackBarSkinDataName() const { return trackBarSkinDataName_; }
    void SetTrackBarSkinDataName(const std::string& value) { trackBarSkinDataName_ = value; }
    bool JumpWhenClick() const { return popup_->JumpWhenClick(); }
    void SetJumpWhenClick(bool value) { popup_->SetJumpWhenClick(value); }
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool value) { alphaBlend_ = value; }
    bool AlphaBlendAnimation() const { return alphaBlendAnimation_; }
    void SetAlphaBlendAnimation(bool value) { alphaBlendAnimation_ = value; }
    std::uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(std::uint8_t value) { alphaBlendValue_ = value; }

    TskSkinPopupTrackBar* PopupTrackBar() const { return popup_; }
    void ShowTrackBar();
    void HideTrackBar();

protected:
    void WndProc(TMessage& m) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    void Change() override;

private:
    void ButtonClick(TObject* sender);
    void TrackBarChanged(TObject* sender);
    void StepBy(int delta);
    void WriteValueText();
    void FadeStep();

    TskSkinPopupTrackBar* popup_;
    std::unique_ptr<TTimer> fadeTimer_;
    int fadeAlpha_ = 0;
    int minValue_ = 0;
    int maxValue_ = 100;
    int value_ = 0;
    int increment_ = 1;
    bool supportUpDownKeys_ = true;
    TskTrackBarPopupKind popupKind_ = tbpRight;
    int trackBarWidth_ = 0;
    std::string trackBarSkinDataName_ = "htrackbar";
    bool alphaBlend_ = false;
    bool alphaBlendAnimation_ = false;
    std::uint8_t alphaBlendValue_ = 0;
    bool settingText_ = false;
    bool correctingText_ = false;
};

}  // namespace corvane
