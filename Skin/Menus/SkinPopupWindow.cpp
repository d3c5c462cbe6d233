#include "Skin/Menus/SkinPopupWindow.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Engine/Window/WindowRegion.h"
#include "Skin/Menus/OpacityFade.h"
#include "Skin/Menus/PopupFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuItem.h"

namespace corvane {

namespace {

constexpr int kStrip = 10;
constexpr std::uintptr_t kScrollTimer = 1;

// The first menu item description of the skin, in object order.
const TskDataSkinMenuItem* FirstMenuItemObject(const TskSkinData* skin) {
    for (const auto& object : skin->ObjectList())
        if (auto* item = dynamic_cast<const TskDataSkinMenuItem*>(object.get()))
            return item;
    return nullptr;
}

}  // namespace

TskSkinPopupWindow::TskSkinPopupWindow(TskSkinMenu* engine, const TskDataSkinPopupWindow* description)
    : TCustomControl(nullptr), engine_(engine), fade_(this) {
    SetVisible(false);
    TskSkinData* skin = engine->SkinData();
    // A level is skinned only with the whole of what its look needs: the
    // window picture and a menu item description with a picture. Anything
    // less gives the plain look rather than sizes read from nothing.
    if (description && skin && !skin->Empty()) {
        const TPixelImage* picture = SkinPicture(skin, description->WindowPictureIndex);
        const TskDataSkinMenuItem* itemSkin = FirstMenuItemObject(skin);
        if (picture && itemSkin && SkinPicture(skin, itemSkin->ActivePictureIndex)) {
            skinData_ = skin;
            popupWindowSkin_ = description;
            windowPicture_ = picture;
            windowMask_ = SkinPicture(skin, description->MaskPictureIndex);
            menuItemSkin_ = itemSkin;
        }
    }
    mouseTimer_.reset(new TTimer(nullptr));
    mouseTimer_->SetEnabled(false);
    mouseTimer_->SetInterval(50);
    mouseTimer_->OnTimer = [this](TObject*) { PollMouse(); };
    animationTimer_.reset(new TTimer(nullptr));
    animationTimer_->SetEnabled(false);
    animationTimer_->SetInterval(20);
    animationTimer_->OnTimer = [this](TObject*) { AnimationTick(); };
}

TskSkinPopupWindow::~TskSkinPopupWindow() {
    mouseTimer_->SetEnabled(false);
    animationTimer_->SetEnabled(false);
    KillTimer(Handle(), kScrollTimer);
}

void TskSkinPopupWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style = WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW;
    params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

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

int TskSkinPopupWindow::IndexOfItem(const TskSkinMenuItem* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

int TskSkinPopupWindow::ItemHeight(const TskSkinMenuItem& item) const {
    if (Skinned())
        return item.IsSeparator() ? menuItemSkin_->DividerRect.Height() : menuItemSkin_->SkinRect.Height();
    return item.IsSeparator() ? 4 : engine_->DefMenuItemHeight;
}

void TskSkinPopupWindow::ApplyItemFont(TFont& font) const {
    const TFont& fallback = engine_->DefMenuItemFont();
    if (Skinned() && engine_->UseSkinFontInMenu) {
        ApplyElementFont(font, menuItemSkin_->FontName, menuItemSkin_->FontHeight, menuItemSkin_->FontStyle,
                         font.Color(), engine_->SkinData(), fallback);
        return;
    }
    const TColor color = font.Color();
    font.Assign(fallback);
    font.SetColor(color);
    font.SetCharset(SkinCharset(engine_->SkinData(), fallback));
}

void TskSkinPopupWindow::Show(const TRect& anchor, TMenuItem* items, int startIndex, bool subMenu,
                              bool popupUp) {
    std::vector<TMenuItem*> entries;
    for (int i = std::max(startIndex, 0); i < items->Count(); ++i)
        entries.push_back(items->Items(i));
    Show(anchor, entries, subMenu, popupUp);
}

void TskSkinPopupWindow::Show(const TRect& anchor, const std::vector<TMenuItem*>& entries, bool subMenu,
                              bool popupUp) {
    BuildItems(entries);
    ShowBuilt(anchor, subMenu, popupUp);
}

void TskSkinPopupWindow::ShowBuilt(const TRect& anchor, bool subMenu, bool popupUp) {
    Size();
    FrameGeometry();
    Layout();
    Place(anchor, subMenu, popupUp);
    SetBounds(popupPos_.X, popupPos_.Y, Width(), Height());
    const std::uint8_t alpha = engine_->MenusAlphaBlendValue;
    // Only the first level of a menu fades in; sub-menus appear at once.
    const bool fadeIn =
        engine_->MenusAlphaBlend && engine_->MenusAlphaBlendAnimation && engine_->FirstLevelOpening();
    if (engine_->MenusAlphaBlend)
        SetOpacity(fadeIn ? std::uint8_t{0} : alpha);
    SetTopmost(true);
    ShowWindow(true, false);
    if (fadeIn)
        fade_.Start(alpha, alpha / 15);
    mouseTimer_->SetEnabled(true);
    itemIndex_ = -1;
    SelectFirst();
}

void TskSkinPopupWindow::BuildItems(const std::vector<TMenuItem*>& entries) {
    TMenu* menu = entries.empty() ? nullptr : entries.front()->GetParentMenu();
    images_ = menu ? menu->Images() : nullptr;
    for (TMenuItem* child : entries) {
        if (child->Visible())
            items_.push_back(std::make_unique<TskSkinMenuItem>(this, menuItemSkin_, child));
    }
    ApplyItemFont(Canvas().Font());
}

void TskSkinPopupWindow::Size() {
    TCanvas& canvas = Canvas();
    int w0 = 0;
    for (const auto& item : items_) {
        std::string text = item->SourceItem()->Caption();
        if (item->SourceItem()->ShortCut() != 0)
            text += "  " + ShortCutToText(item->SourceItem()->ShortCut());
        w0 = std::max(w0, canvas.TextWidth(text) + 2);
    }
    imageColumnWidth_ = images_ ? images_->Width() + 5 : 19;
    const int w1 = w0 + imageColumnWidth_ + 19;
    int width = w1 + 10;
    if (Skinned())
        width = w1 + menuItemSkin_->TextRect.Left +
                (menuItemSkin_->SkinRect.Width() - menuItemSkin_->TextRect.Right) +
                (windowPicture_->Width() - popupWindowSkin_->ItemsRect.Width());

    topIndex_ = 0;
    visibleCount_ = ItemCount();
    scrollMode_ = scrollByItemLimit_ = false;
    const int frameHeight = Skinned() ? windowPicture_->Height() - popupWindowSkin_->ItemsRect.Height() : 4;
    int height = 0;
    const int limit = engine_->MaxMenuItemsInWindow;
    if (limit > 0 && limit < ItemCount()) {
        const int rowHeight = Skinned() ? menuItemSkin_->SkinRect.Height() : engine_->DefMenuItemHeight;
        height = limit * rowHeight + frameHeight + 2 * kStrip;
        scrollMode_ = scrollByItemLimit_ = true;
    } else {
        for (const auto& item : items_)
            height += ItemHeight(*item);
        height += frameHeight;
    }
    const TRect& wa = engine_->MonitorWorkArea();
    if (wa.Height() > 0 && wa.Height() < height) {
        height = wa.Height();
        scrollMode_ = true;
    }
    SetBounds(Left(), Top(), width, height);
}

void TskSkinPopupWindow::FrameGeometry() {
    if (!Skinned()) {
        itemsArea_ = Rect(2, 2, Width() - 2, Height() - 2);
        return;
    }
    const TskDataSkinPopupWindow& d = *popupWindowSkin_;
    const int pw = windowPicture_->Width();
    const int ph = windowPicture_->Height();
    newLT_ = d.LeftTopPoint;
    newRT_ = Point(Width() + d.RightTopPoint.X - pw, d.RightTopPoint.Y);
    newLB_ = Point(d.LeftBottomPoint.X, Height() + d.LeftBottomPoint.Y - ph);
    newRB_ = Point(Width() + d.RightBottomPoint.X - pw, Height() + d.RightBottomPoint.Y - ph);
    itemsArea_ = Rect(d.ItemsRect.Left, d.ItemsRect.Top, Width() + d.ItemsRect.Right - pw,
                      Height() + d.ItemsRect.Bottom - ph);
    if (windowMask_) {
        skin::TSkinGeometry g{d.LeftTopPoint,
                              d.RightTopPoint,
                              d.LeftBottomPoint,
                              d.RightBottomPoint,
                              d.ItemsRect,
                              newLT_,
                              newRT_,
                              newLB_,
                              newRB_,
                              itemsArea_};
        SetWindowRegion(CreateWindowRegion(skin::CreateSkinRegion(g, *windowMask_, Width(), Height())));
    }
}

void TskSkinPopupWindow::Layout() {
    visibleCount_ = 0;
    int y = scrollMode_ ? itemsArea_.Top + kStrip : itemsArea_.Top;
    const int limit = scrollMode_ ? itemsArea_.Bottom - kStrip : itemsArea_.Bottom;
    bool full = false;
    for (int i = 0; i < ItemCount(); ++i) {
        TskSkinMenuItem& item = *items_[static_cast<std::size_t>(i)];
        if (i < topIndex_ || full) {
            if (scrollMode_)
                item.Shown = false;
            continue;
        }
        const int h = ItemHeight(item);
        item.ItemRect = Rect(itemsArea_.Left, y, itemsArea_.Right, y + h);
        y += h;
        if (y > limit) {
            full = true;
            if (scrollMode_)
                item.Shown = false;
            continue;
        }
        item.Shown = true;
        ++visibleCount_;
    }
}

void TskSkinPopupWindow::Place(const TRect& r, bool subMenu, bool popupUp) {
    const TRect& wa = engine_->MonitorWorkArea();
    const int w = Width();
    const int h = Height();
    const int t = itemsArea_.Top;
    const int mid = wa.Top + wa.Height() / 2;
    const bool fullHeight = scrollMode_ && !scrollByItemLimit_;
    bool flipped = false;
    int y = 0;
    if (fullHeight) {
        y = wa.Top;
    } else if (subMenu) {
        if (r.Top + h - t <= wa.Bottom)
            y = r.Top - t;
        else if (r.Top < mid)
            y = wa.Bottom - h;
        else
            y = std::max(r.Bottom - h + t, wa.Top);
    } else if (popupUp) {
        if (r.Top - h >= wa.Top) {
            y = r.Top - h;
        } else if (r.Top < mid) {
            flipped = r.Bottom + h > wa.Bottom;
            y = flipped ? wa.Bottom - h : r.Bottom;
        } else {
            y = wa.Top;
            flipped = true;
        }
    } else if (r.Bottom + h <= wa.Bottom) {
        y = r.Bottom;
    } else if (r.Top < mid) {
        y = wa.Bottom - h;
        flipped = true;
    } else if (r.Top - h < wa.Top) {
        y = wa.Top;
        flipped = true;
    } else {
        y = r.Top - h;
    }
    int x = 0;
    if (subMenu || fullHeight || flipped)
        x = (r.Right + w + 1 <= wa.Right) ? r.Right + 1 : r.Left - w - 1;
    else if (r.Left + w > wa.Right)
        x = wa.Right - w;
    else if (r.Left < wa.Left)
        x = wa.Left;
    else
        x = r.Left;
    popupPos_ = Point(x, y);
}

void TskSkinPopupWindow::SelectFirst() {
    for (int i = 0; i < ItemCount(); ++i) {
        TskSkinMenuItem& item = *items_[static_cast<std::size_t>(i)];
        if (item.Selectable()) {
            itemIndex_ = i;
            item.AutoSelected = true;
            item.ItemEnter(true);
            return;
        }
    }
}

void TskSkinPopupWindow::MenuKeyDown(int key) {
    if (!Visible())
        return;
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
                TskSkinPopupWindow* parent = engine_->Levels(levels - 2);
                if (parent->itemIndex_ != -1) {
                    parent->Items(parent->itemIndex_)->SubMenuOpen = false;
                    parent->Invalidate();
                }
                engine_->CloseLevels(levels - 1);
            } else if (key == VK_ESCAPE) {
                engine_->CloseLevels(0);
            }
            break;
        case VK_UP:
            SelectPrior();
            break;
        case VK_RIGHT:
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
    int found = search(start, -1);
    if (found == -1 && start != count - 1)
        found = search(count - 1, start);
    if (found != -1)
        Select(found, true);
}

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

bool TskSkinPopupWindow::CanScroll(int direction) const {
    if (direction == 1)
        return topIndex_ > 0;
    return topIndex_ + visibleCount_ - 1 < ItemCount() - 1;
}

int TskSkinPopupWindow::LastPageStart() const {
    int space = itemsArea_.Bottom - kStrip - (itemsArea_.Top + kStrip);
    int counted = 0;
    for (int i = ItemCount() - 1; i >= 0; --i) {
        space -= ItemHeight(*items_[static_cast<std::size_t>(i)]);
        if (space < 0)
            break;
        ++counted;
    }
    return ItemCount() - counted;
}

void TskSkinPopupWindow::ScrollUp(bool wrap) {
    if (topIndex_ > 0)
        --topIndex_;
    else if (wrap)
        topIndex_ = LastPageStart();
    else
        return;
    Layout();
    Invalidate();
}

void TskSkinPopupWindow::ScrollDown(bool wrap) {
    if (CanScroll(2))
        ++topIndex_;
    else if (wrap)
        topIndex_ = 0;
    else
        return;
    Layout();
    Invalidate();
}

TRect TskSkinPopupWindow::TopStrip() const {
    return Rect(itemsArea_.Left, itemsArea_.Top, itemsArea_.Right, itemsArea_.Top + kStrip);
}

TRect TskSkinPopupWindow::BottomStrip() const {
    return Rect(itemsArea_.Left, itemsArea_.Bottom - kStrip, itemsArea_.Right, itemsArea_.Bottom);
}

void TskSkinPopupWindow::CheckScrollStrips(TPoint p) {
    if (PtInRect(TopStrip(), p)) {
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
    StopScrolling();
}

void TskSkinPopupWindow::PollMouse() {
    TPoint cursor = GetCursorPos();
    TPoint p = ScreenToClient(cursor);
    if (p == lastMouse_)
        return;
    lastMouse_ = p;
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
    MouseMoveAt(p);
    if (itemIndex_ == -1)
        return;
    TskSkinMenuItem* item = Items(itemIndex_);
    // The click may close the chain and free this level: nothing of it is
    // touched afterwards.
    if (item->Shown && PtInRect(item->ItemRect, p) && !item->IsSeparator())
        item->ItemClick();
}

void TskSkinPopupWindow::RedrawItem(TskSkinMenuItem&) {
    Invalidate();
}

void TskSkinPopupWindow::StartAnimation(std::uint32_t interval) {
    animationTimer_->SetInterval(interval);
    animationTimer_->SetEnabled(true);
}

void TskSkinPopupWindow::AnimationTick() {
    bool changed = false;
    for (auto& item : items_) {
        if (item->MorphNeeded()) {
            item->MorphStep();
            changed = true;
        } else if (item->AnimationStep()) {
            changed = true;
        }
    }
    if (!changed)
        animationTimer_->SetEnabled(false);
    else
        Invalidate();
}

void TskSkinPopupWindow::PaintFrame(TCanvas& canvas) const {
    if (Skinned()) {
        const TskDataSkinPopupWindow& d = *popupWindowSkin_;
        skin::TSkinGeometry g{d.LeftTopPoint,
                              d.RightTopPoint,
                              d.LeftBottomPoint,
                              d.RightBottomPoint,
                              d.ItemsRect,
                              newLT_,
                              newRT_,
                              newLB_,
                              newRB_,
                              itemsArea_};
        DrawPopupFrame(canvas, *windowPicture_, g, PopupStretch(d, scrollMode_), Width(), Height());
        return;
    }
    const int column = (images_ ? imageColumnWidth_ : 19) + 2;
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, column, Height()));
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(Rect(column, 0, Width(), Height()));
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FrameRect(Rect(0, 0, Width(), Height()));
    canvas.Brush().SetColor(clWindow);
    canvas.FrameRect(Rect(1, 1, Width() - 1, Height() - 1));
}

void TskSkinPopupWindow::PaintItemBackground(TCanvas& canvas, const TRect& r) const {
    if (!Skinned() || r.Width() <= 0 || r.Height() <= 0)
        return;
    const TskDataSkinMenuItem& d = *menuItemSkin_;
    if (d.InActiveTransparent && background_) {
        canvas.DrawPixels(r, *background_, r);
        return;
    }
    const TPixelImage* picture = SkinPicture(skinData_, d.ActivePictureIndex);
    if (!picture)
        return;
    TPixelImage image;
    skin::CreateHSkinImage(d.ItemLeftOffset, d.ItemRightOffset, image, *picture, d.SkinRect, r.Width(),
                           r.Height(), d.InActiveStretchEffect);
    canvas.DrawPixels(r, ScreenImage(std::move(image)), Rect(0, 0, r.Width(), r.Height()));
}

void TskSkinPopupWindow::PaintScrollStrips(TCanvas& canvas) const {
    TRect top = TopStrip();
    TRect bottom = BottomStrip();
    TColor normal = clBtnShadow;
    TColor active = clBtnText;
    if (Skinned()) {
        PaintItemBackground(canvas, top);
        PaintItemBackground(canvas, bottom);
        normal = static_cast<TColor>(popupWindowSkin_->ScrollMarkerColor);
        active = static_cast<TColor>(popupWindowSkin_->ScrollMarkerActiveColor);
    } else {
        top = Rect(3, 3, Width() - 3, 13);
        bottom = Rect(3, Height() - 10, Width() - 3, Height() - 3);
    }
    DrawArrowImage(canvas, top, scrollState_ == 1 ? active : normal, akArrowUp);
    DrawArrowImage(canvas, bottom, scrollState_ == 2 ? active : normal, akArrowDown);
}

void TskSkinPopupWindow::Paint() {
    TBitmap work(Width(), Height(), pf32bit);
    TCanvas& canvas = work.Canvas();
    PaintFrame(canvas);
    if (Skinned() && menuItemSkin_->InActiveTransparent)
        background_ = std::make_unique<TPixelImage>(work.Image());
    canvas.Font().Assign(Canvas().Font());
    int lastBottom = itemsArea_.Top + (scrollMode_ ? kStrip : 0);
    for (int i = topIndex_; i < topIndex_ + visibleCount_ && i < ItemCount(); ++i) {
        Items(i)->Draw(canvas);
        lastBottom = Items(i)->ItemRect.Bottom;
    }
    if (scrollMode_) {
        PaintScrollStrips(canvas);
        PaintItemBackground(canvas,
                            Rect(itemsArea_.Left, lastBottom, itemsArea_.Right, itemsArea_.Bottom - kStrip));
    }
    Canvas().Draw(0, 0, work);
}

}  // namespace corvane
