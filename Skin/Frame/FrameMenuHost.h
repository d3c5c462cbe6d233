#pragma once
// The frame's menu engine: every skinned menu of the form (the caption
// objects' menus, the system menu, the main menu bar's menus) shows through
// it. While a menu is open its keys go to the deepest level and the wheel is
// swallowed; a move, a size, a press on the form or on any of its child
// windows (told to the form by WM_PARENTNOTIFY) or a change of activation
// closes it before the form sees it, and ends the main menu bar's keyboard
// mode.

#include <memory>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/Messages.h"
#include "Platform/Gui/Application.h"

namespace corvane {

class TMenuItem;
class TskSkinFrame;
class TskSkinMenu;

class TskFrameMenuHost {
public:
    explicit TskFrameMenuHost(TskSkinFrame& frame);
    ~TskFrameMenuHost();
    TskFrameMenuHost(const TskFrameMenuHost&) = delete;
    TskFrameMenuHost& operator=(const TskFrameMenuHost&) = delete;

    // None after Release(): menus of the frame no longer open.
    TskSkinMenu* Engine() const { return engine_.get(); }
    bool EngineOpen() const;
    bool Active() const { return active_; }
    void SetActive(bool value) { active_ = value; }
    bool Popup(TMenuItem* item, const TRect& screenRect, bool popupUp);
    void Opened();
    // True when a menu was open.
    bool Closed();
    void KeyDown(int key);
    // The first look at each of the form's messages.
    void BeforeMessage(const TMessage& m);
    // The menu goes first when the frame goes: closing it talks to the frame.
    void Release();

private:
    bool HookFilter(TMessage& m);
    // Closes the frame's open menu; false when none was open.
    static bool CloseMenuOf(TskSkinFrame& frame);
    bool VisibleMDIMainForm() const;
    // An MDI main form's closing message also closes its drop-downs.
    void CancelDropDowns();

    TskSkinFrame& frame_;
    std::unique_ptr<TskSkinMenu> engine_;
    THookRegistration hook_;
    bool active_ = false;
};

}  // namespace corvane
