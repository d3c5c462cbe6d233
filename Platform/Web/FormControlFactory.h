#pragma once
// What makes the controls of a page's forms. The browser control asks its
// factory for one control per shown field, places it where the field sits in
// the page's flow, and reads what the user made of it when the form is sent.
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
};

class IFormControlFactory {
public:
    virtual ~IFormControlFactory() = default;
    // A control for `field` with its initial value and state, its size left
    // to the browser. `submit` sends the field's form: a submit button calls
    // it when clicked, a text field when Enter is pressed in it.
    virtual std::unique_ptr<IFormControl> Make(const TFormField& field, std::function<void()> submit) = 0;
};

}  // namespace corvane
