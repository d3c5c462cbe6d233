/*
 * Routes the client window's messages to the frame and keeps two lists: the owned menu items with
 * their children, and the children watched for destruction. AddItem also watches its child, so
 * that Notification can drop the item when the child goes. RemoveItem leaves the watch in place,
 * so the frame still hears of the child's end later.
 */
#include "Skin/Frame/MDIClientHook.h"

#include <algorithm>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

TskMDIClientHook::TskMDIClientHook(TskSkinFrame& frame, TMDIClient& client)
    : TComponent(&frame), frame_(frame), client_(&client) {
    client.FreeNotification(this);
    hook_.Install(client, [this](TMessage& m) { frame_.MDIClientWndProc(m); });
}

// Unregisters from the watched children and the client, so that none of them notifies this object
// once it is gone; client_ is null here if the client went first.
TskMDIClientHook::~TskMDIClientHook() {
    items_.clear();
    for (TCustomForm* child : watched_)
        child->RemoveFreeNotification(this);
    hook_.Release();
    if (client_)
        client_->RemoveFreeNotification(this);
}

void TskMDIClientHook::CallOld(TMessage& m) {
    hook_.CallNext(m);
}

TMenuItem* TskMDIClientHook::ItemOf(const TCustomForm* child) const {
    for (const auto& [item, c] : items_)
        if (c == child)
            return item.get();
    return nullptr;
}

TMenuItem* TskMDIClientHook::AddItem(TCustomForm* child) {
    if (ItemOf(child))
        return nullptr;
    items_.emplace_back(new TMenuItem(nullptr), child);
    Watch(child);
    return items_.back().first.get();
}

void TskMDIClientHook::RemoveItem(const TCustomForm* child) {
    auto it =
        std::find_if(items_.begin(), items_.end(), [child](const auto& e) { return e.second == child; });
    if (it == items_.end())
        return;
    // Out of the list before it goes, as its going may call back here.
    TComponentPtr<TMenuItem> item = std::move(it->first);
    items_.erase(it);
}

void TskMDIClientHook::Watch(TCustomForm* child) {
    if (std::find(watched_.begin(), watched_.end(), child) != watched_.end())
        return;
    watched_.push_back(child);
    child->FreeNotification(this);
}

void TskMDIClientHook::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == client_) {
        hook_.Release();
        client_ = nullptr;
        return;
    }
    auto it = std::find(watched_.begin(), watched_.end(), component);
    if (it == watched_.end())
        return;
    TCustomForm* child = *it;
    // Off the watch list first, then the item, then the frame: when MDIChildGone runs, neither
    // list here still points to the child.
    watched_.erase(it);
    RemoveItem(child);
    frame_.MDIChildGone(child);
}

}  // namespace corvane
