#pragma once
// The ribbon: a skinned tab strip at the top of a form with a page area
// below it. On the strip, left to right: the application button, the tabs
// (each showing its page's caption), then at the right end the system
// buttons of a maximised MDI child and the quick-access buttons. Selecting a
// tab shows its page. The application button opens the application menu,
// which the ribbon lays over the form's client area, or a pop-up menu.
// Drawn from the skin's "officetab" element, or plainly without it.

#include <memory>
#include <string>

#include "Platform/Gui/Application.h"
#include "Skin/Controls/SkinControl.h"
#include "Skin/Frame/RibbonLink.h"
#include "Skin/Ribbon/RibbonButtonItem.h"
#include "Skin/Ribbon/RibbonTab.h"

namespace corvane {

class TskAppButton;
class TskAppMenu;
class TskAppMenuItem;
class TskDataSkinTabControl;
class TskRibbonPage;
class TskSkinFrame;
class TskSkinHint;
class TskSkinPopupMenu;

class TskRibbon : public TskSkinControl, public IskRibbon {
public:
    explicit TskRibbon(TComponent* owner);
    ~TskRibbon() override;

    // --- tabs and pages ----------------------------------------------------------------------
    TskRibbonTabs& Tabs() { return *tabs_; }
    const TskRibbonTabs& Tabs() const { return *tabs_; }
    void SetTabs(const TskRibbonTabs& value);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int value);
    TskRibbonPage* ActivePage() const;
    void SetActivePage(TskRibbonPage* page);
    int TabIndexOfPage(const TskRibbonPage* page) const;
    // The first visible tab whose rectangle holds the point, or -1.
    int TabAtPos(TPoint p) const;
    bool HasVisibleTabs() const;
    // A page going away: its tab forgets it.
    void PageGone(TskRibbonPage* page);
    // A tab was shown or hidden.
    void TabVisibilityChanged(TskRibbonTab* tab);

    // --- the application button and menu ------------------------------------------------------
    TskAppButton* AppButton() const { return appButton_; }
    int AppButtonWidth() const { return appButtonWidth_; }
    void SetAppButtonWidth(int value);
    TCustomImageList* AppButtonImageList() const { return appButtonImageList_; }
    void SetAppButtonImageList(TCustomImageList* value);
    int AppButtonImageIndex() const { return appButtonImageIndex_; }
    void SetAppButtonImageIndex(int value);
    TskSkinPopupMenu* AppButtonPopupMenu() const { return appButtonPopupMenu_; }
    void SetAppButtonPopupMenu(TskSkinPopupMenu* value);
    TskAppMenu* AppMenu() const { return appMenu_; }
    void SetAppMenu(TskAppMenu* value);
    // The application menu is open.
    bool AppMenuShown() const;
    void ShowAppMenu();
    // Closes the application menu; `item` is the chosen command, or null.
    // The form repaints at once; the command runs from the message queue.
    void HideAppMenu(TskAppMenuItem* item);
    // The application hook holds the message stream.
    bool HookInstalled() const { return hook_.Active(); }

    // --- buttons ------------------------------------------------------------------------------
    TskRibbonButtonItems& Buttons() { return *buttons_; }
    void SetButtons(const TskRibbonButtonItems& value);
    TskRibbonButtonItems& MDIButtons() { return *mdiButtons_; }
    TCustomImageList* ButtonsImageList() const { return buttonsImageList_; }
    void SetButtonsImageList(TCustomImageList* value);
    bool ButtonsShowHint = false;
    TskSkinHint* SkinHint() const { return skinHint_; }
    void SetSkinHint(TskSkinHint* value);

    // --- the frame ----------------------------------------------------------------------------
    TskSkinFrame* Frame() const { return frame_; }
    // Links the ribbon with the form's frame both ways.
    void SetFrame(TskSkinFrame* value);
    void MDIChildMaximized() override;
    void MDIChildRestored() override;
    void SystemMenuKey() override;

    bool UseSkinFont = true;
    TNotifyEvent OnChangePage;
    TNotifyEvent OnMenuClose;

    // --- geometry -----------------------------------------------------------------------------
    // The page area (Left, Top, Right, Bottom) in ribbon coordinates.
    TRect GetPageRect();
    int GetTabsHeight() const;
    // Lays the strip out as the next paint will, with the strip's font.
    void LayoutStrip();
    bool TabsSqueezed() const { return tabsSqueezed_; }
    int TabsLeft() const { return tabsLeft_; }
    int TabsRightReserve() const { return tabsRightReserve_; }
    int HotTab() const { return hotTab_; }
    int HotButton() const { return hotButton_; }
    int HotMDIButton() const { return hotMDIButton_; }
    bool ErasePainted() const { return erasePainted_; }
    // The "officetab" element in use, or null (plain look).
    const TskDataSkinTabControl* SkinDescription() const { return description_; }

    // --- painting (SkinRibbonPaint.cpp) --------------------------------------------------------
    void PaintRibbon(TCanvas& canvas);

    void ChangeSkinData() override;
    void SetSkinData(TskSkinData* value) override;
    void Loaded() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;
    void FetchSkinParams() override;
    void WndProc(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void WMMouseWheel(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

public:
    // The pointer went onto one of the ribbon's child windows (the
    // application button, a page): it has left the tabs, whose hot look goes.
    void PointerOnChild() { UpdateHotState(-1, -1); }

private:
    void CreateAppButton();
    void UpdateHotState(int x, int y);
    bool TrackButtons(TskRibbonButtonItems& list, int& hot, int& oldHot, int x, int y, bool usableOnly);
    void PressButtons(TskRibbonButtonItems& list, int hot);
    void ReleaseButtons(TskRibbonButtonItems& list, int hot);
    void SelectNextTab();
    void SelectPriorTab(bool toButton);
    void SelectFirstVisibleTab();
    void SelectLastVisibleTab();
    void LayoutStrip(TCanvas& canvas);
    void LayoutButtons();
    void ApplyStripFont(TFont& font) const;
    TSize MDIButtonSize() const;
    // Runs what closing the application menu leaves to the queue.
    void MenuClosedPosted(int itemId);
    bool HookFilter(TMessage& m);
    void MDIButtonClick(int kind);

    // SkinRibbonPaint.cpp
    void PaintSkinned(TCanvas& canvas);
    void PaintPlain(TCanvas& canvas);
    void DrawSkinTab(TCanvas& canvas, int index);
    void DrawDefaultTab(TCanvas& canvas, int index);
    void DrawDivider(TCanvas& canvas, const TRect& r, bool skinned);
    void DrawMDIButton(TCanvas& canvas, int index);
    void DrawQuickButton(TCanvas& canvas, int index);
    void DrawButtons(TCanvas& canvas);
    void PaintEmptyPageArea(TCanvas& canvas, const TRect& r);

    std::unique_ptr<TskRibbonTabs> tabs_;
    std::unique_ptr<TskRibbonButtonItems> buttons_;
    std::unique_ptr<TskRibbonButtonItems> mdiButtons_;
    TskAppButton* appButton_ = nullptr;  // a child component, freed with the ribbon
    TskAppMenu* appMenu_ = nullptr;
    TCustomImageList* appButtonImageList_ = nullptr;
    int appButtonImageIndex_ = 0;
    TskSkinPopupMenu* appButtonPopupMenu_ = nullptr;
    TCustomImageList* buttonsImageList_ = nullptr;
    TskSkinHint* skinHint_ = nullptr;
    TskSkinFrame* frame_ = nullptr;
    THookRegistration hook_;
    bool tabsSqueezed_ = false;
    int tabIndex_ = -1;
    bool erasePainted_ = false;
    int appButtonWidth_ = 54;
    int tabsLeft_ = 60;
    int tabsRightReserve_ = 5;
    int oldHotTab_ = -1, hotTab_ = -1;
    int hotButton_ = -1, oldHotButton_ = -1;
    int hotMDIButton_ = -1, oldHotMDIButton_ = -1;
    bool closingMenu_ = false;
    const TskDataSkinTabControl* description_ = nullptr;
    const TPixelImage* picture_ = nullptr;
};

}  // namespace corvane
