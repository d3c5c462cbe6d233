/*
 * Lays its sections side by side from the left edge and turns mouse input into presses, clicks and
 * divider drags. DefaultHandler answers the header messages and sends button and move messages to
 * Press, Track and Release, which rely on HitTest and SectionRect for positions. pressed_ and
 * tracking_ hold the section being pressed or resized, or -1; a press sets at most one of them and
 * the release clears it. A drag changes the stored width here and reports each step to the parent
 * through NotifyParent.
 */
#include "Platform/Gui/HeaderWindow.h"

#include <algorithm>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

THeaderWindow::THeaderWindow(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(csOpaque);
    SetColor(clBtnFace);
}

void THeaderWindow::SetSections(std::vector<TSection> sections) {
    sections_ = std::move(sections);
    // A press or drag on a section that no longer exists is dropped, since both indices are later
    // used on sections_ without a range check.
    if (pressed_ >= Count())
        pressed_ = -1;
    if (tracking_ >= Count())
        tracking_ = -1;
    Invalidate();
}

// Adds up the widths before the section, so index must be within 0 and Count() - 1. Widths of 100
// and 50 put section 1 at 100 to 150.
TRect THeaderWindow::SectionRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += sections_[i].width;
    return Rect(left, 0, left + sections_[index].width, ClientHeight());
}

THDHitTestInfo THeaderWindow::HitTest(TPoint p) const {
    THDHitTestInfo info;
    info.pt = p;
    // Outside the client area two flags can be combined, such as above and to the left, and no
    // section is looked for.
    if (p.Y < 0)
        info.flags |= HHT_ABOVE;
    if (p.Y >= ClientHeight())
        info.flags |= HHT_BELOW;
    if (p.X < 0)
        info.flags |= HHT_TOLEFT;
    if (p.X >= ClientWidth())
        info.flags |= HHT_TORIGHT;
    if (info.flags)
        return info;
    // A divider wins over the sections beside it; the last one found is the
    // rightmost, so a zero-width section's divider can still be pulled open.
    for (int i = 0; i < Count(); ++i) {
        int edge = SectionRect(i).Right;
        // With an edge at 100 the grip covers x from 96 to 103. For widths 100 and 0 both edges
        // lie at 100, and the loop ends with item 1.
        if (p.X >= edge - kDividerGrip && p.X < edge + kDividerGrip) {
            info.flags = HHT_ONDIVIDER;
            info.iItem = i;
        }
    }
    if (info.flags)
        return info;
    for (int i = 0; i < Count(); ++i) {
        if (SectionRect(i).Contains(p)) {
            info.flags = HHT_ONHEADER;
            info.iItem = i;
            return info;
        }
    }
    info.flags = HHT_NOWHERE;
    return info;
}

void THeaderWindow::Layout(THDLayout& layout) const {
    if (!layout.prc)
        return;
    TCanvas measure;
    measure.Font().Assign(Font());
    // The row is as high as a line of text in the header's font plus 6 pixels.
    int height = measure.TextHeight("Wg") + 6;
    TRect& r = *layout.prc;
    if (layout.pwpos) {
        layout.pwpos->x = r.Left;
        layout.pwpos->y = r.Top;
        layout.pwpos->cx = r.Width();
        layout.pwpos->cy = height;
    }
    // The header takes its row off the top of the caller's rectangle and leaves the rest for the
    // content. With a height of 20, a top of 0 becomes 20. The position is filled in first because
    // it needs the old top.
    r.Top += height;
}

void THeaderWindow::DefaultHandler(TMessage& m) {
    switch (m.Msg) {
        case HDM_GETITEMCOUNT:
            m.Result = Count();
            break;
        case HDM_GETITEMRECT: {
            int i = static_cast<int>(m.WParam);
            // The index comes from the message, so it is checked here before SectionRect uses it;
            // a null rectangle pointer also gives 0.
            bool valid = i >= 0 && i < Count() && m.LParam;
            if (valid)
                *reinterpret_cast<TRect*>(m.LParam) = SectionRect(i);
            m.Result = valid ? 1 : 0;
            break;
        }
        case HDM_HITTEST:
            if (auto* info = reinterpret_cast<THDHitTestInfo*>(m.LParam)) {
                *info = HitTest(info->pt);
                m.Result = info->iItem;
            }
            break;
        case HDM_LAYOUT:
            if (auto* layout = reinterpret_cast<THDLayout*>(m.LParam))
                Layout(*layout);
            m.Result = 1;
            break;
        case WM_LBUTTONDOWN:
            Press(PointFromLParam(m.LParam));
            break;
        case WM_MOUSEMOVE:
            Track(PointFromLParam(m.LParam));
            break;
        case WM_LBUTTONUP:
            Release(PointFromLParam(m.LParam));
            break;
        default:
            TWinControl::DefaultHandler(m);
            break;
    }
}

LRESULT THeaderWindow::NotifyParent(int code, int item, int width) {
    if (!Parent())
        return 0;
    // hd and nm live only for this call, so a parent that wants the data later must copy it. A
    // negative width means there is none to report and pitem is null; a width of 0 is still passed
    // on.
    THDItem hd{HDI_WIDTH, width};
    TNMHeader nm;
    nm.hdr = {Handle(), 0, code};
    nm.iItem = item;
    nm.pitem = width >= 0 ? &hd : nullptr;
    return SendMessage(Parent()->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
}

void THeaderWindow::Press(TPoint p) {
    THDHitTestInfo hit = HitTest(p);
    // Captures the mouse so that a drag or press still gets its moves and its release outside the
    // header.
    SetMouseCapture(true);
    if (hit.flags == HHT_ONDIVIDER) {
        tracking_ = hit.iItem;
        NotifyParent(HDN_BEGINTRACK, tracking_, sections_[tracking_].width);
    } else if (hit.flags == HHT_ONHEADER) {
        pressed_ = hit.iItem;
        Invalidate();
    }
}

void THeaderWindow::Track(TPoint p) {
    if (tracking_ < 0)
        return;
    // The divider follows the pointer but stops at the section's left edge. With Left at 100, x
    // 130 gives a width of 30 and x 80 gives 0.
    int width = std::max(0, p.X - SectionRect(tracking_).Left);
    if (width == sections_[tracking_].width)
        return;
    // HDN_TRACK goes out while the old width is still stored, HDN_ITEMCHANGED after the new one
    // is. Neither reply is looked at, so the parent cannot refuse a width.
    NotifyParent(HDN_TRACK, tracking_, width);
    sections_[tracking_].width = width;
    Invalidate();
    NotifyParent(HDN_ITEMCHANGED, tracking_, width);
}

void THeaderWindow::Release(TPoint p) {
    SetMouseCapture(false);
    if (tracking_ >= 0) {
        int item = tracking_;
        // Cleared before the parent is told, so the drag is already over while its handler runs.
        tracking_ = -1;
        NotifyParent(HDN_ENDTRACK, item, sections_[item].width);
        return;
    }
    int item = pressed_;
    pressed_ = -1;
    if (item < 0)
        return;
    Invalidate();
    // Releasing outside the pressed section cancels the click, but the section is still repainted
    // as raised.
    if (SectionRect(item).Contains(p))
        NotifyParent(HDN_ITEMCLICK, item);
}

void THeaderWindow::WMLButtonDown(TMessage& m) {
    // The header acts on the message before the inherited mouse handling sees it; the other two
    // mouse handlers keep the same order.
    DefaultHandler(m);
    TWinControl::WMLButtonDown(m);
}

void THeaderWindow::WMLButtonUp(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMLButtonUp(m);
}

void THeaderWindow::WMMouseMove(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMMouseMove(m);
}

void THeaderWindow::PaintWindow(HDC dc) {
    TCanvas c;
    c.SetHandle(dc);
    c.Brush().SetColor(clBtnFace);
    // Fills the whole client area, including the space to the right of the last section, which no
    // section paints.
    c.FillRect(ClientRect());
    c.Font().Assign(Font());
    for (int i = 0; i < Count(); ++i) {
        TRect r = SectionRect(i);
        // A section of zero width draws nothing, though its divider can still be grabbed.
        if (r.IsEmpty())
            continue;
        bool down = i == pressed_;
        // A raised button; a pressed one is sunken, its text a pixel lower.
        c.Pen().SetColor(down ? clBtnShadow : clBtnHighlight);
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Left, r.Top);
        c.LineTo(r.Right, r.Top);
        c.Pen().SetColor(down ? clBtnHighlight : clBtnShadow);
        c.MoveTo(r.Right - 1, r.Top);
        c.LineTo(r.Right - 1, r.Bottom - 1);
        c.LineTo(r.Left - 1, r.Bottom - 1);
        TRect text = Rect(r.Left + 6, r.Top, r.Right - 6, r.Bottom);
        if (down)
            text.Offset(1, 1);
        c.Brush().SetStyle(bsClear);
        c.DrawText(sections_[i].text, text,
                   DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                       AlignmentTextFlag(sections_[i].alignment));
        c.Brush().SetStyle(bsSolid);
    }
    // The device context belongs to the caller, so the canvas lets go of it before it is
    // destroyed.
    c.SetHandle(nullptr);
}

}  // namespace corvane
