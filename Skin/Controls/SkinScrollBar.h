#pragma once
// The skinned scroll bar of every list, memo and list box: drawn from a
// "scrollbar" element ("hscrollbar", "vscrollbar", or "bothhscrollbar" when
// it shares a corner with a second bar). The element's picture holds the
// background with both arrow buttons; hot and pressed button pictures lie
// over it and a thumb, stretched to the page, slides in the track. Arrow
// buttons and presses on the track repeat while held: first after 500 ms,
// then every 50 ms. Lists drive it with SetRange and SetPosition.

#include <string>

#include "Skin/Controls/ScrollBarGeometry.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

enum TScrollBarKind { sbHorizontal = 0, sbVertical = 1 };

class TskSkinScrollBar : public TskSkinCustomControl {
public:
    explicit TskSkinScrollBar(TComponent* owner);
    ~TskSkinScrollBar() override;

    int Min() const { return range_.Min; }
    void SetMin(int value);
    int Max() const { return range_.Max; }
    void SetMax(int value);
    int Position() const { return range_.Position; }
    void SetPosition(int value);
    int PageSize() const { return range_.PageSize; }
    void SetPageSize(int value);
    // All four at once without OnChange: how a list keeps the bar in step.
    void SetRange(int min, int max, int position, int pageSize);
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int value);
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int value);
    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind value);
    bool Both() const { return both_; }
    void SetBoth(bool value);
    int BothMarkerWidth() const { return bothMarkerWidth_; }
    void SetBothMarkerWidth(int value);
    const std::string& BothSkinDataName() const { return bothSkinDataName_; }
    void SetBothSkinDataName(const std::string& value) { bothSkinDataName_ = value; }
    bool CanFocused() const { return canFocused_; }
    void SetCanFocused(bool value);

    // The geometry the bar paints and is pressed with, at its size now.
    TskScrollBarLayout Layout();
    int HotPart() const { return hotPart_; }
    int DownPart() const { return downPart_; }
    bool Dragging() const { return dragging_; }
    int RepeatKind() const { return repeatKind_; }

    TNotifyEvent OnChange;
    TNotifyEvent OnLastChange;
    TNotifyEvent OnUpButtonClick;
    TNotifyEvent OnDownButtonClick;
    TNotifyEvent OnPageUp;
    TNotifyEvent OnPageDown;

protected:
    void FetchSkinParams() override;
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
    void CMEnabledChanged(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;

private:
    struct TPartState {
        bool MouseIn = false;
        bool Pressed = false;
    };

    void CalcRects();
    void Step(int delta);
    void IncreaseClick();
    void DecreaseClick();
    void UpdateHover(int x, int y);
    void PartLeft(int part);
    void PartEntered(int part);
    void PressPart(int part, int x, int y);
    void PressTrack(int x, int y);
    void ReleasePart();
    void RepeatTick();
    void PageTick(bool towardsMin);
    void StartRepeatTimer(int ms);
    void StopRepeatTimer();
    bool BeforeThumb(int x, int y) const;
    bool BeyondThumb(int x, int y) const;
    bool ThumbLooksPressed() const;
    void DrawSkinButton(TCanvas& c, int part, const skin::TRect& hot, const skin::TRect& down);
    void DrawSkinThumb(TCanvas& c);
    void DrawPlainPart(TCanvas& c, const skin::TRect& r, bool pressedLook, bool hotLook);

    TskScrollRange range_;
    int smallChange_ = 1;
    int largeChange_ = 1;
    TScrollBarKind kind_ = sbHorizontal;
    bool both_ = false;
    int bothMarkerWidth_ = 19;
    std::string bothSkinDataName_ = "bothhscrollbar";
    std::string savedSkinDataName_;
    bool canFocused_ = false;

    bool hasElement_ = false;
    TskScrollBarElement element_;
    skin::TRect activeUpButtonRect_, downUpButtonRect_;
    skin::TRect activeDownButtonRect_, downDownButtonRect_;
    skin::TRect activeThumbRect_, downThumbRect_;
    int thumbOffset1_ = 0, thumbOffset2_ = 0;
    bool thumbTransparent_ = false;
    TColor thumbTransparentColor_ = clBlack;
    bool thumbStretchEffect_ = false;
    skin::TRect glyphRect_, activeGlyphRect_, downGlyphRect_;
    bool glyphTransparent_ = false;
    TColor glyphTransparentColor_ = clBlack;

    TskScrollBarLayout layout_;
    TPartState parts_[3];
    int hotPart_ = sbpNone;
    int downPart_ = sbpNone;
    int repeatKind_ = 0;
    bool firstTick_ = false;
    bool timerRunning_ = false;
    bool mouseIsDown_ = false;
    bool dragging_ = false;
    int dragStart_ = 0;
    int dragOffset_ = 0;
    int lastMouseX_ = 0;
    int lastMouseY_ = 0;
};

}  // namespace corvane
