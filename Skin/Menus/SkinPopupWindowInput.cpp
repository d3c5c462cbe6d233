// A menu level's input: the keys while the menu is shown, the selection, the
// scroll strips and their timer, and the mouse, polled while the level is
// shown as it never captures it.

#include "Platform/Gui/Button.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Menus/MenuLevelLayout.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

// Turns keys, timer ticks and mouse positions into changes of one menu level's selection,
// scrolling and submenus. MenuKeyDown takes the keys, PollMouse the pointer and MouseUp the
// clicks; all work on itemIndex_, where -1 means no selection, and drive the items through
// ItemEnter, ItemLeave and ItemClick. scrollState_ is 0 at rest, 1 while scrolling up and 2 while
// scrolling down, and the timer repeats the step until StopScrolling. Answering MA_NOACTIVATE
// keeps a press from activating the menu's window.
void TskSkinPopupWindow::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_MOUSEACTIVATE:
            message.Result = MA_NOACTIVATE;
            return;
        case WM_TIMER:
            TCustomControl::WndProc(message);
            if (message.WParam == kScrollTimer)
                ScrollTick();
            return;
        default:
            TCustomControl::WndProc(message);
    }
}

void TskSkinPopupWindow::SelectFirst() {
    for (int i = 0; i < ItemCount(); ++i) {
        TskSkinMenuItem& item = *items_[static_cast<std::size_t>(i)];
        if (item.Selectable()) {
            itemIndex_ = i;
            // Marks a selection made without the pointer. MouseMoveAt clears the mark once the
            // pointer is found on this item, and enters the item again if it has children.
            item.AutoSelected = true;
            item.ItemEnter(true);
            return;
        }
    }
}

void TskSkinPopupWindow::MenuKeyDown(int key) {
    if (!Visible())
        return;
    // Accelerators come before navigation, so a key that matches a caption does not reach the
    // switch.
    if (FindAccelItem(key))
        return;
    const int levels = engine_->LevelCount();
    switch (key) {
        case VK_RETURN:
            if (itemIndex_ != -1)
                Items(itemIndex_)->ItemClick();
            break;
        case VK_ESCAPE:
        case VK_LEFT:
            if (levels >= 2) {
                // The parent is the next to last level: with three open it is Levels(1), and
                // CloseLevels(2) then closes the deepest. The parent's mark is cleared before the
                // close, while this level still exists.
                TskSkinPopupWindow* parent = engine_->Levels(levels - 2);
                if (parent->itemIndex_ != -1) {
                    parent->Items(parent->itemIndex_)->SubMenuOpen = false;
                    parent->Invalidate();
                }
                engine_->CloseLevels(levels - 1);
            } else if (key == VK_ESCAPE) {
                // With a single level open, Escape closes the whole menu and Left does nothing.
                engine_->CloseLevels(0);
            }
            break;
        case VK_UP:
            SelectPrior();
            break;
        case VK_RIGHT:
            // Right only opens submenus; an item without children is not run by it.
            if (itemIndex_ != -1 && Items(itemIndex_)->HasChildren())
                Items(itemIndex_)->ItemClick();
            break;
        case VK_DOWN:
            SelectNext();
            break;
        default:
            break;
    }
}

bool TskSkinPopupWindow::FindAccelItem(int key) {
    for (int i = 0; i < ItemCount(); ++i) {
        TskSkinMenuItem* item = Items(i);
        if (!IsAccel(static_cast<char16_t>(key), item->SourceItem()->Caption()))
            continue;
        // The former item is left only if it differs from the match, so an accelerator for the
        // selected item does not enter and then leave it. ItemClick comes last because it may free
        // this level.
        const int old = itemIndex_;
        item->ItemEnter(false);
        itemIndex_ = i;
        if (old != -1 && old != i)
            Items(old)->ItemLeave();
        item->ItemClick();
        return true;
    }
    return false;
}

// The index must name an existing item, as it is not checked here. itemIndex_ is already the new
// one while the new item is entered and the old one left.
void TskSkinPopupWindow::Select(int index, bool byKey) {
    if (index == itemIndex_)
        return;
    const int old = itemIndex_;
    itemIndex_ = index;
    Items(index)->ItemEnter(byKey);
    if (old != -1)
        Items(old)->ItemLeave();
}

// The next selectable item after the selection, stopping at the end of the
// list. Trailing separators and disabled items are skipped like any others,
// so the selection wraps to the top when no selectable item follows it.
void TskSkinPopupWindow::SelectNext() {
    const int count = ItemCount();
    if (count == 0)
        return;
    auto lastShown = [this](int i) { return scrollMode_ && i == topIndex_ + visibleCount_ - 1; };
    // A selection on the last shown row scrolls first, so that the next item can come into view.
    // With topIndex_ 2 and visibleCount_ 5 that row is index 6. While the strip timer is
    // scrolling, the keys do not scroll as well.
    if (scrollMode_ && scrollState_ == 0 && itemIndex_ != -1 && lastShown(itemIndex_))
        ScrollDown(true);
    int start = itemIndex_ + 1;
    if (start >= count)
        start = 0;
    auto search = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (Items(i)->Selectable())
                return i;
            if (scrollMode_ && scrollState_ == 0 && lastShown(i))
                ScrollDown(true);
        }
        return -1;
    };
    // Searches to the end, then from the top up to the start. With 5 items and item 3 selected it
    // tries 4, then 0 to 3; finding item 3 again changes nothing, as Select ignores the present
    // index.
    int found = search(start, count);
    if (found == -1 && start != 0)
        found = search(0, start);
    if (found != -1)
        Select(found, true);
}

void TskSkinPopupWindow::SelectPrior() {
    const int count = ItemCount();
    if (count == 0)
        return;
    auto firstShown = [this](int i) { return scrollMode_ && i == topIndex_; };
    if (scrollMode_ && scrollState_ == 0 && itemIndex_ != -1 && firstShown(itemIndex_))
        ScrollUp(true);
    int start = itemIndex_ - 1;
    // No selection and the first item both start the search at the last item.
    if (itemIndex_ <= 0)
        start = count - 1;
    auto search = [&](int from, int to) {
        for (int i = from; i > to; --i) {
            if (Items(i)->Selectable())
                return i;
            if (scrollMode_ && scrollState_ == 0 && firstShown(i))
                ScrollUp(true);
        }
        return -1;
    };
    // The `to` bound is left out of the search. With 5 items and item 2 selected this tries 1 and
    // 0, then the second pass tries 4, 3 and 2.
    int found = search(start, -1);
    if (found == -1 && start != count - 1)
        found = search(count - 1, start);
    if (found != -1)
        Select(found, true);
}

// Closes the levels opened from this one and clears the marks of the items that opened them. The
// marks are cleared even when the engine does not list this level.
void TskSkinPopupWindow::CloseSubLevels() {
    const int index = engine_->IndexOfLevel(this);
    if (index >= 0)
        engine_->CloseLevels(index + 1);
    for (auto& item : items_)
        if (item->SubMenuOpen) {
            item->SubMenuOpen = false;
            item->Redraw();
        }
}

void TskSkinPopupWindow::CheckScrollStrips(TPoint p) {
    if (PtInRect(TopStrip(), p)) {
        // Starting only from rest keeps a pointer that moves within the strip from setting the
        // timer again at each move.
        if (scrollState_ == 0 && CanScroll(1))
            StartScrolling(1);
    } else if (PtInRect(BottomStrip(), p)) {
        if (scrollState_ == 0 && CanScroll(2))
            StartScrolling(2);
    } else if (scrollState_ != 0) {
        StopScrolling();
    }
}

void TskSkinPopupWindow::StartScrolling(int state) {
    // Deeper levels close first, since the items they belong to are about to move.
    const int index = engine_->IndexOfLevel(this);
    if (index >= 0)
        engine_->CloseLevels(index + 1);
    scrollState_ = state;
    SetTimer(Handle(), kScrollTimer, 100);
    Invalidate();
}

void TskSkinPopupWindow::StopScrolling() {
    scrollState_ = 0;
    KillTimer(Handle(), kScrollTimer);
    Invalidate();
}

void TskSkinPopupWindow::ScrollTick() {
    if (scrollState_ != 0 && CanScroll(scrollState_)) {
        if (scrollState_ == 1)
            ScrollUp(false);
        else
            ScrollDown(false);
        return;
    }
    // Reached at the end of the list, and also after PollMouse has set scrollState_ to 0: that
    // leaves the timer running, and this tick stops it.
    StopScrolling();
}

void TskSkinPopupWindow::PollMouse() {
    TPoint cursor = GetCursorPos();
    TPoint p = ScreenToClient(cursor);
    // A resting pointer is ignored, so it does not take the selection back from the keys.
    if (p == lastMouse_)
        return;
    lastMouse_ = p;
    // Only the topmost window under the pointer counts, so a level covered by another window does
    // not select beneath it.
    if (WindowFromPoint(cursor) == Handle()) {
        MouseMoveAt(p);
    } else if (scrollMode_ && scrollState_ != 0) {
        scrollState_ = 0;
        Invalidate();
    }
}

void TskSkinPopupWindow::MouseMoveAt(TPoint p) {
    if (scrollMode_)
        CheckScrollStrips(p);
    oldItemIndex_ = itemIndex_;
    // A point on no shown item leaves itemIndex_ as it was, so the selection stays when the
    // pointer moves off the items.
    for (int i = 0; i < ItemCount(); ++i)
        if (Items(i)->Shown && PtInRect(Items(i)->ItemRect, p)) {
            itemIndex_ = i;
            break;
        }
    if (itemIndex_ >= ItemCount())
        itemIndex_ = -1;
    if (itemIndex_ == oldItemIndex_) {
        if (itemIndex_ != -1) {
            TskSkinMenuItem* item = Items(itemIndex_);
            if (item->AutoSelected) {
                item->AutoSelected = false;
                if (item->HasChildren())
                    item->ItemEnter(false);
            }
        }
        return;
    }
    // itemIndex_ may rest on an item that is not selectable, but such an item is neither entered
    // nor left.
    if (oldItemIndex_ != -1 && Items(oldItemIndex_)->Selectable())
        Items(oldItemIndex_)->ItemLeave();
    if (itemIndex_ != -1 && Items(itemIndex_)->Selectable())
        Items(itemIndex_)->ItemEnter(false);
}

void TskSkinPopupWindow::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button != mbLeft) {
        TCustomControl::MouseUp(button, shift, x, y);
        return;
    }
    const TPoint p = Point(x, y);
    // Treats the click as a move first, so it works on the item under it even if no poll has seen
    // the pointer there.
    MouseMoveAt(p);
    if (itemIndex_ == -1)
        return;
    // The kept selection may lie away from the click, so the item's rectangle is tested again
    // before it is run.
    TskSkinMenuItem* item = Items(itemIndex_);
    // The click may close the chain and free this level: nothing of it is
    // touched afterwards.
    if (item->Shown && PtInRect(item->ItemRect, p) && !item->IsSeparator())
        item->ItemClick();
}

}  // namespace corvane
