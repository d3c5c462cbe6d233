#pragma once
// The platform's header window ("SysHeader32"), the column header a list
// view in report view keeps as a child window. Its sections are the list
// view's columns; it paints them itself (replace its WindowProc to paint it
// otherwise: WM_PAINT carries the device context in WParam), answers
// HDM_GETITEMCOUNT, HDM_GETITEMRECT, HDM_HITTEST and HDM_LAYOUT, presses a
// section under the mouse and lets the dividers be dragged. It tells its
// parent through WM_NOTIFY (a TNMHeader): HDN_ITEMCLICK when a pressed
// section is released over itself, HDN_BEGINTRACK, HDN_TRACK and
// HDN_ITEMCHANGED while a divider moves (the new width in pitem->cxy), then
// HDN_ENDTRACK.

#include <string>
#include <vector>

#include "Platform/Gui/ListRecords.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

class THeaderWindow : public TWinControl {
public:
    struct TSection {
        std::string text;
        int width = 0;
        TAlignment alignment = taLeftJustify;
    };

    explicit THeaderWindow(TComponent* owner);

    // The window class the platform registers headers under.
    std::string ClassName() const override { return "SysHeader32"; }
    void SetSections(std::vector<TSection> sections);
    // Pixels on either side of a section's right edge that grab its divider.
    static constexpr int kDividerGrip = 4;

protected:
    void DefaultHandler(TMessage& m) override;
    void PaintWindow(HDC dc) override;
    void WMLButtonDown(TMessage& m) override;
    void WMLButtonUp(TMessage& m) override;
    void WMMouseMove(TMessage& m) override;

private:
    int Count() const { return static_cast<int>(sections_.size()); }
    TRect SectionRect(int index) const;
    THDHitTestInfo HitTest(TPoint p) const;
    void Layout(THDLayout& layout) const;
    LRESULT NotifyParent(int code, int item, int width = -1);
    void Press(TPoint p);
    void Release(TPoint p);
    void Track(TPoint p);

    std::vector<TSection> sections_;
    int pressed_ = -1;
    int tracking_ = -1;
};

}  // namespace corvane
