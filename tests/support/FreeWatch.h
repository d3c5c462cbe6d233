/*
 * Registers with a component through FreeNotification and sets freed when a removal notice
 * arrives. Nothing here resets the flag, so take a new watch for each component.
 */
#pragma once
// Learns when a watched component is freed.

#include "Platform/Gui/Component.h"

namespace test_support {

class TFreeWatch : public corvane::TComponent {
public:
    // Has no owner, so the test itself holds the watch.
    TFreeWatch() : corvane::TComponent(nullptr) {}
    void Watch(corvane::TComponent* component) { component->FreeNotification(this); }
    bool freed = false;

protected:
    void Notification(corvane::TComponent* component, corvane::TOperation operation) override {
        corvane::TComponent::Notification(component, operation);
        if (operation == corvane::opRemove)
            freed = true;
    }
};

}  // namespace test_support
