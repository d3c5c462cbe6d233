#pragma once
// A hook in front of a control's WindowProc, owned by whoever installs it.
// The hook gets each message first and passes on what it does not handle
// with CallNext, to the procedure that stood before it. Hooks stack, and
// either of a hook and its control may go first: a hook released while
// another stands in front of it only passes messages on from then on, and a
// hook whose control's window is gone never touches it again.

#include <memory>

#include "Platform/Gui/Control.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TWinControl;

class TWindowProcHook {
public:
    TWindowProcHook() = default;
    ~TWindowProcHook() { Release(); }
    TWindowProcHook(const TWindowProcHook&) = delete;
    TWindowProcHook& operator=(const TWindowProcHook&) = delete;

    // Puts `proc` in front of the control's window procedure; a hook this
    // one held before is released first.
    void Install(TWinControl& control, TWndMethod proc);
    // Takes the hook out: the control gets back the procedure that stood
    // before it when nothing was put in front since. Safe from inside the
    // hook's own procedure and after the control is gone.
    void Release();
    // The procedure that stood before the hook, for what the hook does not handle.
    void CallNext(TMessage& message) const;
    // The hooked control while the hook is in and the control's window
    // exists (a control deleted outright loses it before its components go).
    TWinControl* Control() const;

private:
    struct TLink;
    struct TLinkCall;

    bool Alive() const;

    std::shared_ptr<TLink> link_;
    TWinControl* control_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace corvane
