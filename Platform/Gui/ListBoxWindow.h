#pragma once
// The platform's list box window, what the component library's list box
// stands on: items (a text and a pointer-sized value each), the selection,
// the top index and the item geometry, driven by the LB_ messages, the mouse,
// the keys, the wheel and WM_VSCROLL / WM_HSCROLL, and painted by itself.
// Everything it does happens in its default handling (DefaultHandler and
// PaintWindow), so a control built on it sees each message first and decides
// whether the window gets it. It keeps its scroll information by handle
// (GetScrollInfo) and draws no bar: the skinned lists draw their own bars and
// give the window no non-client area.
//
// Owner-drawn styles paint each item through CN_DRAWITEM (the platform's
// WM_DRAWITEM as the component library reflects it back to the control);
// selection changes made by the user come as CN_COMMAND with LBN_SELCHANGE or
// LBN_DBLCLK in the high word of WParam.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Gui/ListBoxEntries.h"
#include "Platform/Gui/ListBoxGeometry.h"
#include "Platform/Gui/ListRecords.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

// The window's creation styles that change its behaviour.
struct TListBoxWindowStyle {
    bool ownerDraw = false;
    bool multipleSel = false;  // a click toggles an item
    bool extendedSel = false;  // Shift and Ctrl extend the selection
    bool sorted = false;       // LB_ADDSTRING inserts in order, ignoring case
    bool multiColumn = false;  // items flow down, then into the next column
};

class TListBoxWindow : public TWinControl {
public:
    explicit TListBoxWindow(TComponent* owner);

protected:
    const TListBoxWindowStyle& WindowStyle() const { return style_; }
    // Takes new styles; the selection is cleared, the items stay.
    void SetWindowStyle(const TListBoxWindowStyle& style);

    void DefaultHandler(TMessage& m) override;
    void PaintWindow(HDC dc) override;
    void WMLButtonDown(TMessage& m) override;
    void WMLButtonUp(TMessage& m) override;
    void WMLButtonDblClk(TMessage& m) override;
    void WMMouseMove(TMessage& m) override;
    void WMMouseWheel(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    // Tells the control about a user's change (CN_COMMAND, see above).
    void Notify(int code);

private:
    bool HandleListMessage(TMessage& m);
    bool HandleSelectionMessage(TMessage& m);
    int InsertEntry(int index, const char* text);
    int DeleteEntry(int index);
    void ResetContent();
    int SetCurSel(int index);
    int SetSel(bool select, int index);
    LRESULT ItemFromPoint(TPoint p) const;
    bool ValidIndex(int index) const { return entries_.Valid(index); }
    int Count() const { return entries_.Count(); }
    bool Multi() const { return entries_.Multi(); }

    TListBoxGeometry Geometry() const;
    void SetTop(int top);
    void MakeVisible(int index);
    void UpdateScrollInfo();
    void Scroll(int code, int thumb, bool horizontal);

    // Input: a press or a drag at a point, a navigation key.
    void PressAt(TPoint p, WPARAM keys);
    void DragTo(TPoint p);
    void KeyNavigate(WPARAM key);
    void MoveCaret(int index, bool extend, bool toggleOnly);

    void PaintItem(HDC dc, int index);

    TListBoxWindowStyle style_;
    TListBoxEntries entries_;
    int top_ = 0;
    int itemHeight_ = 16;
    int columnWidth_ = 64;
    bool tracking_ = false;
};

}  // namespace corvane
