#pragma once
// The application menu the ribbon's application button opens over its
// form: a vertical list of items at the left (commands and page owners), the
// selected item's page to the right of it, a scroll bar while the list does
// not fit and a size grip at the bottom-right corner. The ribbon shows and
// closes it; the menu handles the list, the pages, the keys and painting.
// Drawn from the skin's "appmenu" element, or plainly without it.

#include <memory>

#include "Skin/Controls/SkinControl.h"
#include "Skin/Ribbon/AppMenuItem.h"

namespace corvane {

class TskAppMenuPage;
class TskDataSkinAppMenu;
class TskRibbon;
class TskSkinHint;
class TskSkinScrollBar;

class TskAppMenu : public TskSkinControl {
public:
    explicit TskAppMenu(TComponent* owner);
    ~TskAppMenu() override;

    TskAppMenuItems& Items() { return *items_; }
    const TskAppMenuItems& Items() const { return *items_; }
    void SetItems(const TskAppMenuItems& value);
    int ItemIndex() const { return itemIndex_; }
    // Selects an item; an index naming no item selects none.
    void SetItemIndex(int value);
    // From ItemIndex on, the first visible and enabled item (itself included).
    void SelectNextItem();
    int ItemIndexOfPage(const TskAppMenuPage* page) const;
    TskAppMenuPage* ActivePage() const { return activePage_; }
    void SetActivePage(TskAppMenuPage* value);
    // A page going away: its item forgets it.
    void PageGone(TskAppMenuPage* page);
    int ItemWidth() const { return itemWidth_; }
    void SetItemWidth(int value);
    TCustomImageList* ItemImageList() const { return itemImageList_; }
    void SetItemImageList(TCustomImageList* value);
    TCustomImageList* ItemPageImageList() const { return itemPageImageList_; }
    void SetItemPageImageList(TCustomImageList* value);
    TskSkinHint* SkinHint = nullptr;
    bool UseSkinFont = true;
    TskRibbon* Ribbon() const { return ribbon_; }
    void SetRibbon(TskRibbon* value) { ribbon_ = value; }

    TNotifyEvent OnChangePage;
    TNotifyEvent OnShowMenu;
    TNotifyEvent OnHideMenu;

    // The page area (Left, Top, Right, Bottom) in menu coordinates.
    TRect GetPageRect();
    // Places the visible items (ItemRect) from the list's scroll position.
    void LayoutItems();
    // The list's height unscrolled (the scroll bar's range).
    int ListHeight();
    int HotItem() const { return hotItem_; }
    int ListScroll() const { return listScroll_; }
    TskSkinScrollBar* ScrollBar() const { return scrollBar_; }
    // The size grip shows (the form can be sized from the menu's corner).
    bool GripShown() const;
    const TskDataSkinAppMenu* SkinDescription() const { return description_; }
    const TPixelImage* SkinPicture() const { return picture_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void WndProc(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TskAppMenuItem* ItemAt(int index) const;
    bool Usable(int index) const;
    void UpdateHotItem(int x, int y);
    void ChooseSelected();
    void ScrollIntoView(int index);
    void MoveList(int position);
    void CreateScrollBar();
    void FreeScrollBar();
    void PlaceScrollBar();
    int ItemHeightA() const;
    int ItemHeightB() const;
    int LayoutItemsAt(int scroll);

    // SkinAppMenuPaint.cpp
    bool Highlighted(int index) const;
    void DrawItemText(TCanvas& canvas, const TskAppMenuItem& item, const TRect& r);
    void DrawSkinItem(TCanvas& canvas, int index);
    void DrawPlainItem(TCanvas& canvas, int index);

    std::unique_ptr<TskAppMenuItems> items_;
    int listScroll_ = 0;
    TskSkinScrollBar* scrollBar_ = nullptr;  // a child component while the list does not fit
    int oldHeight_ = -1;
    int itemIndex_ = -1;
    int oldHotItem_ = -1, hotItem_ = -1;
    TskAppMenuPage* activePage_ = nullptr;
    int itemWidth_ = 100;
    TCustomImageList* itemImageList_ = nullptr;
    TCustomImageList* itemPageImageList_ = nullptr;
    TskRibbon* ribbon_ = nullptr;
    const TskDataSkinAppMenu* description_ = nullptr;
    const TPixelImage* picture_ = nullptr;
    const TPixelImage* background_ = nullptr;
};

}  // namespace corvane
