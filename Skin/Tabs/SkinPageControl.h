#pragma once
// The skinned page control: a row of tabs over stacked pages, laid out by the
// tab layout functions and drawn entirely from the skin's "tab" element
// (the page frame, the tab row's background, tabs in their states, close
// buttons) or in the plain look without one. A scroller appears while a
// single row hides tabs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/BoxControls/SkinUpDown.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Tabs/TabLayout.h"
#include "Skin/Tabs/TabPainting.h"
#include "Skin/Tabs/TabSkin.h"

namespace corvane {

class TskSkinCustomTabSheet;

using TskCloseEvent = std::function<void(TObject* sender, bool& canClose)>;
using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

// The answer to the skin library's "are you skinned" query.
constexpr UINT kSkinnedQuery = 0xB1C9;
constexpr LRESULT kSkinnedAnswer = 12851;

class TskSkinPageControl : public TCustomControl {
public:
    explicit TskSkinPageControl(TComponent* owner);
    ~TskSkinPageControl() override;

    // Pages.
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TskSkinCustomTabSheet* Pages(int index) const;
    TskSkinCustomTabSheet* ActivePage() const;
    void SetActivePage(TskSkinCustomTabSheet* page);
    // The selected tab among the visible ones (-1: none).
    int TabIndex() const;
    void SetTabIndex(int index);

    // Skin.
    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& v) { skinDataName_ = v; }
    const std::string& ButtonTabSkinDataName() const { return buttonTabSkinDataName_; }
    void SetButtonTabSkinDataName(const std::string& v) { buttonTabSkinDataName_ = v; }
    bool Skinned() const { return skinned_; }
    void ChangeSkinData();
    TFont& DefaultFont() { return *defaultFont_; }
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool v) { useSkinFont_ = v; }
    int DefaultItemHeight() const { return defaultItemHeight_; }
    void SetDefaultItemHeight(int v);

    // Layout.
    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition v);
    TTabStyle Style() const { return style_; }
    void SetStyle(TTabStyle v);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v);
    // Several rows: rows not stretched to the control's length.
    bool RaggedRight() const { return raggedRight_; }
    void SetRaggedRight(bool v);
    // Several rows: the rows between the selected one and the page go to the
    // page's other side; switching it on switches MultiLine on.
    bool ScrollOpposite() const { return scrollOpposite_; }
    void SetScrollOpposite(bool v);
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int v);
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int v);
    int TabMargin() const { return tabMargin_; }
    // Values below -1 are refused.
    void SetTabMargin(int v);
    int TabSpacing() const { return tabSpacing_; }
    void SetTabSpacing(int v);
    int TabLayout() const { return tabLayout_; }
    void SetTabLayout(int v);
    bool TabExtededDraw() const { return tabExtendedDraw_; }
    void SetTabExtededDraw(bool v);
    bool TextInHorizontal() const { return textInHorizontal_; }
    void SetTextInHorizontal(bool v);
    int TabsOffset() const { return tabsOffset_; }
    void SetTabsOffset(int v);
    bool TabsInCenter() const { return tabsInCenter_; }
    void SetTabsInCenter(bool v);
    bool TabsBGTransparent() const { return tabsBGTransparent_; }
    void SetTabsBGTransparent(bool v);
    bool ShowCloseButtons() const { return showCloseButtons_; }
    void SetShowCloseButtons(bool v);
    bool FreeOnClose() const { return freeOnClose_; }
    void SetFreeOnClose(bool v) { freeOnClose_ = v; }
    const TCustomImageList* Images() const { return images_; }
    void SetImages(const TCustomImageList* v);
    bool MouseWheelSupport() const { return mouseWheelSupport_; }
    void SetMouseWheelSupport(bool v) { mouseWheelSupport_ = v; }

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;
    TskCloseEvent OnClose;
    TNotifyEvent OnAfterClose;
    TskDrawSkinTabEvent OnDrawSkinTab;

    // Geometry as the control answers it.
    TRect DisplayRect() const;
    // The item rectangle of visible tab `index` (empty outside).
    TRect GetItemRect(int index) const;
    int VisibleTabCount() const;
    bool HasVisibleTabs() const { return VisibleTabCount() > 0; }
    TRect GetActiveTabRect() const;
    int GetTabsShift() const;
    int GetHiddenTabCount() const;
    int GetScrolledOutCount() const;
    // The visible tab at a point, -1 for none.
    int IndexOfTabAt(int x, int y) const;
    // Visible tab index <-> page index.
    int PageOfTab(int tabIndex) const;
    int TabOfPage(int pageIndex) const;

    // The scroller: a skinned up-down, present while a single row hides tabs.
    TskSkinUpDown* Scroller() const { return scroller_; }
    bool HasScroller() const { return scroller_ != nullptr; }
    void CheckScroller();

    // The hot tab (visible index, -1: none).
    int HotTab() const { return hotTab_; }
    int CloseButtonSize() const { return closeButtonSize_; }
    const TskTabSkin* TabSkin() const { return skinned_ ? &tabSkin_ : nullptr; }

    void FetchSkinParams();

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) const override;
    void WndProc(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMMouseLeave(TMessage& m) override;
    void WMMouseWheel(TMessage& m) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    virtual void Change();

private:
    friend class TskSkinCustomTabSheet;
    void InsertPage(TskSkinCustomTabSheet* page);
    void RemovePage(TskSkinCustomTabSheet* page);
    void PageTabChanged();
    void ShowActivePage();
    bool SelectPage(int pageIndex);
    TskTabRowInput RowInput() const;
    std::vector<TRect> ItemRects() const;
    int ImageRoom() const;
    int TabContentWidth(const TskSkinCustomTabSheet& page) const;
    void PaintPlainFrame(TCanvas& c);
    void PaintSkinFrame(TCanvas& c);
    void PaintSkinBackground(TCanvas& c);
    void DrawTabs(TCanvas& c);
    void DrawTabRow(TCanvas& c, TTabPosition side, const std::vector<TRect>& items,
                    const std::vector<TTabPosition>& sides);
    void DrawTabInto(TCanvas& c, int tab, const TRect& at, TTabPosition side);
    void TrackHotTab(int x, int y);
    bool InCloseButton(int tab, int x, int y) const;
    void ClosePage(TskSkinCustomTabSheet* page);
    void CreateScroller(int hidden);
    void FreeScroller();
    void ScrollerChange();
    // Selects the next (step 1) or previous (-1) page with a tab.
    void SelectNeighbour(int step);
    void UpdateScroller();
    void Redraw();

    std::vector<TskSkinCustomTabSheet*> pages_;
    int activePage_ = -1;
    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "tab";
    std::string buttonTabSkinDataName_ = "resizetoolbutton";
    bool skinned_ = false;
    TskTabSkin tabSkin_;
    std::unique_ptr<TFont> defaultFont_;
    bool useSkinFont_ = true;
    int defaultItemHeight_ = 20;
    TTabPosition tabPosition_ = tpTop;
    TTabStyle style_ = tsTabs;
    bool multiLine_ = false;
    bool raggedRight_ = false;
    bool scrollOpposite_ = false;
    int tabWidth_ = 0;
    int tabHeight_ = 0;
    int tabMargin_ = -1;
    int tabSpacing_ = 1;
    int tabLayout_ = 0;
    bool tabExtendedDraw_ = false;
    bool textInHorizontal_ = false;
    int tabsOffset_ = 0;
    bool tabsInCenter_ = false;
    bool tabsBGTransparent_ = false;
    bool showCloseButtons_ = false;
    bool freeOnClose_ = false;
    const TCustomImageList* images_ = nullptr;
    bool mouseWheelSupport_ = false;
    int closeButtonSize_ = 14;
    int hotTab_ = -1;
    // The tab whose close button the left button went down on (-1: none).
    int pressedCloseTab_ = -1;
    int firstShown_ = 0;
    // Owned by this control as its child window; null while every tab shows.
    TskSkinUpDown* scroller_ = nullptr;
};

}  // namespace corvane
