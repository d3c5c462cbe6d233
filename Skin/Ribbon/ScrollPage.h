#pragma once
// A container that scrolls its children along one axis when they do not
// fit: two 12-pixel arrow strips appear in its non-client area at both ends
// of the client area, and pressing (or, with HotScroll, hovering over) an
// arrow moves the children by a step on a timer. A click moves one step;
// holding moves one step per tick and one more at release. Sideways for the
// ribbon's pages, upright for the application menu's.

#include <cstdint>

#include "Platform/Gui/CustomControl.h"

namespace corvane {

class TskSkinData;

// One arrow strip, in window coordinates.
struct TskScrollArrow {
    TRect Rect;
    bool MouseIn = false;
    bool Down = false;
    bool Visible = false;
};

enum TskScrollAxis { skSideways, skUpright };

class TskScrollPage : public TCustomControl {
public:
    static constexpr int kArrowSize = 12;
    // The arrows' hit-test codes.
    static constexpr int kHitStart = 119;
    static constexpr int kHitEnd = 120;
    // Scroll directions.
    static constexpr int kNone = 0, kStart = 1, kEnd = 2;

    TskScrollPage(TComponent* owner, TskScrollAxis axis);
    ~TskScrollPage() override;

    bool CanScroll() const { return canScroll_; }
    void SetCanScroll(bool value) { canScroll_ = value; }
    bool HotScroll = false;
    int ScrollOffset() const { return scrollOffset_; }
    // Negative values are refused.
    void SetScrollOffset(int value);
    int ScrollTimerInterval() const { return scrollTimerInterval_; }
    // Values of 0 or below are refused.
    void SetScrollTimerInterval(int value);

    // Re-measures the content and shows, hides and adjusts the scrolling.
    void CheckScroll();
    void SetBounds(int left, int top, int width, int height) override;

    // --- state --------------------------------------------------------------------------------
    TskScrollAxis Axis() const { return axis_; }
    bool ArrowsShown() const { return arrows_[0].Visible; }
    const TskScrollArrow& Arrow(int index) const { return arrows_[index & 1]; }
    int Position() const { return position_; }
    int Extent() const { return extent_; }
    int ClientAtCheck() const { return clientAtCheck_; }
    int ScrollDirection() const { return scrollDirection_; }

protected:
    void ChangeBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& m) override;
    void AdjustClientRect(TRect& rect) const override;
    // True while checks are held (the application menu's hidden pages).
    virtual bool CheckHeld() const { return false; }
    // The skin whose "resizetoolbutton" draws the arrows, or null for the
    // plain look.
    virtual const TskSkinData* ArrowSkin() const { return nullptr; }
    // After the children moved by a step.
    virtual void Stepped() {}
    // The client size along the axis.
    int ClientExtent() const;

private:
    void ShowArrows(bool show);
    void StartScroll(int direction);
    void StopScroll();
    void StopScrollWithStep(int direction);
    void ScrollStep(int direction);
    void MoveChildren(int delta);
    void PlaceArrows();
    void RepaintArrows();
    void DrawArrows(HDC dc);
    void DrawArrow(TCanvas& canvas, int index);
    void LeaveTick();
    void ClearHotArrow();
    bool ScrollMessage(TMessage& m);
    int HitTestArrows(TPoint screen) const;

    TskScrollAxis axis_;
    bool canScroll_ = true;
    int scrollDirection_ = kNone;
    int extent_ = 0;
    int position_ = 0;
    int clientAtCheck_ = 0;
    int applied_ = 0;
    int growth_ = 0;
    int scrollOffset_ = 0;
    int scrollTimerInterval_ = 50;
    TskScrollArrow arrows_[2];
    bool pointerInside_ = false;
    bool scrollTimer_ = false;
    bool leaveTimer_ = false;
};

}  // namespace corvane
