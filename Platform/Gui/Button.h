#pragma once
// A push button. The form's Enter goes to its default button and Escape to
// its cancel button (CM_DIALOGKEY); while a button has the focus, Enter
// clicks that one instead, which it learns from the form's CM_FOCUSCHANGED.
// "&x" in the caption makes Alt+x (or x, where the focused control takes no
// characters) click it (CM_DIALOGCHAR).

#include "Platform/Gui/CustomControl.h"

namespace corvane {

// Whether `key` is the accelerator marked by "&" in `caption`.
bool IsAccel(char16_t key, const std::string& caption);

class TButton : public TCustomControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

protected:
    void Paint() override;
    void Dispatch(TMessage& m) override;

private:
    void CMDialogKey(TMessage& m) override;
    void CMDialogChar(TMessage& m) override;
    void CMFocusChanged(TMessage& m);

    bool default_ = false;
    bool cancel_ = false;
    // The button Enter clicks now: the default one, or the focused button.
    bool active_ = false;
};

}  // namespace corvane
