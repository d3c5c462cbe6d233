#pragma once
// Takes and gives up the _NET_WM_CM_S0 selection the way a compositing
// manager announces itself (the selection, then the MANAGER message), so
// both answers of IsLayeredWindowsAvailable can be seen in one X server.

namespace corvane {

class TCustomForm;

class TCompositingSelection {
public:
    // The form's native window becomes the selection's owner.
    static bool Claim(TCustomForm* owner);
    static void Release();
};

}  // namespace corvane
