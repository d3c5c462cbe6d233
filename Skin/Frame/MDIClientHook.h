#pragma once
// The MDI main form's frame's hold on its MDI client window and children:
// it replaces the client's window procedure (and gives it back), keeps the
// window menu's item of each child linked to that child, and tells the
// frame when a child or the client goes away.

#include <vector>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/WindowProcHook.h"

namespace corvane {

class TCustomForm;
class TMDIClient;
class TMenuItem;
class TskSkinFrame;

class TskMDIClientHook : public TComponent {
public:
    TskMDIClientHook(TskSkinFrame& frame, TMDIClient& client);
    ~TskMDIClientHook() override;

    TMDIClient* Client() const { return client_; }
    // The client's own procedure, for what the frame passes on.
    void CallOld(TMessage& m);

    // The child's window-menu item (null when it has none).
    TMenuItem* ItemOf(const TCustomForm* child) const;
    const std::vector<std::pair<TComponentPtr<TMenuItem>, TCustomForm*>>& Items() const { return items_; }
    // A new item for the child, owned here; null when it has one already.
    TMenuItem* AddItem(TCustomForm* child);
    void RemoveItem(const TCustomForm* child);
    // The child is watched: its going away reaches the frame.
    void Watch(TCustomForm* child);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TskSkinFrame& frame_;
    TMDIClient* client_;
    TWindowProcHook hook_;
    std::vector<std::pair<TComponentPtr<TMenuItem>, TCustomForm*>> items_;
    std::vector<TCustomForm*> watched_;
};

}  // namespace corvane
