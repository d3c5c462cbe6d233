#pragma once
// The MDI tabs bar: one tab per MDI child of the application's main form.
// A click shows (and restores) the child, a right click opens the child's
// system menu, tabs may carry a close button and are reordered by dragging,
// and two small menu buttons list all children and those whose tabs did not
// fit. Drawn from the skin's "tab" element (tabs on a strip) or plainly.

#include <functional>
#include <memory>
#include <vector>

#include "Skin/Controls/SkinControl.h"
#include "Skin/Frame/MDITabsBarLink.h"
#include "Skin/MenuBar/MDITab.h"

namespace corvane {

class TMenuItem;
class TskDataSkinButtonControl;
class TskSkinFrame;
class TskSkinMenuSpeedButton;
class TskSkinPopupMenu;

enum TskSkinMDITabKind { sktkTab, sktkButton };

using TskMDITabEvent = std::function<void(TskMDITab* tab)>;
using TskMDITabMouseEvent = std::function<void(TMouseButton button, TShiftState shift, TskMDITab* tab)>;
using TskMDITabGetDrawParamsEvent = std::function<void(TskMDITab* tab, TCanvas& canvas)>;

class TskSkinMDITabsBar : public TskSkinControl, public IskMDITabsBar {
public:
    explicit TskSkinMDITabsBar(TComponent* owner);
    ~TskSkinMDITabsBar() override;

    TskSkinFrame* SkinFrame() const { return skinFrame_; }
    void SetSkinFrame(TskSkinFrame* value);

    TskSkinMDITabKind TabKind() const { return tabKind_; }
    void SetTabKind(TskSkinMDITabKind value);
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int value);
    TFont& DefaultFont() { return defaultFont_; }
    bool ShowCloseButtons = false;
    int MinTabWidth = 0;
    int DefaultTabWidth = 100;
    bool SupportChildMenus = true;
    bool MoveTabs = true;
    bool UseSkinSize = true;
    bool UseSkinFont = true;
    TskMDITabEvent OnTabMouseEnter, OnTabMouseLeave;
    TskMDITabMouseEvent OnTabMouseDown, OnTabMouseUp;
    TskMDITabGetDrawParamsEvent OnTabGetDrawParamsEvent;

    // --- state (tests and painting) ----------------------------------------------------
    int TabCount() const { return static_cast<int>(tabs_.size()); }
    TskMDITab* Tabs(int index) const;
    int IndexOfChild(const TCustomForm* child) const;
    int ActiveTab() const { return activeTab_; }
    int OldActiveTab() const { return oldActiveTab_; }
    int DragIndex() const { return dragIndex_; }
    bool Dragging() const { return dragging_; }
    int HiddenCount() const { return hiddenCount_; }
    int StripHeight() const { return stripHeight_; }
    int CloseButtonWidth() const { return closeButtonWidth_; }
    TskSkinMenuSpeedButton* ChildrenButton() const { return childrenButton_; }
    TskSkinMenuSpeedButton* HiddenButton() const { return hiddenButton_; }
    TskSkinPopupMenu* ChildrenMenu() const { return childrenMenu_.get(); }
    TskSkinPopupMenu* HiddenMenu() const { return hiddenMenu_.get(); }
    bool IsSkinned() const { return skinned_; }
    // Lays the tabs out as the next paint will.
    void CalcTabRects();
    int TabIndexAtPos(int x, int y) const;
    // Where the dragged tab would go now, or -1.
    int GetDropIndex() const;
    void ShowThroughFrame(TskSkinPopupMenu& menu) const;
    void FillChildrenMenu();
    void FillHiddenMenu();

    // --- what the main form's frame calls ------------------------------------------------
    void AddTab(TCustomForm* child) override;
    void DeleteTab(TCustomForm* child) override;
    void DrawChildTab(TCustomForm* child) override;
    void UpdateActiveTab() override;
    void CloseTab(TskMDITab* tab);
    void ChangeSkinData() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void AdjustClientRect(TRect& rect) const override;
    void Paint() override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void WndProc(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;

private:
    void DrawTabs(TCanvas& canvas);
    void DrawTab(TskMDITab& tab, TCanvas& canvas);
    // The tab's look onto `canvas` (w x h) with its close button; the text's
    // place and colour. False: the look's element is missing, nothing drawn.
    bool DrawTabFace(TskMDITab& tab, TCanvas& canvas, int w, int h, TRect& text, TColor& color);
    // A skin button element whose picture exists, or null.
    const TskDataSkinButtonControl* ButtonElement(const char* name) const;
    // Button element `e` in its state over `area`: its client part on the
    // area and the state's font colour.
    TRect DrawButtonFace(const TskDataSkinButtonControl& e, TCanvas& canvas, const TRect& area, bool down,
                         bool in, TColor& color) const;
    int ActiveTabExtra() const;
    // What lies behind the bar (the skin's "mditabstransparent").
    bool BackgroundTransparent() const;
    void DrawCloseButton(TskMDITab& tab, TCanvas& canvas, const TRect& area);
    void DrawInsertionMark(TCanvas& canvas);
    void TestActive(int x, int y);
    bool HasToolButtonElement() const;
    void ShowChildrenButton();
    void ShowHiddenButton();
    // One of the two menu buttons at the row's ends; `arrow` is a glyph kind.
    TskSkinMenuSpeedButton* NewMenuButton(TAlign align, TskSkinPopupMenu* menu, int arrow,
                                          std::function<void()> onShow);
    void ShowChild(TCustomForm* child);
    void ChildItemClick(TCustomForm* child);
    void ApplyTabFont(TFont& font, TColor color) const;
    int TabHeight() const;
    int GetCloseButtonWidth() const;

    TskSkinFrame* skinFrame_ = nullptr;
    TskSkinMDITabKind tabKind_ = sktkTab;
    int defaultHeight_ = 21;
    TFont defaultFont_;
    bool dragging_ = false;
    int downX_ = 0;
    int dragOffset_ = 0;
    bool tabMouseDown_ = false;
    int dragIndex_ = -1;
    int activeTab_ = -1, oldActiveTab_ = -1;
    int hiddenCount_ = 0;
    int closeButtonWidth_ = 14;
    int rightLimit_ = 0;
    TskSkinMenuSpeedButton* childrenButton_ = nullptr;  // owned as a component
    TskSkinMenuSpeedButton* hiddenButton_ = nullptr;    // owned as a component
    std::unique_ptr<TskSkinPopupMenu> childrenMenu_, hiddenMenu_;
    std::vector<std::unique_ptr<TskMDITab>> tabs_;
    // From the "tab" element.
    bool skinned_ = false;
    const TPixelImage* picture_ = nullptr;
    TRect tabRect_, activeTabRect_, mouseInTabRect_, tabsBGRect_, skinRect_;
    TRect closeButtonRect_, closeButtonActiveRect_, closeButtonDownRect_;
    int tabLeftOffset_ = 0, tabRightOffset_ = 0;
    std::string fontName_;
    int fontStyle_ = 0, fontHeight_ = 14;
    TColor fontColor_ = 0, focusFontColor_ = 0, mouseInFontColor_ = 0;
    bool tabStretchEffect_ = false;
    bool buttonTransparent_ = false;
    TColor buttonTransparentColor_ = 0;
    int leftTopX_ = 0, rightTopX_ = 0;
    int stripHeight_ = 0;
    bool topStretch_ = false;
};

}  // namespace corvane
