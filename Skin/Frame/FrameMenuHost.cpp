/*
 * Owns the frame's menu engine and steers messages while a menu is open. Popup shows an item's
 * submenu and tells the frame once it is visible; Opened sets active_ and hooks the application's
 * messages, and Closed undoes both. The hook passes key presses to the frame, while KeyDown hands
 * a key to the deepest level. BeforeMessage looks at the form's messages and, on a closing one,
 * ends the open menu, the bar's keyboard mode or an MDI child's menu.
 */
#include "Skin/Frame/FrameMenuHost.h"

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinCustomEdit.h"
#include "Skin/Frame/FrameHint.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

TskFrameMenuHost::TskFrameMenuHost(TskSkinFrame& frame)
    : frame_(frame), engine_(std::make_unique<TskSkinMenu>(nullptr, &frame.Form())) {}

TskFrameMenuHost::~TskFrameMenuHost() {
    Release();
}

// The hook goes before the engine it asks about. Afterwards EngineOpen answers false and Popup
// refuses, and a second call, as from the destructor, finds nothing left to drop.
void TskFrameMenuHost::Release() {
    hook_.Reset();
    engine_.reset();
}

bool TskFrameMenuHost::EngineOpen() const {
    return engine_ && engine_->MenuVisible();
}

bool TskFrameMenuHost::Popup(TMenuItem* item, const TRect& screenRect, bool popupUp) {
    if (!engine_ || !item || item->Count() == 0)
        return false;
    // The engine is shared, so an open menu is closed through the frame before the next one shows.
    if (engine_->MenuVisible())
        frame_.SkinMenuClose();
    TskSkinData* skin = frame_.MenusSkinData() ? frame_.MenusSkinData() : frame_.SkinData();
    engine_->Popup(nullptr, skin, 0, screenRect, item, popupUp);
    // Only a menu that opened is reported (and then closed).
    if (!engine_->MenuVisible())
        return false;
    frame_.SkinMenuOpen();
    return true;
}

void TskFrameMenuHost::Opened() {
    active_ = true;
    if (Application && !hook_.Active())
        hook_ = Application->AddMessageHook([this](HWND, TMessage& m) { return HookFilter(m); });
}

bool TskFrameMenuHost::Closed() {
    // Read before the reset, so a second call in a row returns false.
    const bool wasOpen = active_;
    active_ = false;
    hook_.Reset();
    return wasOpen;
}

bool TskFrameMenuHost::HookFilter(TMessage& m) {
    if (!EngineOpen())
        return false;
    switch (m.Msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            frame_.MenuKeyDown(static_cast<int>(m.WParam));
            return true;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

void TskFrameMenuHost::KeyDown(int key) {
    if (!EngineOpen())
        return;
    if (TskSkinPopupWindow* level = engine_->LastLevel())
        level->MenuKeyDown(key);
    // The key may have closed levels or released the engine, so both are checked anew; no level
    // left after Escape means the menu is gone and the frame must be told.
    if (key == VK_ESCAPE && engine_ && engine_->LevelCount() == 0)
        frame_.SkinMenuClose();
}

void TskFrameMenuHost::BeforeMessage(const TMessage& m) {
    if (!IsMenuCloseMessage(m.Msg))
        return;
    // What closes a menu also takes an object's hint away.
    if (frame_.ShowObjectHint && frame_.SkinHint())
        frame_.SkinHint()->HideHint();
    if (frame_.MainMenuActive() && !active_) {
        frame_.SkinMainMenuClose();
    } else if (!CloseMenuOf(frame_) && VisibleMDIMainForm()) {
        // The main form's press or move closes the active child's menu too.
        if (TskSkinFrame* child = FindSkinFrame(frame_.Form().ActiveMDIChild()))
            CloseMenuOf(*child);
    }
    CancelDropDowns();
}

bool TskFrameMenuHost::CloseMenuOf(TskSkinFrame& frame) {
    TskSkinMenu* engine = frame.SkinMenu();
    const bool shown = engine && engine->MenuVisible();
    if (shown)
        engine->CloseMenu();
    // Asked after CloseMenu, so SkinMenuClose runs only if the frame still counts a menu as
    // active.
    const bool active = frame.MenuActive();
    if (active)
        frame.SkinMenuClose();
    return shown || active;
}

bool TskFrameMenuHost::VisibleMDIMainForm() const {
    const TCustomForm& form = frame_.Form();
    return form.FormStyle() == fsMDIForm && form.Visible();
}

void TskFrameMenuHost::CancelDropDowns() {
    const TCustomForm& form = frame_.Form();
    if (frame_.ComponentState() != 0 || !VisibleMDIMainForm())
        return;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        // A component that is no window control gives null here; the casts below then give null
        // too, and the test stops before control is used.
        auto* control = dynamic_cast<TWinControl*>(form.Components(i));
        const bool dropsDown = dynamic_cast<TskSkinCustomComboBox*>(control) ||
                               dynamic_cast<TskSkinCustomEdit*>(control) || dynamic_cast<TFrame*>(control);
        if (dropsDown && control->Visible() && control->Enabled())
            SendMessage(control->Handle(), CM_CANCELMODE, 0, 0);
    }
}

}  // namespace corvane
