#pragma once
// The menu engine of a form's frame: shows a menu as a chain of pop-up
// levels, one per open sub-menu, opens sub-menus after a delay or at once,
// and when an item is chosen closes the chain and runs the item's command.
// The control that dropped the menu is told WM_SKINMENU_CLOSED when the
// chain closes and WM_SKINMENU_COMMAND after a chosen command ran.

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Timer.h"

namespace corvane {

class TControl;
class TCustomForm;
class TMenuItem;
class TskSkinData;
class TskSkinMenuItem;
class TskSkinPopupWindow;

class TskSkinMenu : public TComponent {
public:
    TskSkinMenu(TComponent* owner, TCustomForm* form);
    ~TskSkinMenu() override;

    // Shows the children of `items` from `startIndex` on beside the screen
    // rectangle `r` (a point is the empty rectangle at it). An open chain is
    // closed first, and told to the control that dropped it.
    void Popup(TControl* dropControl, TskSkinData* skin, int startIndex, const TRect& r, TMenuItem* items,
               bool popupUp);
    // The children of `items` from `startIndex` on, then those of
    // `secondItems` from `startIndex` less the first's count, in one level.
    void PopupMerged(TControl* dropControl, TskSkinData* skin, int startIndex, const TRect& r,
                     TMenuItem* items, TMenuItem* secondItems, bool popupUp);
    // The given entries, of one menu or several, in one level.
    void PopupList(TControl* dropControl, TskSkinData* skin, const TRect& r,
                   const std::vector<TMenuItem*>& entries, bool popupUp);
    // Closes everything and tells the form and the dropping control.
    void CloseMenu();
    // Frees the levels from `fromLevel` on; from 0 the menu is closed.
    void CloseLevels(int fromLevel);
    int IndexOfLevel(const TskSkinPopupWindow* level) const;
    // The engine's one decision point for an item entered or chosen.
    void CheckItem(TskSkinPopupWindow* level, TskSkinMenuItem* item, bool execute, bool byKey);
    void OpenLevel(const TRect& r, TMenuItem* items, int startIndex, bool subMenu, bool popupUp);
    void OpenLevel(const TRect& r, const std::vector<TMenuItem*>& entries, bool subMenu, bool popupUp);
    // The work area of the monitor of the owner form.
    TRect GetWorkArea() const;

    bool MenuVisible() const { return menuVisible_; }
    // The press being handled (a left one) closed the menu of `items`: a
    // click on the control that opens it closes it rather than opening it again.
    bool ClosedByThisClick(const TMenuItem* items) const;
    int LevelCount() const { return static_cast<int>(levels_.size()); }
    TskSkinPopupWindow* Levels(int index) const { return levels_[static_cast<std::size_t>(index)].get(); }
    TskSkinPopupWindow* LastLevel() const { return levels_.empty() ? nullptr : levels_.back().get(); }
    TControl* DropControl() const { return dropControl_; }
    TCustomForm* OwnerForm() const { return ownerForm_; }
    TskSkinData* SkinData() const { return skinData_; }
    const TRect& MonitorWorkArea() const { return monitorWorkArea_; }
    bool FirstLevelOpening() const { return firstLevelOpening_; }
    TskSkinMenuItem* SubMenuItem() const { return subMenuItem_; }
    // Stops the sub-menu delay when it waits for `item`.
    void ForgetSubMenuItem(const TskSkinMenuItem* item);

    bool UseSkinFontInMenu = true;
    int DefMenuItemHeight = 20;
    TFont& DefMenuItemFont() { return *defMenuItemFont_; }
    bool MenusAlphaBlend = false;
    std::uint8_t MenusAlphaBlendValue = 150;
    bool MenusAlphaBlendAnimation = false;
    int MaxMenuItemsInWindow = 0;
    // Fired once when the chain closes, then cleared.
    TNotifyEvent OnMenuClose;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void SubMenuTimerFired();
    void StopSubMenuTimer();
    void SendToControl(TControl* control, UINT msg);
    void SetDropControl(TControl* control);
    // What every showing does before its first level opens.
    void BeginPopup(TControl* dropControl, TskSkinData* skin);

    bool firstLevelOpening_ = false;
    std::unique_ptr<TFont> defMenuItemFont_;
    TControl* dropControl_ = nullptr;
    TControl* commandControl_ = nullptr;
    TCustomForm* ownerForm_ = nullptr;
    TComponentPtr<TTimer> subMenuTimer_;
    TskSkinMenuItem* subMenuItem_ = nullptr;
    TRect monitorWorkArea_;
    bool menuVisible_ = false;
    // The items of the open chain's first level (none for a list), and
    // those of the last chain closed with the press going on then.
    const TMenuItem* rootItems_ = nullptr;
    const TMenuItem* closedItems_ = nullptr;
    std::uint64_t closedAtPress_ = 0;
    TskSkinData* skinData_ = nullptr;
    std::vector<TComponentPtr<TskSkinPopupWindow>> levels_;
};

// The messages on which a frame closes an open menu before handling them.
bool IsMenuCloseMessage(UINT msg);

}  // namespace corvane
