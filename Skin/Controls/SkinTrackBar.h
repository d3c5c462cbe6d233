#pragma once
// The skinned track bar of the volume and level settings: drawn from a
// "trackbar" element ("htrackbar" horizontal, "trackbar" vertical). The
// element's picture is the groove; an optional second picture shows the
// groove before the thumb as filled; a thumb picture moves along the
// element's track area. The value changes by dragging the thumb, clicking the
// groove (JumpWhenClick), the arrow keys and the wheel.

#include "Skin/Controls/SkinCustomControl.h"
#include "Skin/Controls/TrackBarGeometry.h"

namespace corvane {

class TskSkinTrackBar : public TskSkinCustomControl {
public:
    explicit TskSkinTrackBar(TComponent* owner);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Value() const { return value_; }
    void SetValue(int value);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value);
    bool JumpWhenClick() const { return jumpWhenClick_; }
    void SetJumpWhenClick(bool value) { jumpWhenClick_ = value; }
    bool MouseSupport() const { return mouseSupport_; }
    void SetMouseSupport(bool value) { mouseSupport_ = value; }
    bool CanFocused() const { return canFocused_; }
    void SetCanFocused(bool value);
    bool Dragging() const { return dragging_; }

    // The thumb at the control's size and value now.
    TskTrackBarLayout Layout();

    TNotifyEvent OnChange;
    TNotifyEvent OnLastChange;
    TNotifyEvent OnStartDragButton;

protected:
    void FetchSkinParams() override;
    void CalcSkinSize(int& width, int& height) override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void WndProc(TMessage& m) override;
    void Dispatch(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void WMMouseWheel(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;

private:
    bool Framed() const;
    skin::TRect TrackRect() const;
    void ThumbSize(int& width, int& height) const;
    void StepBy(int delta);
    void Jump(int x, int y);
    bool FocusedNow() const;

    int minValue_ = 0;
    int maxValue_ = 100;
    int value_ = 50;
    bool vertical_ = false;
    bool jumpWhenClick_ = false;
    bool mouseSupport_ = true;
    bool canFocused_ = false;
    bool dragging_ = false;
    int dragStart_ = 0;
    int dragOffset_ = 0;
    TskTrackBarLayout layout_;

    bool hasElement_ = false;
    skin::TRect activeSkinRect_;
    skin::TRect trackArea_;
    skin::TRect trackAreaNow_;
    skin::TRect buttonRect_;
    skin::TRect activeButtonRect_;
    bool buttonTransparent_ = false;
    TColor buttonTransparentColor_ = clBlack;
};

}  // namespace corvane
