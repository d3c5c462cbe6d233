/*
 * Runs a list window on behalf of the skinned list box held in skinListBox_. WndProc offers each
 * message to that owner first, and the owner may swallow it. What remains is answered here or goes
 * to the platform list and then to AfterMessage, which has the owner's scroll bars updated. The
 * input overrides tell the owner before the inherited handler, and painting takes the items and
 * the free background from it. While skinListBox_ is null, input, item drawing and painting fall
 * back to the platform list.
 */
#include "Skin/BoxControls/SkListBox.h"

#include <algorithm>

#include "Platform/Base/ListMessages.h"
#include "Platform/Base/ScrollInfo.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/SkinListBox.h"
#include "Skin/Controls/SkinScrollBar.h"

namespace corvane {

namespace {

// The skin library's painting queries and their answers.
constexpr LPARAM kPaintBackgroundKey = 16802;
constexpr LRESULT kPaintToDCAnswer = 12851;

}  // namespace

TskListBox::TskListBox(TComponent* owner) : TCustomListBox(owner) {
    SetControlStyle(csCaptureMouse | csOpaque | csDoubleClicks);
    SetTabStop(true);
}

// Widening uses up the horizontal offset first, so content scrolled to its right end leaves no gap
// there. With an offset of 50, going from 200 to 230 pixels leaves 20, and going to 300 stops at
// 0. Narrowing raises the offset by the lost width. An offset of 0 stays as it is.
void TskListBox::SetBounds(int left, int top, int width, int height) {
    const int oldWidth = Width();
    TCustomListBox::SetBounds(left, top, width, height);
    if (Width() != oldWidth && horizontalOffset_ >= 1) {
        horizontalOffset_ = std::max(0, horizontalOffset_ + oldWidth - Width());
        Invalidate();
    }
}

void TskListBox::WndProc(TMessage& m) {
    if (skinListBox_) {
        // passOn starts true, so a message continues unless the owner clears it. A swallowed
        // message skips AfterMessage as well, and then the owner must bring its bars up to date
        // itself.
        bool passOn = true;
        skinListBox_->ListBoxWProc(m, passOn);
        if (!passOn)
            return;
    }
    if (m.Msg == CM_BSF_PAINTTODC) {
        m.Result = kPaintToDCAnswer;
        return;
    }
    // Only an empty list answers this query. The answer is given without an owner too, though
    // nothing is painted then.
    if (m.Msg == CM_BSF_PAINTBGDC && m.LParam == kPaintBackgroundKey && Count() == 0) {
        if (skinListBox_)
            PaintOnDC(reinterpret_cast<HDC>(m.WParam), [this](TCanvas& c) {
                skinListBox_->PaintListBackground(c, Rect(0, 0, Width(), Height()));
            });
        m.Result = kPaintBackgroundKey;
        return;
    }
    // The list scrolls by the skinned bars' rule (one line a notch), not its own.
    if (m.Msg == WM_MOUSEWHEEL && skinListBox_) {
        Wheel(m);
        m.Result = 1;
        return;
    }
    TCustomListBox::WndProc(m);
    AfterMessage(m);
}

void TskListBox::AfterMessage(TMessage& m) {
    if (!skinListBox_)
        return;
    // The bars follow every message that changes the items or moves the list,
    // never its painting: a bar repainted while the list paints nests paints.
    switch (m.Msg) {
        case WM_KEYDOWN:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case LB_SETCURSEL:
        case LB_SETTOPINDEX:
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_DELETESTRING:
        case LB_RESETCONTENT:
            skinListBox_->UpdateScrollBars();
            break;
        case WM_LBUTTONDBLCLK:
            skinListBox_->ListBoxDblClick();
            break;
        default:
            break;
    }
}

void TskListBox::Wheel(const TMessage& m) {
    // The wheel distance is the signed high word of WParam, hence the cast: 0xFF88 has to read as
    // -120, not 65416. Only the sign counts, so a fast turn still moves one step per message.
    const bool up = static_cast<std::int16_t>(HiWord(m.WParam)) > 0;
    // The vertical bar has precedence; the wheel moves the list sideways only when there is no
    // vertical bar.
    if (skinListBox_->VScrollBar()) {
        Perform(WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN, 0);
        skinListBox_->UpdateScrollBars();
    } else if (TskSkinScrollBar* h = skinListBox_->HScrollBar()) {
        h->SetPosition(h->Position() + (up ? -h->SmallChange() : h->SmallChange()));
    }
}

void TskListBox::PaintWindow(HDC dc) {
    if (Width() <= 0 || Height() <= 0)
        return;
    TCustomListBox::PaintWindow(dc);
    if (!skinListBox_)
        return;
    int bottom = 0;
    if (Count() > 0 && Columns() <= 0) {
        // Finds the last visible item, to paint from its lower edge down. With a height of 100,
        // items of 18, top index 3 and 6 items, min(3 + 5, 5) gives item 5, whose bottom is 54, so
        // the background fills 54 to 100. An empty list keeps bottom at 0 and is filled whole. The
        // inner max prevents a division by zero.
        const int last = std::min(TopIndex() + Height() / std::max(ItemHeight(), 1), Count() - 1);
        bottom = ItemRect(last).Bottom;
    } else if (Count() > 0) {
        // In a list with columns the free area is not one strip below a last item, so nothing is
        // filled.
        return;
    }
    if (bottom < Height())
        PaintOnDC(dc, [this, bottom](TCanvas& c) {
            skinListBox_->PaintListBackground(c, Rect(0, bottom, Width(), Height()));
        });
}

void TskListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    if (skinListBox_)
        skinListBox_->DrawListItem(Canvas(), index, rect, state);
    else
        TCustomListBox::DrawItem(index, rect, state);
}

void TskListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (skinListBox_)
        skinListBox_->ListBoxMouseDown(button, shift, x, y);
    TCustomListBox::MouseDown(button, shift, x, y);
}

void TskListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (skinListBox_)
        skinListBox_->ListBoxMouseUp(button, shift, x, y);
    TCustomListBox::MouseUp(button, shift, x, y);
}

void TskListBox::MouseMove(TShiftState shift, int x, int y) {
    if (skinListBox_)
        skinListBox_->ListBoxMouseMove(shift, x, y);
    TCustomListBox::MouseMove(shift, x, y);
}

void TskListBox::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (skinListBox_) {
        skinListBox_->ListBoxKeyDown(key, shift);
        // Left and Right move the horizontal bar by its small change. The key is then zeroed so
        // that the inherited handler does not also move the selection. It is tested after the
        // owner's handler, which takes it by reference and may have changed it.
        TskSkinScrollBar* h = skinListBox_->HScrollBar();
        if (h && (key == VK_LEFT || key == VK_RIGHT)) {
            h->SetPosition(h->Position() + (key == VK_LEFT ? -h->SmallChange() : h->SmallChange()));
            key = 0;
        }
    }
    TCustomListBox::KeyDown(key, shift);
}

void TskListBox::KeyUp(std::uint16_t& key, TShiftState shift) {
    // Key-up goes to the owner like key-down, so OnListBoxKeyUp is heard.
    if (skinListBox_)
        skinListBox_->ListBoxKeyUp(key, shift);
    TCustomListBox::KeyUp(key, shift);
}

void TskListBox::KeyPress(char16_t& key) {
    if (skinListBox_)
        skinListBox_->ListBoxKeyPress(key);
    TCustomListBox::KeyPress(key);
}

void TskListBox::Click() {
    if (skinListBox_)
        skinListBox_->ListBoxClick();
    TCustomListBox::Click();
}

void TskListBox::CMEnter(TMessage& m) {
    if (skinListBox_)
        skinListBox_->ListBoxEnter();
    TCustomListBox::CMEnter(m);
}

void TskListBox::CMExit(TMessage& m) {
    if (skinListBox_)
        skinListBox_->ListBoxExit();
    TCustomListBox::CMExit(m);
}

}  // namespace corvane
