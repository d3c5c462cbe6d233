/*
 * Keeps an icon in the system tray, cycles it through an image list, and turns its mouse messages
 * into clicks, double-clicks and menus. Changes to picture or hint are stored first and then sent
 * to the backend through ModifyIcon. A single click is held back until the double-click time has
 * passed, so HandleIconMessage and ClickTimerTick share three flags and a timer. The rest hides
 * the application's main form in favour of the icon and brings it back.
 */
#include "Skin/Frame/TrayIcon.h"

#include "Skin/Menus/SkinPopupMenu.h"

#include "Platform/Base/Messages.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/SystemTrayIcon.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Frame/FrameTimer.h"

namespace corvane {

namespace {

constexpr std::size_t kMaxTipCharacters = 127;
constexpr unsigned kDefaultDoubleClickTime = 500;

}  // namespace

// A backend passed in is taken over; with null the system's own is created. The callbacks set
// below hold a bare pointer to this object.
TskTrayIcon::TskTrayIcon(TComponent* owner, std::unique_ptr<ISystemTrayIcon> backend)
    : TComponent(owner), backend_(backend ? std::move(backend) : CreateSystemTrayIcon()) {
    backend_->OnNotify = [this](UINT message) { HandleIconMessage(message); };
    // The area came back after a restart of the shell: the icon goes back in.
    backend_->OnAreaRecreated = [this] {
        if (iconVisible_)
            ShowIcon();
    };
    // The cycle's interval comes with its icons.
    cycleTimer_ = MakeFrameTimer(1000, [this] { TimerCycle(); });
    clickTimer_ = MakeFrameTimer(kDefaultDoubleClickTime, [this] { ClickTimerTick(); });
}

TskTrayIcon::~TskTrayIcon() {
    // The timers are stopped first because their callbacks use this object.
    cycleTimer_->SetEnabled(false);
    clickTimer_->SetEnabled(false);
    if (iconVisible_)
        backend_->Delete();
}

void TskTrayIcon::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // The list is not owned. Without this reset, made possible by the FreeNotification call in
    // SetIconList, the pointer would outlive the list and the next cycle would read freed memory.
    if (operation == opRemove && component == iconList_)
        iconList_ = nullptr;
}

// --- the icon ------------------------------------------------------------------------

void TskTrayIcon::SetIcon(const TPixelImage& icon) {
    icon_ = icon;
    ModifyIcon();
}

void TskTrayIcon::SetIconVisible(bool value) {
    if (value)
        ShowIcon();
    else
        HideIcon();
}

void TskTrayIcon::SetHint(const std::string& value) {
    hint_ = value;
    ModifyIcon();
}

void TskTrayIcon::SetShowHint(bool value) {
    showHint_ = value;
    ModifyIcon();
}

std::string TskTrayIcon::TipText() const {
    if (hint_.empty() || !showHint_)
        return {};
    // Whole characters: a cut inside one would leave a broken character.
    const std::vector<std::string> chars = skin::SplitCharacters(hint_);
    std::string tip;
    // The limit counts characters, not bytes: a hint of 200 characters is cut to its first 127.
    for (std::size_t i = 0; i < chars.size() && i < kMaxTipCharacters; ++i)
        tip += chars[i];
    return tip;
}

void TskTrayIcon::ShowIcon() {
    // The flag also tells the handler for a recreated tray area whether to add the icon again, and
    // the destructor whether to remove it.
    iconVisible_ = true;
    backend_->Add(icon_, TipText());
}

void TskTrayIcon::HideIcon() {
    iconVisible_ = false;
    backend_->Delete();
}

// Picture and tip go out together, so a change to either needs just this call. It does not look at
// iconVisible_.
void TskTrayIcon::ModifyIcon() {
    backend_->Modify(icon_, TipText());
}

// --- icon list and cycling ---------------------------------------------------------------

void TskTrayIcon::SetIconList(TCustomImageList* value) {
    iconList_ = value;
    if (value)
        value->FreeNotification(this);
    SetIconIndex(0);
}

void TskTrayIcon::SetIconIndex(int value) {
    if (iconList_ && iconList_->Count() > 0) {
        // An index past the end becomes the last one: 9 in a list of five gives 4. If the list has
        // no cell there, the previous picture stays.
        iconIndex_ = std::min(value, iconList_->Count() - 1);
        if (const TPixelImage* cell = iconList_->Cell(iconIndex_))
            icon_ = *cell;
    } else {
        iconIndex_ = 0;
    }
    ModifyIcon();
}

// Cycling starts at the first icon, set before the timer runs. Switching it off leaves the icon
// that is showing.
void TskTrayIcon::SetCycleIcons(bool value) {
    cycleIcons_ = value;
    if (value)
        SetIconIndex(0);
    cycleTimer_->SetEnabled(value);
}

void TskTrayIcon::SetAnimateTimerInterval(unsigned ms) {
    cycleTimer_->SetInterval(ms);
}

void TskTrayIcon::SetDoubleClickTime(unsigned ms) {
    clickTimer_->SetInterval(ms);
}

void TskTrayIcon::TimerCycle() {
    if (!iconList_ || iconList_->Count() == 0)
        return;
    if (const TPixelImage* cell = iconList_->Cell(iconIndex_))
        icon_ = *cell;
    // After the last icon comes the first: with three icons, index 2 is followed by 0. OnCycle is
    // told the coming index while iconIndex_ is still the old one.
    const int next = iconIndex_ + 1 < iconList_->Count() ? iconIndex_ + 1 : 0;
    if (OnCycle)
        OnCycle(this, next);
    ModifyIcon();
    // SetIconIndex looks at the list again, so the upper limit holds even if the OnCycle handler
    // has shortened it.
    SetIconIndex(next);
}

// --- mouse -----------------------------------------------------------------------------

void TskTrayIcon::DoClick() {
    if (OnClick)
        OnClick(this);
}

// A normal click runs down, up, timer tick, and the tick reports it. In a double-click, the second
// press arrives as WM_LBUTTONDBLCLK before the tick and cancels the waiting click; the release
// after it finds clickStart_ false and adds none.
void TskTrayIcon::HandleIconMessage(UINT message) {
    if (!Enabled)
        return;
    switch (message) {
        case WM_MOUSEMOVE:
            if (OnMouseMove)
                OnMouseMove(this);
            break;
        case WM_LBUTTONDOWN:
            clickTimer_->SetEnabled(true);
            if (OnMouseDown)
                OnMouseDown(this, mbLeft);
            clickStart_ = true;
            if (PopupByLeftButton)
                PopupAtCursor();
            break;
        case WM_LBUTTONUP:
            // A release whose press was not seen here makes no click, though OnMouseUp still runs.
            if (clickStart_) {
                clickReady_ = true;
                // The double-click time is over already: the click is complete now.
                if (!clickTimer_->Enabled()) {
                    // Both flags are cleared before the handler runs, so messages arriving during
                    // it do not find the old click.
                    clickStart_ = clickReady_ = false;
                    DoClick();
                }
            }
            clickStart_ = false;
            if (OnMouseUp)
                OnMouseUp(this, mbLeft);
            break;
        case WM_LBUTTONDBLCLK:
            clickReady_ = false;
            isDblClick_ = true;
            if (OnDblClick)
                OnDblClick(this);
            // When the left button opens the menu, the first press has already done so, and the
            // default item is left alone. The null check is needed because ClickDefaultItem uses
            // PopupMenu unchecked.
            if (PopupMenu && PopupMenu->AutoPopup() && !PopupByLeftButton)
                ClickDefaultItem();
            break;
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (OnMouseDown)
                OnMouseDown(this, message == WM_RBUTTONDOWN ? mbRight : mbMiddle);
            if (message == WM_RBUTTONDOWN)
                PopupAtCursor();
            break;
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            if (OnMouseUp)
                OnMouseUp(this, message == WM_RBUTTONUP ? mbRight : mbMiddle);
            break;
        default:
            break;
    }
}

void TskTrayIcon::ClickTimerTick() {
    // The timer works as a single shot, started again by the next left press. If the button is
    // still held at this point, clickReady_ is false and the release reports the click itself.
    clickTimer_->SetEnabled(false);
    if (!isDblClick_ && clickReady_) {
        clickReady_ = false;
        DoClick();
    }
    isDblClick_ = false;
}

void TskTrayIcon::PopupAtCursor() {
    if (!PopupMenu || !PopupMenu->AutoPopup())
        return;
    // The icon's message brings no position, so the menu opens where the cursor is now.
    const TPoint p = GetCursorPos();
    PopupMenu->Popup(p.X, p.Y);
}

void TskTrayIcon::ClickDefaultItem() {
    const TMenuItem* items = PopupMenu->Items();
    // Only top-level items are searched, and the first default one is clicked; without one nothing
    // happens.
    for (int i = 0; i < items->Count(); ++i)
        if (TMenuItem* item = items->Items(i); item->Default()) {
            item->Click();
            return;
        }
}

// --- the main form -------------------------------------------------------------------------

void TskTrayIcon::DoMinimizeToTray() {
    if (!MinimizeToTray)
        return;
    HideMainForm();
    SetIconVisible(true);
}

void TskTrayIcon::HideMainForm() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main)
        return;
    main->Hide();
    main->SetTag(kTrayHiddenTag);
}

void TskTrayIcon::ShowMainForm() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main)
        return;
    main->Show();
    // A form that was minimised before it was hidden would otherwise come back still minimised.
    if (main->WindowState() == wsMinimized)
        main->SetWindowState(wsNormal);
    main->SetTag(kTrayHiddenTag);
    // Posted rather than sent, so the form handles it from its message queue and not inside this
    // call.
    PostMessage(main->Handle(), WM_TRAY_RESTORED, 0, 0);
}

}  // namespace corvane
