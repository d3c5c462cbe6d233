#include "Platform/Gui/WindowProcHook.h"

#include <utility>

#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

struct TWindowProcHook::TLink {
    TWndMethod proc;
    TWndMethod next;
    // False once the hook's owner has let go: its procedure may point at
    // an object that is gone, so messages only pass through.
    bool active = true;
};

// What stands in the control's WindowProc for one hook; Release recognises
// its own by the link it carries.
struct TWindowProcHook::TLinkCall {
    std::shared_ptr<TLink> link;

    void operator()(TMessage& message) const {
        // The hook may be released, and this call object replaced, by the
        // message it handles: the link stays whole until the call returns.
        const std::shared_ptr<TLink> keep = link;
        if (keep->active)
            keep->proc(message);
        else if (keep->next)
            keep->next(message);
    }
};

void TWindowProcHook::Install(TWinControl& control, TWndMethod proc) {
    Release();
    link_ = std::make_shared<TLink>();
    link_->proc = std::move(proc);
    link_->next = control.WindowProc;
    control_ = &control;
    window_ = control.Handle();
    control.WindowProc = TLinkCall{link_};
}

void TWindowProcHook::Release() {
    if (!link_)
        return;
    const std::shared_ptr<TLink> link = std::exchange(link_, nullptr);
    link->active = false;
    TWinControl* control = Alive() ? control_ : nullptr;
    control_ = nullptr;
    window_ = nullptr;
    if (!control)
        return;
    // Only the hook in front can step out of the chain; one further in
    // stays as a pass-through for the hooks in front of it.
    const TLinkCall* front = control->WindowProc.target<TLinkCall>();
    if (front && front->link == link)
        control->WindowProc = link->next;
}

void TWindowProcHook::CallNext(TMessage& message) const {
    const std::shared_ptr<TLink> keep = link_;
    if (keep && keep->next)
        keep->next(message);
}

TWinControl* TWindowProcHook::Control() const {
    return link_ && Alive() ? control_ : nullptr;
}

bool TWindowProcHook::Alive() const {
    // Window handles are never used twice.
    return control_ && FindControl(window_) == control_;
}

}  // namespace corvane
