/*
 * Builds a frame's menus and button hints, with texts looked up in the skin's table. GetSystemMenu
 * is the centre: it fills the default menu afresh and returns it or, when the program has set its
 * own menu and UseDefaultSysMenu is on, moves the fresh items into that one. PopupAtRect, and
 * through it ShowAtButton and FormShortCut, shows the result. The items' actions hold references
 * to the frame or its form, so both must outlive the menus.
 */
#include "Skin/Frame/FrameSystemMenu.h"

#include <iterator>
#include <string_view>

#include "Platform/Gui/Menus.h"
#include "Platform/Gui/WindowMenu.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/ResourceStrData.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

namespace {

// The names of the items the frame adds, by which it finds them again.
constexpr const char* kMinItem = "SKF_MINITEM";
constexpr const char* kMaxItem = "SKF_MAXITEM";
constexpr const char* kRestoreItem = "SKF_RESTORE";
constexpr const char* kRollUpItem = "SKF_ROLLUP";
constexpr const char* kMinToTrayItem = "SKF_MINTOTRAY";
constexpr const char* kCloseItem = "SKF_CLOSE";
// Merge deletes by this list, so a new frame item needs its name here too, or another copy would
// be added at each showing.
constexpr const char* kFrameItems[] = {kMinItem,    kMaxItem,       kRestoreItem,
                                       kRollUpItem, kMinToTrayItem, kCloseItem};

struct TMenuTextKey {
    const char* key;
    const char* builtIn;
};
constexpr TMenuTextKey kMinText{"MI_MINCAPTION", "Mi&nimize"};
constexpr TMenuTextKey kMaxText{"MI_MAXCAPTION", "Ma&ximize"};
constexpr TMenuTextKey kRestoreText{"MI_RESTORECAPTION", "&Restore"};
constexpr TMenuTextKey kRollUpText{"MI_ROLLUPCAPTION", "Ro&llUp"};
constexpr TMenuTextKey kMinToTrayText{"MI_MINTOTRAYCAPTION", "Minimize to &Tray"};
constexpr TMenuTextKey kCloseText{"MI_CLOSECAPTION", "&Close"};

// The caption buttons' hints by command (command 4 keeps its own hint).
constexpr TMenuTextKey kButtonHints[] = {{"CLOSEBUTTON_HINT", "Close"},
                                         {"MAXBUTTON_HINT", "Maximize"},
                                         {"MINBUTTON_HINT", "Minimize"},
                                         {"MENUBUTTON_HINT", "System menu"},
                                         {nullptr, nullptr},
                                         {"ROLLUPBUTTON_HINT", "Roll Up"},
                                         {"TRAYBUTTON_HINT", "Minimize to Tray"}};
constexpr TMenuTextKey kRestoreHint{"RESTORE_HINT", "Restore"};

// Close is Ctrl+F4 in an MDI child, Alt+F4 elsewhere.
std::uint16_t CloseShortCut(const TCustomForm& form) {
    const int modifier = form.FormStyle() == fsMDIChild ? scCtrl : scAlt;
    return static_cast<std::uint16_t>(modifier | static_cast<int>(VK_F4));
}

bool IsFrameItem(const std::string& name) {
    for (const char* n : kFrameItems)
        if (name == n)
            return true;
    return false;
}

TMenuItem* NewItem(const std::string& name, const std::string& caption, std::function<void()> action) {
    auto* item = new TMenuItem(nullptr);
    item->SetName(name);
    item->SetCaption(caption);
    // Separators come without an action and get no click handler, as calling an empty
    // std::function throws.
    if (action)
        item->OnClick = [action = std::move(action)](TObject*) { action(); };
    return item;
}

}  // namespace

TskFrameSystemMenu::TskFrameSystemMenu(TskSkinFrame& frame)
    : frame_(frame), defaultMenu_(std::make_unique<TPopupMenu>(nullptr)) {
    BuildTrayMenu();
}

TskFrameSystemMenu::~TskFrameSystemMenu() = default;

std::string TskFrameSystemMenu::MenuText(const char* key, const char* builtIn) const {
    const TskSkinData* skin = frame_.SkinData();
    return ResStrOr(skin ? skin->ResourceStrData() : nullptr, key, builtIn);
}

void TskFrameSystemMenu::SetSystemMenu(TPopupMenu* value) {
    if (systemMenu_ == value)
        return;
    // The old menu is let go first, so that its later destruction is no longer reported on behalf
    // of this class. The frame is the one registered, as this class is no component itself;
    // ComponentRemoved then clears the pointer.
    if (systemMenu_)
        systemMenu_->RemoveFreeNotification(&frame_);
    systemMenu_ = value;
    if (value)
        value->FreeNotification(&frame_);
}

void TskFrameSystemMenu::ComponentRemoved(TComponent* component) {
    if (component == systemMenu_)
        systemMenu_ = nullptr;
}

// The returned root belongs to the menu it comes from. Don't keep pointers to its items: a later
// call may have replaced them.
TMenuItem* TskFrameSystemMenu::GetSystemMenu() {
    if (systemMenu_) {
        Merge();
        return systemMenu_->Items();
    }
    BuildDefault();
    return defaultMenu_->Items();
}

// Chooses the items by border icons and state. A form that is rolled up but not maximized, with
// all the icons set, gets minimize, maximize, restore and minimize to tray, but no roll up.
void TskFrameSystemMenu::BuildDefault() {
    TMenuItem* root = defaultMenu_->Items();
    root->Clear();
    TskSkinFrame& f = frame_;
    const TskBorderIcons icons = f.BorderIcons();
    const bool maximized = f.FrameMaximized();
    const bool rolledUp = f.RolledUp();
    const bool mdiChild = f.Form().FormStyle() == fsMDIChild;
    auto add = [&](const char* name, const TMenuTextKey& text, std::function<void()> action) {
        root->Add(NewItem(name, MenuText(text.key, text.builtIn), std::move(action)));
    };
    if (icons & biMinimize)
        add(kMinItem, kMinText, [&f] { f.SetWindowState(wsMinimized); });
    if ((icons & biMaximize) && !maximized)
        add(kMaxItem, kMaxText, [&f] { f.SetWindowState(wsMaximized); });
    if (maximized || rolledUp)
        add(kRestoreItem, kRestoreText, [&f] { f.RestoreCommand(); });
    if ((icons & biRollUp) && !rolledUp && !(mdiChild && maximized))
        add(kRollUpItem, kRollUpText, [&f] { f.SetRollUpState(true); });
    if (icons & biMinimizeToTray)
        add(kMinToTrayItem, kMinToTrayText, [&f] { f.MinimizeToTray(); });
    if (root->Count() > 0)
        root->Add(NewItem("", "-", nullptr));
    add(kCloseItem, kCloseText, [&f] { f.CloseCommand(); });
    // Close is the last item at this point, so its shortcut must be set before AddWindowItems
    // appends more.
    root->Items(root->Count() - 1)->SetShortCut(CloseShortCut(f.Form()));
    AddWindowItems(*root);
}

// What the program appended to the window's own system menu follows close,
// as it would in the menu the frame stands in for; a chosen command comes
// back to the form as WM_SYSCOMMAND.
void TskFrameSystemMenu::AddWindowItems(TMenuItem& root) {
    TCustomForm& form = frame_.Form();
    const TWindowMenu* own = TWindowMenu::Find(form);
    if (!own)
        return;
    for (const TWindowMenu::TEntry& entry : own->Entries()) {
        std::function<void()> action;
        if (entry.Caption != "-")
            action = [&form, id = entry.CommandId] {
                // Posted rather than sent: the click handler returns first, and the form gets the
                // command from its message queue.
                PostMessage(form.Handle(), WM_SYSCOMMAND, static_cast<WPARAM>(id), 0);
            };
        root.Add(NewItem("", entry.Caption, std::move(action)));
    }
}

// With UseDefaultSysMenu off the program's menu is shown just as it is. Otherwise the frame's
// items from the last showing go out and fresh ones come in, so repeated calls leave one of each.
void TskFrameSystemMenu::Merge() {
    if (!frame_.UseDefaultSysMenu)
        return;
    TMenuItem* root = systemMenu_->Items();
    // Backwards, as deleting an item moves those after it down; a forward loop would skip the next
    // one.
    for (int i = root->Count() - 1; i >= 0; --i)
        if (IsFrameItem(root->Items(i)->Name()))
            root->Delete(i);
    // The standard items of the current state, taken from the default menu:
    // on top minimise, restore, maximise, roll up, minimise to tray, then the
    // program's own items, and close at the end.
    BuildDefault();
    TMenuItem* defaults = defaultMenu_->Items();
    // Detaches the item from the default menu before it enters the other, so that it has one
    // parent at a time and the Clear at the end can't touch it. Null when the current state has no
    // such item.
    auto take = [defaults](const char* name) -> TMenuItem* {
        for (int i = 0; i < defaults->Count(); ++i)
            if (TMenuItem* item = defaults->Items(i); item->Name() == name) {
                defaults->Remove(item);
                return item;
            }
        return nullptr;
    };
    // Only items that are found advance the position: a normal form with minimize, maximize and
    // roll up gets them at 0, 1 and 2, and the program's items start at 3.
    int top = 0;
    for (const char* name : {kMinItem, kRestoreItem, kMaxItem, kRollUpItem, kMinToTrayItem})
        if (TMenuItem* item = take(name))
            root->Insert(top++, item);
    if (TMenuItem* close = take(kCloseItem))
        root->Add(close);
    defaults->Clear();
}

void TskFrameSystemMenu::PopupAtRect(const TRect& r) {
    TMenuItem* items = GetSystemMenu();
    if (!items || items->Count() == 0)
        return;
    frame_.PopupObjectMenu(items, r, false);
}

// The first enabled object with the system menu command gives the place; without one no menu
// opens. Two casts are needed because buttons and animated objects each have their own Command
// field.
void TskFrameSystemMenu::ShowAtButton() {
    for (const auto& o : frame_.SkinObjects()) {
        if (!o->Enabled)
            continue;
        const auto* button = dynamic_cast<const TskSkinStdButtonObject*>(o.get());
        const auto* animate = dynamic_cast<const TskSkinAnimateObject*>(o.get());
        const bool sysMenuObject = (button && button->Command == TskSkinStdButtonObject::cmSysMenu) ||
                                   (animate && animate->Command == TskSkinStdButtonObject::cmSysMenu);
        if (sysMenuObject) {
            PopupAtRect(frame_.ObjectScreenRect(o->ObjectRect));
            return;
        }
    }
}

void TskFrameSystemMenu::FormShortCut(TMessage& message, bool& handled) {
    // The program's handler goes first and can keep the key for itself by setting handled.
    if (frame_.OnShortCut) {
        frame_.OnShortCut(message, handled);
        if (handled)
            return;
    }
    // Compared for equality, so Alt with Ctrl or Shift held as well doesn't open the menu.
    const bool altOnly = TWindowSystem::Instance().KeyShift() == ssAlt;
    if (altOnly && message.WParam == VK_SPACE && !frame_.DisableSystemMenu) {
        ShowAtButton();
        handled = true;
    }
}

void TskFrameSystemMenu::BuildTrayMenu() {
    trayMenu_ = std::make_unique<TskSkinPopupMenu>(nullptr);
    trayMenu_->MenuFrame = &frame_;
    TskSkinFrame& f = frame_;
    TMenuItem* root = trayMenu_->Items();
    root->Add(NewItem("TRAY_BSF_RESTORE", MenuText(kRestoreText.key, kRestoreText.builtIn),
                      [&f] { f.RestoreFromTray(); }));
    root->Add(NewItem("", "-", nullptr));
    TMenuItem* close =
        NewItem("TRAY_BSF_CLOSE", MenuText(kCloseText.key, kCloseText.builtIn), [&f] { f.CloseCommand(); });
    close->SetShortCut(CloseShortCut(f.Form()));
    root->Add(close);
}

void TskFrameSystemMenu::UpdateObjectHints() {
    if (!frame_.UseDefaultObjectHint || !frame_.SkinData())
        return;
    const std::string restore = MenuText(kRestoreHint.key, kRestoreHint.builtIn);
    // The command is the index into kButtonHints: 5 gives the roll up text, while 4, with its null
    // key, and numbers below 0 or above 6 give null, which leaves the object's hints untouched.
    auto hintOf = [](int command) -> const TMenuTextKey* {
        if (command < 0 || command >= static_cast<int>(std::size(kButtonHints)) || !kButtonHints[command].key)
            return nullptr;
        return &kButtonHints[command];
    };
    for (const auto& o : frame_.SkinObjects()) {
        int command = -1;
        // Pointers to the fields of whichever type matched let the code below fill both kinds;
        // other objects are skipped before the pointers are used.
        std::string* normal = nullptr;
        std::string* restoreHint = nullptr;
        if (auto* s = dynamic_cast<TskSkinStdButtonObject*>(o.get())) {
            command = s->Command;
            normal = &s->NormalHint;
            restoreHint = &s->RestoreHint;
        } else if (auto* a = dynamic_cast<TskSkinAnimateObject*>(o.get())) {
            command = a->Command;
            normal = &a->NormalHint;
            restoreHint = &a->RestoreHint;
        } else {
            continue;
        }
        const TMenuTextKey* text = hintOf(command);
        if (!text)
            continue;
        o->Hint = MenuText(text->key, text->builtIn);
        *normal = o->Hint;
        *restoreHint = restore;
    }
}

}  // namespace corvane
