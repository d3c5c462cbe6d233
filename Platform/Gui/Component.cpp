/*
 * Keeps the ownership tree of components and tells the others when one goes away. An owner lists
 * its components, and each points back to its owner; a second, two-way list links components that
 * asked to hear of each other's end. Destruction marks the component, notifies the linked ones,
 * frees the owned ones and then leaves the owner. Removal notices pass down through owned
 * components, so handlers may change the lists while they are being walked.
 */
#include "Platform/Gui/Component.h"

#include <algorithm>

#include "Platform/Base/Text.h"

namespace corvane {

void CheckListIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw EComponentError("List index out of bounds (" + std::to_string(index) + ")");
}

namespace {

bool IsIdentifier(const std::string& name) {
    if (name.empty())
        return true;  // an empty name is allowed and never clashes
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!isAlpha(name[0]))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return isAlpha(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

TComponent::TComponent(TComponent* owner) {
    if (owner)
        owner->InsertComponent(this);
}

// After Free the steps find nothing left to do. When the object is deleted directly, derived parts
// are already gone here, so the virtual calls reach only this class's versions.
TComponent::~TComponent() {
    BeginDestruction();
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::Free() {
    BeginDestruction();
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
    delete this;
}

void TComponent::BeginDestruction() {
    // Both Free and the destructor come through here; the flag makes the notices go out once.
    if (state_ & csDestroying)
        return;
    state_ |= csDestroying;
    Destroying();
    // Those who asked to be told learn of the end first, as in the system.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        // Both ends of the link are cut before the call, and the list is read afresh each round,
        // so the handler may add or remove links.
        freeNotifies_.pop_back();
        auto& back = other->freeNotifies_;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, opRemove);
    }
}

void TComponent::DestroyComponents() {
    // Each destroyed component leaves the list itself; taking the last one each
    // time stays correct when a destructor frees siblings as well.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // Without an owner, Free skips RemoveComponent; the removal is announced here instead,
        // while the component is still whole.
        last->owner_ = nullptr;
        Notification(last, opRemove);
        last->Free();
    }
}

void TComponent::EndLoading() {
    if (!(state_ & csLoading))
        return;
    // Cleared first, so Loaded already sees IsLoading as false; without a BeginLoading, Loaded
    // does not run.
    state_ &= ~csLoading;
    Loaded();
}

TComponent* TComponent::Components(int index) const {
    CheckListIndex(index, ComponentCount());
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_)
        return -1;
    auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    // Unnamed components share the empty name, so searching for it must match none of them.
    if (name.empty())
        return nullptr;
    for (TComponent* c : components_)
        if (EqualsIgnoreAsciiCase(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::ValidateRename(const std::string& name) const {
    if (!IsIdentifier(name))
        throw EComponentError("'" + name + "' is not a valid component name");
    if (owner_ && !name.empty()) {
        TComponent* same = owner_->FindComponent(name);
        // Finding itself is no clash, so button1 may be renamed to Button1 although the search
        // ignores case.
        if (same && same != this)
            throw EComponentError("A component named " + name + " already exists");
    }
}

void TComponent::SetName(const std::string& name) {
    if (name == name_)
        return;
    ValidateRename(name);
    name_ = name;
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component || component->owner_ == this)
        return;
    // Checked before the component leaves its old owner, so a clash throws with both owners
    // unchanged.
    if (!component->name_.empty() && FindComponent(component->name_))
        throw EComponentError("A component named " + component->name_ + " already exists");
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    // When called from the TComponent constructor, the component's derived parts do not exist yet,
    // so an opInsert handler may not rely on them.
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end())
        return;
    Notification(component, opRemove);
    // The notice may have changed the list and made the iterator invalid, so the component is
    // looked up again. It is only detached, not freed.
    it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end())
        components_.erase(it);
    component->owner_ = nullptr;
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this)
        return;
    // Each side records the other once, so whichever is destroyed first notifies the other and
    // removes itself from that one's list.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    auto& back = component->freeNotifies_;
    if (std::find(back.begin(), back.end(), this) == back.end())
        back.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component)
        return;
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component),
                        freeNotifies_.end());
    auto& back = component->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove) {
        freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component),
                            freeNotifies_.end());
        // Owned components hear of removals too, so a control can drop its
        // reference to a sibling (an image list, a pop-up menu).
        std::vector<TComponent*> copy = components_;
        // A handler may free or remove siblings, so the loop walks a copy and calls only those
        // still in the real list; the check compares pointers without touching a component that is
        // gone.
        for (TComponent* c : copy)
            if (c != component && std::find(components_.begin(), components_.end(), c) != components_.end())
                c->Notification(component, opRemove);
    }
}

}  // namespace corvane
