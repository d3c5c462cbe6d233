#pragma once
// Components with owners: an owner frees what it owns, names are unique among
// the components of one owner (ignoring ASCII case), and any component can
// ask to be told when another one goes away.
//
// Components are the one place of the program where objects are made with
// `new` and freed by their owner. Free a component without an owner with
// Free() (or hold it in a TComponentPtr); Free() tells the world while the
// object is still whole, as the system's destructors expect.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Gui/Object.h"

namespace corvane {

class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws the platform's list-index EComponentError unless 0 <= index < count.
void CheckListIndex(int index, int count);

enum TOperation { opInsert, opRemove };

using TComponentState = unsigned;
constexpr TComponentState csLoading = 1, csDestroying = 2, csDesigning = 4;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // Destroys the component the way the system does: marks it destroying,
    // frees what it owns, leaves its owner, then deletes it.
    void Free();
    // Called by the creators after construction is complete (forms raise
    // OnCreate here); Create<T>() calls it.
    virtual void AfterConstruction() {}

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    // Throws EComponentError when a sibling already has the name or the name
    // is not an identifier.
    virtual void SetName(const std::string& name);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }

    TComponentState ComponentState() const { return state_; }
    bool IsLoading() const { return state_ & csLoading; }
    bool IsDestroying() const { return state_ & csDestroying; }
    bool IsDesigning() const { return false; }
    // Loading brackets the filling of a component from stored values.
    void BeginLoading() { state_ |= csLoading; }
    void EndLoading();

protected:
    // opInsert when a component joins this owner; opRemove when a component
    // this one owns or watches goes away. The base forwards to owned ones.
    virtual void Notification(TComponent* component, TOperation operation);
    virtual void Loaded() {}
    // Called once when destruction starts, while the object is whole.
    virtual void Destroying() {}

private:
    void BeginDestruction();
    void ValidateRename(const std::string& name) const;

    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    std::intptr_t tag_ = 0;
    TComponentState state_ = 0;
};

struct TComponentFree {
    void operator()(TComponent* c) const { c->Free(); }
};
template <class T>
using TComponentPtr = std::unique_ptr<T, TComponentFree>;

// new T(owner, args...) followed by AfterConstruction().
template <class T, class... Args>
T* Create(TComponent* owner, Args&&... args) {
    T* component = new T(owner, std::forward<Args>(args)...);
    component->AfterConstruction();
    return component;
}

}  // namespace corvane
