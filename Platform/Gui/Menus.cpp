/*
 * Keeps a tree of menu items and turns it into a Qt menu each time a pop-up is shown. Parent links
 * and child lists change together, and a parent frees its remaining children. Each menu holds a
 * hidden root item whose children are the entries; walking up to that root finds the menu. Popping
 * up lets the handler alter the tree, then copies it level by level into a new Qt menu. Triggered
 * actions come back to the items, where check state and handlers live, so Qt's copy is discarded
 * at the next pop-up.
 */
#include "Platform/Gui/Menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <algorithm>
#include <map>

#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// Each child is unlinked before it is freed; with parent_ still set, its own destructor would call
// Remove on this half-destroyed item.
TMenuItem::~TMenuItem() {
    while (!items_.empty()) {
        TMenuItem* child = items_.back();
        items_.pop_back();
        child->parent_ = nullptr;
        child->Free();
    }
    // An item freed directly, not through its parent, takes itself out of the parent's list so
    // that no dangling pointer stays there.
    if (parent_)
        parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EComponentError("Menu index out of range");
    return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TMenuItem::MenuIndex() const {
    return parent_ ? parent_->IndexOf(this) : -1;
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

// A null item or the item itself is ignored, and an item that still has a parent must be removed
// first. The index is clamped: 10 in a list of 3 appends at 3.
void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item || item == this)
        return;
    if (item->parent_)
        throw EComponentError("Menu inserted twice");
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    items_.erase(it);
    item->parent_ = nullptr;
}

// Items throws on a bad index before anything changes. Remove clears the parent link, so the
// destructor has no list left to search.
void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    Remove(item);
    item->Free();
}

void TMenuItem::Clear() {
    while (Count() > 0)
        Delete(Count() - 1);
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
    for (TMenuItem* item : items_)
        if (item->caption_ == caption)
            return item;
    return nullptr;
}

// Siblings' flags are written directly, not through SetChecked. Unchecking a radio item leaves its
// group with nothing checked.
void TMenuItem::SetChecked(bool value) {
    checked_ = value;
    if (value && radioItem_ && parent_)
        for (TMenuItem* sibling : parent_->items_)
            if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_)
                sibling->checked_ = false;
}

void TMenuItem::Click() {
    if (!enabled_)
        return;
    // The toggle comes first so that OnClick sees the new state.
    if (autoCheck_)
        SetChecked(!checked_);
    if (OnClick)
        OnClick(this);
}

// Only a menu's root item has menu_ set, so a detached subtree yields null.
TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->menu_;
}

namespace {

std::string KeyName(int key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    // F1 to F24: 0x74 - 0x6F = 5 gives "F5".
    if (key >= 0x70 && key <= 0x87) {
        std::string name = "F";
        name += std::to_string(key - 0x6F);
        return name;
    }
    switch (key) {
        case 0x08:
            return "BkSp";
        case 0x09:
            return "Tab";
        case 0x0D:
            return "Enter";
        case 0x1B:
            return "Esc";
        case 0x20:
            return "Space";
        case 0x21:
            return "PgUp";
        case 0x22:
            return "PgDn";
        case 0x23:
            return "End";
        case 0x24:
            return "Home";
        case 0x25:
            return "Left";
        case 0x26:
            return "Up";
        case 0x27:
            return "Right";
        case 0x28:
            return "Down";
        case 0x2D:
            return "Ins";
        case 0x2E:
            return "Del";
        default:
            return {};
    }
}

}  // namespace

// 0x4053 has scCtrl and low byte 0x53 ('S'), giving "Ctrl+S". A key without a name gives an empty
// text even when modifiers are set.
std::string ShortCutToText(std::uint16_t shortCut) {
    std::string name = KeyName(shortCut & 0xFF);
    if (name.empty())
        return {};
    std::string text;
    if (shortCut & scShift)
        text += "Shift+";
    if (shortCut & scCtrl)
        text += "Ctrl+";
    if (shortCut & scAlt)
        text += "Alt+";
    text += name;
    return text;
}

// The root has no owner, so the menu's destructor must free it.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    items_->Free();
}

// The free notification lets Notification null images_ when the list is destroyed first.
void TMenu::SetImages(TCustomImageList* images) {
    if (images_)
        images_->RemoveFreeNotification(this);
    images_ = images;
    if (images)
        images->FreeNotification(this);
}

void TMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_)
        images_ = nullptr;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

TPopupMenu::~TPopupMenu() = default;

namespace {

QIcon IconFor(const TCustomImageList* images, int index) {
    if (!images || !images->Cell(index))
        return {};
    // The copy gives the pixmap its own pixels, independent of the image list's.
    return QIcon(QPixmap::fromImage(WrapPixels(*images->Cell(index), TPixelAlpha::Straight).copy()));
}

void Fill(QMenu* menu, TMenuItem* parent, const TCustomImageList* images) {
    // Radio groups are per menu level, keyed by GroupIndex; the same index in a submenu makes a
    // separate group.
    std::map<int, QActionGroup*> groups;
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible())
            continue;
        if (item->IsLine()) {
            menu->addSeparator();
            continue;
        }
        QString text = QString::fromStdString(item->Caption());
        if (item->Count() > 0) {
            QMenu* sub = menu->addMenu(IconFor(images, item->ImageIndex()), text);
            sub->setEnabled(item->Enabled());
            Fill(sub, item, images);
            continue;
        }
        QAction* action = menu->addAction(IconFor(images, item->ImageIndex()), text);
        action->setEnabled(item->Enabled());
        action->setCheckable(item->Checked() || item->RadioItem() || item->AutoCheck());
        action->setChecked(item->Checked());
        if (item->RadioItem()) {
            auto& group = groups[item->GroupIndex()];
            if (!group)
                group = new QActionGroup(menu);
            group->addAction(action);
        }
        if (item->Default()) {
            QFont f = action->font();
            f.setBold(true);
            action->setFont(f);
        }
        // The lambda keeps a plain pointer, so the item must outlive the shown menu's actions.
        QObject::connect(action, &QAction::triggered, [item] { item->Click(); });
    }
}

}  // namespace

void TPopupMenu::Popup(int x, int y) {
    popupPoint_ = {x, y};
    if (OnPopup)
        OnPopup(this);
    // Built after OnPopup so the handler's changes appear. The member keeps the menu alive,
    // because popup returns while it is still open.
    shown_ = std::make_unique<QMenu>();
    Fill(shown_.get(), Items(), Images());
    shown_->popup(QPoint(x, y));
}

}  // namespace corvane
