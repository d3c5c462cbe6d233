#pragma once
// The program's icon in the desktop's notification area. It turns the
// icon's mouse notifications into events (a single click is told from a
// double click by the double-click time), cycles through the icons of an
// image list, clicks the default item of its menu on a double click, and
// hides the main form to the notification area and brings it back, marking
// it with Tag -10000 and posting WM_TRAY_RESTORED so that the form's frame
// finishes the restore.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Base/Messages.h"
#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskSkinPopupMenu;

class ISystemTrayIcon;
class TCustomImageList;
class TMenuItem;
class TTimer;

// What a form hidden to the notification area carries in its Tag.
constexpr std::intptr_t kTrayHiddenTag = -10000;

using TskCycleEvent = std::function<void(TObject* sender, int nextIndex)>;
using TskTrayMouseEvent = std::function<void(TObject* sender, TMouseButton button)>;

class TskTrayIcon : public TComponent {
public:
    // Without a backend the desktop's own notification area is used.
    explicit TskTrayIcon(TComponent* owner, std::unique_ptr<ISystemTrayIcon> backend = nullptr);
    ~TskTrayIcon() override;

    void Notification(TComponent* component, TOperation operation) override;

    const TPixelImage& Icon() const { return icon_; }
    void SetIcon(const TPixelImage& icon);
    bool IconVisible() const { return iconVisible_; }
    void SetIconVisible(bool value);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    // The tip the area shows: the hint cut to 127 whole characters.
    std::string TipText() const;

    TCustomImageList* IconList() const { return iconList_; }
    void SetIconList(TCustomImageList* value);
    int IconIndex() const { return iconIndex_; }
    void SetIconIndex(int value);
    bool CycleIcons() const { return cycleIcons_; }
    void SetCycleIcons(bool value);
    void SetAnimateTimerInterval(unsigned ms);
    // The system's double-click time: a release this long after the press is a click.
    void SetDoubleClickTime(unsigned ms);

    bool Enabled = true;
    // The icon's menu (not owned): shown at the pointer on a right click
    // (a left one with PopupByLeftButton).
    TskSkinPopupMenu* PopupMenu = nullptr;
    bool PopupByLeftButton = false;
    bool MinimizeToTray = true;
    TNotifyEvent OnClick, OnDblClick, OnBalloonHintClick;
    TskCycleEvent OnCycle;
    TskTrayMouseEvent OnMouseDown, OnMouseUp;
    TNotifyEvent OnMouseMove;

    void ShowIcon();
    void HideIcon();
    void ModifyIcon();
    // A mouse notification of the icon, as the mouse message it stands for.
    void HandleIconMessage(UINT mouseMessage);
    // The application minimised: with MinimizeToTray it goes to the notification area.
    void DoMinimizeToTray();
    void HideMainForm();
    void ShowMainForm();

private:
    void ClickTimerTick();
    void TimerCycle();
    void DoClick();
    void ClickDefaultItem();
    void PopupAtCursor();

    std::unique_ptr<ISystemTrayIcon> backend_;
    TPixelImage icon_;
    bool iconVisible_ = true;
    std::string hint_;
    bool showHint_ = true;
    TCustomImageList* iconList_ = nullptr;
    int iconIndex_ = 0;
    bool cycleIcons_ = false;
    bool clickStart_ = false;
    bool clickReady_ = false;
    bool isDblClick_ = false;
    std::unique_ptr<TTimer> cycleTimer_;
    std::unique_ptr<TTimer> clickTimer_;
};

}  // namespace corvane
