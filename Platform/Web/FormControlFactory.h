#pragma once
// What makes the controls of a page's forms. The browser control asks its
// factory for one control per shown field, places it where the field sits in
// the page's flow, and keeps what the user makes of it with the field's
// element (TFormEntry) each time the control reports a change: a page
// rendered again makes its controls again from what the user entered.
// The program gives its browsers a factory of skinned controls; without one
// a browser uses the platform's plain controls (TPlainFormControls).

#include <functional>
#include <memory>
#include <string>

#include "Platform/Web/Forms/FormField.h"

namespace corvane {

class TWinControl;

// One control standing for a field. It owns its control.
class IFormControl {
public:
    virtual ~IFormControl() = default;
    virtual TWinControl& Control() = 0;
    // Text and password fields: the text as typed.
    virtual std::string Text() const { return {}; }
    // Check boxes.
    virtual bool Checked() const { return false; }
    // Selects: the chosen option, -1 for none.
    virtual int ItemIndex() const { return -1; }
    // Text and password fields: where the caret stands (in characters), and
    // putting it there; -1: the control has no caret.
    virtual int Caret() const { return -1; }
    virtual void SetCaret(int) {}
};

class IFormControlFactory {
public:
    virtual ~IFormControlFactory() = default;
    // A control for `field` showing its value and state, its size left to
    // the browser. `submit` sends the field's form: a submit button calls it
    // when clicked, a text field when Enter is pressed in it. `changed` is
    // called after each change the user makes to the text, the check or the
    // choice (never for what the control was made with).
    virtual std::unique_ptr<IFormControl> Make(const TFormField& field, std::function<void()> submit,
                                               std::function<void()> changed) = 0;
};

}  // namespace corvane
