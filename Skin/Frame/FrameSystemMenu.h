#pragma once
// The frame's command menus: the system menu (rebuilt for the current state
// each time it is shown, merged into the program's own system menu, and
// followed by what the program appended to the window's system menu),
// the tray menu, the form's Alt+Space, and the caption buttons' hints, all
// worded from the skin's text table.

#include <memory>
#include <string>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/Messages.h"

namespace corvane {

class TComponent;
class TMenuItem;
class TPopupMenu;
class TskSkinFrame;
class TskSkinPopupMenu;

class TskFrameSystemMenu {
public:
    explicit TskFrameSystemMenu(TskSkinFrame& frame);
    ~TskFrameSystemMenu();
    TskFrameSystemMenu(const TskFrameSystemMenu&) = delete;
    TskFrameSystemMenu& operator=(const TskFrameSystemMenu&) = delete;

    TPopupMenu* SystemMenu() const { return systemMenu_; }
    void SetSystemMenu(TPopupMenu* value);
    // The program's menu went away.
    void ComponentRemoved(TComponent* component);
    TMenuItem* GetSystemMenu();
    void PopupAtRect(const TRect& r);
    void ShowAtButton();
    void FormShortCut(TMessage& message, bool& handled);
    TskSkinPopupMenu* TrayMenu() const { return trayMenu_.get(); }
    void UpdateObjectHints();

private:
    void BuildDefault();
    void AddWindowItems(TMenuItem& root);
    void Merge();
    void BuildTrayMenu();
    // The text of a key of the skin's text table, else the built-in one.
    std::string MenuText(const char* key, const char* builtIn) const;

    TskSkinFrame& frame_;
    TPopupMenu* systemMenu_ = nullptr;
    std::unique_ptr<TPopupMenu> defaultMenu_;
    std::unique_ptr<TskSkinPopupMenu> trayMenu_;
};

}  // namespace corvane
