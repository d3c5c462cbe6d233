/*
 * Builds, measures, places and scrolls one menu level. Both Show overloads end in BuildItems and
 * ShowBuilt, which size the window, derive the items area, lay out the rows and then position the
 * level against its anchor. The scroll methods change only the first row's index and run the
 * layout again, so item rectangles, shown flags and the visible count follow from that index. The
 * constructor decides once between the skinned and the plain look, and the geometry code branches
 * on that choice.
 */
#include "Skin/Menus/SkinPopupWindow.h"

#include <algorithm>

#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/WindowRegion.h"
#include "Skin/Menus/MenuLevelLayout.h"
#include "Skin/Menus/PopupFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuItem.h"

namespace corvane {

namespace {

// The first menu item description of the skin, in object order.
const TskDataSkinMenuItem* FirstMenuItemObject(const TskSkinData* skin) {
    // Objects of other types fail the cast and are skipped. Null makes the constructor keep the
    // plain look.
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
            // These fields are set together because Skinned() tests only popupWindowSkin_, and
            // code behind it uses the item description and window picture without a null check.
            // The mask alone may be null; FrameGeometry then sets no region.
            skinData_ = skin;
            popupWindowSkin_ = description;
            windowPicture_ = picture;
            windowMask_ = SkinPicture(skin, description->MaskPictureIndex);
            menuItemSkin_ = itemSkin;
        }
    }
    // Both timers are created disabled, since there is nothing to poll or animate before the level
    // is shown. ShowBuilt enables the mouse timer, which then polls every 50 ms, about 20 times a
    // second.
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
    // The timer callbacks capture this, so they are stopped before the members they use are
    // destroyed.
    mouseTimer_->SetEnabled(false);
    animationTimer_->SetEnabled(false);
    KillTimer(Handle(), kScrollTimer);
}

void TskSkinPopupWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    // Assigned rather than combined, so the style bits set by the base class are dropped and the
    // window becomes a plain pop-up. The tool window style keeps it off the taskbar.
    params.Style = WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW;
    params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

// Compares addresses, not captions; an item of another level, or null, gives -1.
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
    // Assign would bring the fallback's colour along, so the caller's colour is saved first and
    // put back. The skinned branch keeps it too, by passing it on.
    const TColor color = font.Color();
    font.Assign(fallback);
    font.SetColor(color);
    font.SetCharset(SkinCharset(engine_->SkinData(), fallback));
}

void TskSkinPopupWindow::Show(const TRect& anchor, TMenuItem* items, int startIndex, bool subMenu,
                              bool popupUp) {
    std::vector<TMenuItem*> entries;
    // A negative start counts as 0, and a start at or past the count leaves the list empty.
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
    // The order matters: Size sets the width and height that FrameGeometry reads, FrameGeometry
    // sets the items area that Layout fills, and Place needs that area's top and the scroll flags.
    Size();
    FrameGeometry();
    Layout();
    Place(anchor, subMenu, popupUp);
    SetBounds(popupPos_.X, popupPos_.Y, Width(), Height());
    const std::uint8_t alpha = engine_->MenusAlphaBlendValue;
    // Only the first level of a menu fades in; sub-menus appear at once.
    const bool fadeIn =
        engine_->MenusAlphaBlend && engine_->MenusAlphaBlendAnimation && engine_->FirstLevelOpening();
    // Set before the window is shown, so that a fading level doesn't first flash at its final
    // opacity.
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
    // The first entry's menu supplies the image list for the whole level, even when the entries
    // come from several menus.
    TMenu* menu = entries.empty() ? nullptr : entries.front()->GetParentMenu();
    images_ = menu ? menu->Images() : nullptr;
    for (TMenuItem* child : entries) {
        if (child->Visible())
            items_.push_back(std::make_unique<TskSkinMenuItem>(this, menuItemSkin_, child));
    }
    // Must happen before Size, which measures the captions with this canvas font.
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
    // In the plain look without images, a widest text of 100 pixels gives w0 = 102, w1 = 102 + 19
    // + 19 = 140 and a width of 150. Images 16 pixels wide make the column 21 instead of 19. The
    // skinned width adds the margins around the item's text and around the window picture's items
    // area in place of the fixed 10.
    imageColumnWidth_ = images_ ? images_->Width() + 5 : 19;
    const int w1 = w0 + imageColumnWidth_ + 19;
    int width = w1 + 10;
    if (Skinned())
        width = w1 + menuItemSkin_->TextRect.Left +
                (menuItemSkin_->SkinRect.Width() - menuItemSkin_->TextRect.Right) +
                (windowPicture_->Width() - popupWindowSkin_->ItemsRect.Width());

    topIndex_ = 0;
    // Provisional; Layout replaces it with the number of rows that lie in the items area.
    visibleCount_ = ItemCount();
    const int frameHeight = Skinned() ? windowPicture_->Height() - popupWindowSkin_->ItemsRect.Height() : 4;
    const int rowHeight = Skinned() ? menuItemSkin_->SkinRect.Height() : engine_->DefMenuItemHeight;
    const TskMenuLevelHeight height = MenuLevelHeight(ItemHeights(), engine_->MaxMenuItemsInWindow, rowHeight,
                                                      frameHeight, engine_->MonitorWorkArea().Height());
    scrollMode_ = height.ScrollMode;
    scrollByItemLimit_ = height.ScrollByItemLimit;
    // Only the size matters here. The old position is kept until ShowBuilt moves the window to the
    // place computed for this size.
    SetBounds(Left(), Top(), width, height.Height);
}

std::vector<int> TskSkinPopupWindow::ItemHeights() const {
    std::vector<int> heights;
    heights.reserve(items_.size());
    for (const auto& item : items_)
        heights.push_back(ItemHeight(*item));
    return heights;
}

void TskSkinPopupWindow::FrameGeometry() {
    if (!Skinned()) {
        // The 2-pixel border on each side accounts for the 4 pixels of frame height that Size adds
        // in the plain look.
        itemsArea_ = Rect(2, 2, Width() - 2, Height() - 2);
        return;
    }
    frame_ = MenuLevelFrame(*popupWindowSkin_, windowPicture_->Width(), windowPicture_->Height(), Width(),
                            Height());
    itemsArea_ = frame_.NewClRect;
    if (windowMask_)
        SetWindowRegion(CreateWindowRegion(skin::CreateSkinRegion(frame_, *windowMask_, Width(), Height())));
}

// Outside a scrolling level every item stays shown: only the painting
// stops at the items area.
void TskSkinPopupWindow::Layout() {
    // Rows come back in item order, so one index serves both lists.
    const std::vector<TskMenuRow> rows = MenuLevelRows(ItemHeights(), itemsArea_, scrollMode_, topIndex_);
    visibleCount_ = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TskSkinMenuItem& item = *items_[i];
        // A row that isn't placed leaves the item with its previous rectangle, so in a scrolling
        // level Shown must be checked before ItemRect is relied on.
        if (rows[i].Placed)
            item.ItemRect = rows[i].Rect;
        if (rows[i].InArea) {
            item.Shown = true;
            ++visibleCount_;
        } else if (scrollMode_) {
            item.Shown = false;
        }
    }
}

void TskSkinPopupWindow::Place(const TRect& anchor, bool subMenu, bool popupUp) {
    TskMenuPlacement in;
    in.Anchor = anchor;
    in.Width = Width();
    in.Height = Height();
    in.ItemsTop = itemsArea_.Top;
    in.WorkArea = engine_->MonitorWorkArea();
    in.SubMenu = subMenu;
    in.PopupUp = popupUp;
    // A scrolling level counts as full height only when the item limit is not what made it scroll.
    in.FullHeight = scrollMode_ && !scrollByItemLimit_;
    popupPos_ = MenuLevelPosition(in);
}

// Direction 1 means up, any other value down. With 10 items, top index 3 and 5 visible, the last
// visible index is 7, below 9, so it can go down; at top index 5 it is 9 and it can't. The answer
// relies on the count from the latest Layout.
bool TskSkinPopupWindow::CanScroll(int direction) const {
    if (direction == 1)
        return topIndex_ > 0;
    return topIndex_ + visibleCount_ - 1 < ItemCount() - 1;
}

int TskSkinPopupWindow::LastPageStart() const {
    // Worked out from the individual heights, because separators and ordinary items differ and a
    // fixed number of rows per page would be wrong.
    return MenuLevelLastPageStart(ItemHeights(), itemsArea_);
}

// Moves by one item. At the top, wrapping jumps to the last page; without it the method returns
// early and nothing is laid out or repainted.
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
    // Refreshes the visible count that the next CanScroll call depends on, besides moving the item
    // rectangles.
    Layout();
    Invalidate();
}

// Both strips are derived from the items area at each call, so there is no stored copy to update
// when the level is resized.
TRect TskSkinPopupWindow::TopStrip() const {
    return MenuTopStrip(itemsArea_);
}

TRect TskSkinPopupWindow::BottomStrip() const {
    return MenuBottomStrip(itemsArea_);
}

}  // namespace corvane
