// The frame's system menu (rebuilt for the current state each time it is
// shown, and merged into the program's own system menu), the tray menu, the
// form's Alt+Space, the keys of an open menu and the caption buttons' hints.

#include <string_view>

#include "Platform/Gui/Menus.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Engine/Data/ResourceStrData.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane {

namespace {

// The names of the items the frame adds, by which it finds them again.
constexpr const char* kMinItem = "SKF_MINITEM";
constexpr const char* kMaxItem = "SKF_MAXITEM";
constexpr const char* kRestoreItem = "SKF_RESTORE";
constexpr const char* kRollUpItem = "SKF_ROLLUP";
constexpr const char* kMinToTrayItem = "SKF_MINTOTRAY";
constexpr const char* kCloseItem = "SKF_CLOSE";
// MergeSystemMenu clears its earlier items by this list. A new standard item must be added here
// too, or it would pile up in the program's menu with each showing.
constexpr const char* kFrameItems[] = {kMinItem,    kMaxItem,       kRestoreItem,
                                       kRollUpItem, kMinToTrayItem, kCloseItem};

// A text's key in the skin's string table, paired with the built-in English text. MenuText takes
// both.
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
    // Modifier bits and virtual key code share one 16-bit value, so they are simply joined.
    const int modifier = form.FormStyle() == fsMDIChild ? scCtrl : scAlt;
    return static_cast<std::uint16_t>(modifier | static_cast<int>(VK_F4));
}

// Items are known by name alone: an item of the program's own that bore one of these names would
// be deleted by the merge.
bool IsFrameItem(const std::string& name) {
    for (const char* n : kFrameItems)
        if (name == n)
            return true;
    return false;
}

}  // namespace

std::string TskSkinFrame::MenuText(const char* key, const char* builtIn) const {
    return ResStrOr(skinData_ ? skinData_->ResourceStrData() : nullptr, key, builtIn);
}

void TskSkinFrame::SetSystemMenu(TPopupMenu* value) {
    if (systemMenu_ == value)
        return;
    // The frame does not own the menu; it asks to be told when the menu is freed. The old menu is
    // released from that before the new one takes its place.
    if (systemMenu_)
        systemMenu_->RemoveFreeNotification(this);
    systemMenu_ = value;
    if (value)
        value->FreeNotification(this);
}

// The items are rebuilt or merged on each call, so a pointer to an item from an earlier call must
// not be kept.
TMenuItem* TskSkinFrame::GetSystemMenu() {
    if (systemMenu_) {
        MergeSystemMenu();
        return systemMenu_->Items();
    }
    BuildDefaultSystemMenu();
    return defaultSystemMenu_->Items();
}

namespace {

// An empty action leaves OnClick unset, as the separators need. With a null owner, the item
// belongs to the menu it is added to.
TMenuItem* NewItem(TComponent* owner, const std::string& name, const std::string& caption,
                   std::function<void()> action) {
    auto* item = new TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    if (action)
        item->OnClick = [action = std::move(action)](TObject*) { action(); };
    return item;
}

}  // namespace

// Rebuilds the menu from the border icons and the current state. A maximised form that is not
// rolled up, is no MDI child and has all icons gets minimise, restore, roll up, minimise to tray,
// a separator and close.
void TskSkinFrame::BuildDefaultSystemMenu() {
    TMenuItem* root = defaultSystemMenu_->Items();
    root->Clear();
    const bool maximized = frameState_ == wsMaximized;
    const bool mdiChild = form_.FormStyle() == fsMDIChild;
    auto add = [&](const char* name, const TMenuTextKey& text, std::function<void()> action) {
        root->Add(NewItem(nullptr, name, MenuText(text.key, text.builtIn), std::move(action)));
    };
    if (borderIcons_ & biMinimize)
        add(kMinItem, kMinText, [this] { SetWindowState(wsMinimized); });
    if ((borderIcons_ & biMaximize) && !maximized)
        add(kMaxItem, kMaxText, [this] { SetWindowState(wsMaximized); });
    if (maximized || rolledUp_)
        add(kRestoreItem, kRestoreText, [this] { RestoreCommand(); });
    if ((borderIcons_ & biRollUp) && !rolledUp_ && !(mdiChild && maximized))
        add(kRollUpItem, kRollUpText, [this] { SetRollUpState(true); });
    if (borderIcons_ & biMinimizeToTray)
        add(kMinToTrayItem, kMinToTrayText, [this] { MinimizeToTray(); });
    // The separator is added only below other items, so a menu with nothing but close does not
    // begin with a line.
    if (root->Count() > 0)
        root->Add(NewItem(nullptr, "", "-", nullptr));
    add(kCloseItem, kCloseText, [this] { CloseCommand(); });
    // Close was added just now, so it is the last item.
    root->Items(root->Count() - 1)->SetShortCut(CloseShortCut(form_));
}

void TskSkinFrame::MergeSystemMenu() {
    if (!UseDefaultSysMenu)
        return;
    TMenuItem* root = systemMenu_->Items();
    // Runs backwards because a deletion shifts the items after it. The items of the last showing
    // must go first, or they would stand beside the new ones.
    for (int i = root->Count() - 1; i >= 0; --i)
        if (IsFrameItem(root->Items(i)->Name()))
            root->Delete(i);
    // The standard items of the current state, taken from the default menu:
    // on top minimise, restore, maximise, roll up, minimise to tray, then the
    // program's own items, and close at the end.
    BuildDefaultSystemMenu();
    TMenuItem* defaults = defaultSystemMenu_->Items();
    // Remove detaches the item without freeing it, where Delete would destroy it, so it can move
    // to the other menu. Null means the current state has no such item.
    auto take = [defaults](const char* name) -> TMenuItem* {
        for (int i = 0; i < defaults->Count(); ++i)
            if (TMenuItem* item = defaults->Items(i); item->Name() == name) {
                defaults->Remove(item);
                return item;
            }
        return nullptr;
    };
    // Counts only what was inserted, so absent items leave no gap: with minimise, restore and roll
    // up present they take 0, 1 and 2, and the program's items start at 3.
    int top = 0;
    for (const char* name : {kMinItem, kRestoreItem, kMaxItem, kRollUpItem, kMinToTrayItem})
        if (TMenuItem* item = take(name))
            root->Insert(top++, item);
    if (TMenuItem* close = take(kCloseItem))
        root->Add(close);
    // Only the separator can be left by now; the default menu stays empty until it is next built.
    defaults->Clear();
}

void TskSkinFrame::PopupSystemMenu(int x, int y) {
    PopupSystemMenuAtRect(Rect(x, y, x, y));
}

void TskSkinFrame::PopupSystemMenuAtRect(const TRect& r) {
    TMenuItem* items = GetSystemMenu();
    // A program's menu shown without the standard items may well be empty.
    if (!items || items->Count() == 0)
        return;
    PopupObjectMenu(items, r, false);
}

// The first enabled object with the system menu command wins, whether a standard or an animated
// button. Without one no menu opens.
void TskSkinFrame::ShowSystemMenuAtButton() {
    for (const auto& o : skinObjects_) {
        if (!o->Enabled)
            continue;
        const auto* button = dynamic_cast<const TskSkinStdButtonObject*>(o.get());
        const auto* animate = dynamic_cast<const TskSkinAnimateObject*>(o.get());
        const bool sysMenuObject = (button && button->Command == TskSkinStdButtonObject::cmSysMenu) ||
                                   (animate && animate->Command == TskSkinStdButtonObject::cmSysMenu);
        if (sysMenuObject) {
            PopupSystemMenuAtRect(ObjectScreenRect(o->ObjectRect));
            return;
        }
    }
}

void TskSkinFrame::FormShortCut(TMessage& message, bool& handled) {
    if (OnShortCut) {
        OnShortCut(message, handled);
        if (handled)
            return;
    }
    // An exact comparison: Ctrl+Alt+Space does not count.
    const bool altOnly = TWindowSystem::Instance().KeyShift() == ssAlt;
    if (altOnly && message.WParam == VK_SPACE && !DisableSystemMenu) {
        ShowSystemMenuAtButton();
        handled = true;
    }
}

void TskSkinFrame::MenuKeyDown(int key) {
    if (!skinMenu_ || !skinMenu_->MenuVisible())
        return;
    // The key goes to the innermost open level only. Handling it may close levels, so the menu is
    // checked again afterwards, and Escape with no level left closes it as a whole.
    if (TskSkinPopupWindow* level = skinMenu_->LastLevel())
        level->MenuKeyDown(key);
    if (key == VK_ESCAPE && skinMenu_ && skinMenu_->LevelCount() == 0)
        SkinMenuClose();
}

// Captions are fixed at the moment of building; a later change of texts shows only after another
// build, which frees the previous menu.
void TskSkinFrame::BuildTrayMenu() {
    trayMenu_ = std::make_unique<TskSkinPopupMenu>(nullptr);
    trayMenu_->MenuFrame = this;
    TMenuItem* root = trayMenu_->Items();
    root->Add(NewItem(nullptr, "TRAY_BSF_RESTORE", MenuText(kRestoreText.key, kRestoreText.builtIn),
                      [this] { RestoreFromTray(); }));
    root->Add(NewItem(nullptr, "", "-", nullptr));
    TMenuItem* close = NewItem(nullptr, "TRAY_BSF_CLOSE", MenuText(kCloseText.key, kCloseText.builtIn),
                               [this] { CloseCommand(); });
    close->SetShortCut(CloseShortCut(form_));
    root->Add(close);
}

void TskSkinFrame::UpdateObjectHints() {
    if (!UseDefaultObjectHint || !skinData_)
        return;
    const std::string restore = MenuText(kRestoreHint.key, kRestoreHint.builtIn);
    // Checks the range before indexing: of the seven entries, 0 to 6, number 4 has no key and
    // yields null, just as -1 or 7 does.
    auto hintOf = [this](int command) -> const TMenuTextKey* {
        if (command < 0 || command >= static_cast<int>(std::size(kButtonHints)) || !kButtonHints[command].key)
            return nullptr;
        return &kButtonHints[command];
    };
    for (const auto& o : skinObjects_) {
        // The two button classes are read through separate casts, so pointers to their hint fields
        // let the code below serve both. Other objects are skipped.
        int command = -1;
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

// The menu settings are kept in skinMenu_ and only forwarded from here on, so it must exist before
// these accessors are called.
bool TskSkinFrame::UseSkinFontInMenu() const {
    return skinMenu_->UseSkinFontInMenu;
}

void TskSkinFrame::SetUseSkinFontInMenu(bool value) {
    skinMenu_->UseSkinFontInMenu = value;
}

int TskSkinFrame::DefMenuItemHeight() const {
    return skinMenu_->DefMenuItemHeight;
}

void TskSkinFrame::SetDefMenuItemHeight(int value) {
    // Zero or a negative height is ignored and the previous one stays.
    if (value > 0)
        skinMenu_->DefMenuItemHeight = value;
}

TFont& TskSkinFrame::DefMenuItemFont() {
    return skinMenu_->DefMenuItemFont();
}

int TskSkinFrame::MaxMenuItemsInWindow() const {
    return skinMenu_->MaxMenuItemsInWindow;
}

void TskSkinFrame::SetMaxMenuItemsInWindow(int value) {
    // Unlike the item height, zero is accepted here; only negative values are ignored.
    if (value >= 0)
        skinMenu_->MaxMenuItemsInWindow = value;
}

}  // namespace corvane
