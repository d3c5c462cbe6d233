#pragma once
// One level of a skinned menu: a pop-up window that never takes the
// activation, holds one drawn item per visible child of a menu item, sizes
// itself to them inside the monitor's work area, scrolls when they do not
// fit, places itself beside its anchor and paints its frame from the skin's
// POPUPWINDOW description or in a plain look.

#include <memory>
#include <vector>

#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Timer.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Menus/OpacityFade.h"

namespace corvane {

class TCustomImageList;
class TMenuItem;
class TskDataSkinMenuItem;
class TskDataSkinPopupWindow;
class TskSkinData;
class TskSkinMenu;
class TskSkinMenuItem;

class TskSkinPopupWindow : public TCustomControl {
public:
    // `description` is the skin's POPUPWINDOW section, or null for the plain look.
    TskSkinPopupWindow(TskSkinMenu* engine, const TskDataSkinPopupWindow* description);
    ~TskSkinPopupWindow() override;

    // Builds the items, sizes, places and shows the level, and selects the
    // first enabled item.
    void Show(const TRect& anchor, TMenuItem* items, int startIndex, bool subMenu, bool popupUp);
    // The same with the entries given one by one (items of several menus).
    void Show(const TRect& anchor, const std::vector<TMenuItem*>& entries, bool subMenu, bool popupUp);

    // A key-down code while the menu is shown (this is the last level).
    void MenuKeyDown(int key);
    void SelectNext();
    void SelectPrior();
    bool FindAccelItem(int key);
    // Closes the levels after this one and clears the items' open sub-menus.
    void CloseSubLevels();
    bool CanScroll(int direction) const;
    void ScrollUp(bool wrap);
    void ScrollDown(bool wrap);
    // The mouse at a client point (the cursor polling and the release call it).
    void MouseMoveAt(TPoint p);

    TskSkinMenu* Engine() const { return engine_; }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    TskSkinMenuItem* Items(int index) const { return items_[static_cast<std::size_t>(index)].get(); }
    int IndexOfItem(const TskSkinMenuItem* item) const;
    int ItemIndex() const { return itemIndex_; }
    int TopIndex() const { return topIndex_; }
    int VisibleCount() const { return visibleCount_; }
    bool ScrollMode() const { return scrollMode_; }
    int ScrollState() const { return scrollState_; }
    const TRect& ItemsArea() const { return itemsArea_; }
    int ImageColumnWidth() const { return imageColumnWidth_; }
    TCustomImageList* Images() const { return images_; }
    // The skin and its descriptions; all null in the plain look.
    TskSkinData* SkinData() const { return skinData_; }
    const TskDataSkinPopupWindow* PopupWindowSkin() const { return popupWindowSkin_; }
    const TskDataSkinMenuItem* MenuItemSkin() const { return menuItemSkin_; }
    const TPixelImage* BackgroundImage() const { return background_.get(); }
    int ItemHeight(const TskSkinMenuItem& item) const;
    // The font items draw their text in.
    void ApplyItemFont(TFont& font) const;
    // Repaints the item where it stands.
    void RedrawItem(TskSkinMenuItem& item);
    void StartAnimation(std::uint32_t interval);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    // The timer of the scroll strips.
    static constexpr std::uintptr_t kScrollTimer = 1;

    bool Skinned() const { return popupWindowSkin_ != nullptr; }
    void BuildItems(const std::vector<TMenuItem*>& entries);
    void ShowBuilt(const TRect& anchor, bool subMenu, bool popupUp);
    void Size();
    std::vector<int> ItemHeights() const;
    void FrameGeometry();
    void Layout();
    void Place(const TRect& anchor, bool subMenu, bool popupUp);
    void SelectFirst();
    void Select(int index, bool byKey);
    int LastPageStart() const;
    void CheckScrollStrips(TPoint p);
    void StartScrolling(int state);
    void StopScrolling();
    void ScrollTick();
    void PollMouse();
    void AnimationTick();
    void PaintFrame(TCanvas& canvas) const;
    void PaintScrollStrips(TCanvas& canvas) const;
    void PaintItemBackground(TCanvas& canvas, const TRect& r) const;
    TRect TopStrip() const;
    TRect BottomStrip() const;

    TskSkinMenu* engine_;
    TskOpacityFade fade_;
    const TskDataSkinMenuItem* menuItemSkin_ = nullptr;
    int visibleCount_ = 0;
    int topIndex_ = 0;
    bool scrollMode_ = false;
    bool scrollByItemLimit_ = false;
    int scrollState_ = 0;
    // The window picture stretched to the level (skinned only).
    skin::TSkinGeometry frame_{};
    TRect itemsArea_;
    TPoint popupPos_;
    TPoint lastMouse_{-1, -1};
    TCustomImageList* images_ = nullptr;
    int imageColumnWidth_ = 19;
    const TPixelImage* windowPicture_ = nullptr;
    const TPixelImage* windowMask_ = nullptr;
    int oldItemIndex_ = -1;
    int itemIndex_ = -1;
    TComponentPtr<TTimer> mouseTimer_;
    TComponentPtr<TTimer> animationTimer_;
    TskSkinData* skinData_ = nullptr;
    const TskDataSkinPopupWindow* popupWindowSkin_ = nullptr;
    std::vector<std::unique_ptr<TskSkinMenuItem>> items_;
    std::unique_ptr<TPixelImage> background_;
};

}  // namespace corvane
