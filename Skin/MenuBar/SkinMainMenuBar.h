#pragma once
// The skinned main menu bar: a form's main menu as a row of top-level items
// drawn from the skin's "mainmenubar" element (or a plain look). Items open
// their sub-menus through the menu engine of the form's frame; items that do
// not fit hide behind an arrow mark at the right end that lists them. In an
// MDI main form it merges the active child's main menu into its items and
// shows the maximised child's system-menu, close, restore and minimise
// buttons at its ends. The frame drives its keyboard mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Timer.h"
#include "Skin/Controls/SkinControl.h"
#include "Skin/Frame/MainMenuBarLink.h"

namespace corvane {

class TMainMenu;
class TMenuItem;
class TskMenuBarObject;
class TskSkinFrame;
class TskSkinMainMenuBarButton;
class TskSkinMainMenuBarItem;

using TskItemEvent = std::function<void(TMenuItem* menuItem)>;

class TskSkinMainMenuBar : public TskSkinControl, public IskMainMenuBar {
public:
    explicit TskSkinMainMenuBar(TComponent* owner);
    ~TskSkinMainMenuBar() override;

    TMainMenu* MainMenu() const { return mainMenu_; }
    void SetMainMenu(TMainMenu* value);
    TskSkinFrame* SkinFrame() const { return skinFrame_; }
    void SetSkinFrame(TskSkinFrame* value);
    void SetSkinData(TskSkinData* value) override;

    // Hidden items are reachable through the arrow mark.
    bool ScrollMenu = true;
    bool UseSkinFont = true;
    bool PopupToUp = false;
    TFont& DefItemFont() { return defItemFont_; }
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int value);
    TskItemEvent OnItemMouseEnter, OnItemMouseLeave;

    // The hot item stays hot while the pointer is elsewhere (a menu is open
    // or the keyboard mode runs).
    bool StickyItem = false;
    // The last layout had to hide items.
    bool HiddenItems() const { return hiddenItems_; }
    bool TrackMarkHot() const { return trackMarkHot_; }
    bool MDIButtonsShown() const { return mdiButtonsShown_; }
    bool Merged() const { return merged_; }
    bool IsSkinned() const { return skinned_; }

    // The objects: the MDI buttons first while shown, then the items.
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    TskMenuBarObject* Objects(int index) const;
    int ActiveObject() const { return activeObject_; }
    // The item of a top-level menu item (null when it has none on the bar).
    TskSkinMainMenuBarItem* ItemOf(const TMenuItem* menuItem) const;
    // Where objects are laid out, and the arrow mark's place in it.
    const TRect& ItemsRect() const { return itemsRect_; }
    TRect GetTrackMarkRect() const;
    // Lays the objects out as the next paint will.
    void Layout();

    // --- what the frame calls ------------------------------------------------------------
    void ShowMDIButtons() override;
    void HideMDIButtons() override;
    void EnterMainMenu() override;
    void NextMainMenuItem() override;
    void PriorMainMenuItem() override;
    bool PressActiveItem() override;
    bool FindHotKeyItem(int key) override;
    void DownItemToActive() override;
    void ResetMainMenuItems() override;
    bool ActiveItemHasSubItems() const override;
    bool ShowsChildMenu() const override { return merged_ || mdiButtonsShown_; }
    void UpdateItems() override;
    // The first main menu of the active MDI child of the application's MDI
    // main form, or null.
    TMainMenu* GetChildMainMenu() const;

    // Items at rest show the bar's background (from the skin element).
    bool ItemTransparent() const { return skinned_ && itemTransparent_; }
    // The bar's background of its last paint under `r` onto `canvas` at 0, 0.
    void CopyBackground(TCanvas& canvas, const TRect& r) const;
    bool MorphTimerRunning() const { return morphTimer_->Enabled(); }
    bool AnimateTimerRunning() const { return animateTimer_->Enabled(); }

    // --- what the objects call -----------------------------------------------------------
    void DrawObject(TskMenuBarObject& object);
    // The morph timer runs until no object has a step left.
    void StartMorph();
    // The animation timer runs at `interval` until no item has a frame left.
    void StartAnimation(int interval);
    TskSkinMainMenuBarItem* DownItem() const;
    // The press being handled closed this item's menu (its form closes menus
    // on a press anywhere in it, the bar included): it does not open again.
    bool MenuClosedByThisPress(const TskSkinMainMenuBarItem* item) const;
    void LeaveOtherItems(const TskSkinMainMenuBarItem* item);
    void ItemEntered(TskSkinMainMenuBarItem& item);
    void ItemLeft(TskSkinMainMenuBarItem& item);
    // Commands run from the message loop, after the object's call returned.
    void PostItemCommand(TMenuItem* menuItem);
    void PostButtonCommand(int command, bool closeMenuFirst = false);
    // A child button's command on the maximised child.
    void ButtonCommand(int command);
    // The hidden items in a menu under the arrow mark.
    void PopupHiddenItems();
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void WndProc(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void DblClick() override;

private:
    void CreateItems();
    void ClearObjects();
    void CreateMDIButtons();
    void DeleteMDIButtons();
    void UpdateMDIButtonStates();
    void CalcItemsRect();
    void PlaceButton(TskSkinMainMenuBarButton& button, bool atLeft);
    void DrawObjects(TBitmap& bitmap);
    void DrawTrackMark(TCanvas& canvas);
    void TestActive(int x, int y);
    void HoverTick();
    void MorphTick();
    void AnimateTick();
    // What lies behind the bar (the skin's "mainmenubartransparent").
    bool BackgroundTransparent() const;
    void RunPostedCommand(const TMessage& m);
    void ApplyHeight();
    std::vector<TskSkinMainMenuBarItem*> KeyItems() const;
    int IndexOf(const TskMenuBarObject* object) const;
    void EnterItem(TskSkinMainMenuBarItem* item);

    TMainMenu* mainMenu_ = nullptr;
    TskSkinFrame* skinFrame_ = nullptr;
    TFont defItemFont_;
    int defaultHeight_ = 22;
    bool skinned_ = false;
    bool hiddenItems_ = false;
    bool trackMarkHot_ = false;
    bool mdiButtonsShown_ = false;
    bool merged_ = false;
    int mdiButtonsCount_ = 0;
    int activeObject_ = -1;
    int oldActiveObject_ = -1;
    int captureObject_ = -1;
    TRect itemsRect_;
    std::unique_ptr<TTimer> hoverTimer_, morphTimer_, animateTimer_;
    // The background of the last paint, under the items at rest.
    TPixelImage background_;
    std::vector<std::unique_ptr<TskMenuBarObject>> objects_;
    TBitmap measure_;
    TMenuItem* pendingItem_ = nullptr;
    // The item whose menu closed last, and the press going on then.
    const TskSkinMainMenuBarItem* closedItem_ = nullptr;
    std::uint64_t closedAtPress_ = 0;
    // From the "mainmenubar" element.
    TRect skinRect_, skinItemsRect_;
    std::string menuBarItem_, closeButton_, maxButton_, minButton_, sysMenuButton_;
    TColor trackMarkColor_ = 0, trackMarkActiveColor_ = 0;
    const TPixelImage* picture_ = nullptr;
    bool stretchEffect_ = false;
    bool itemTransparent_ = false;
};

}  // namespace corvane
