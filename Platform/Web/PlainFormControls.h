#pragma once
// Form controls of the platform's own plain kinds: edits for text and
// passwords, push buttons for submit buttons and for check boxes (a button
// that shows a tick while checked), and a list box for a select.

#include "Platform/Web/FormControlFactory.h"

namespace corvane {

class TPlainFormControls : public IFormControlFactory {
public:
    std::unique_ptr<IFormControl> Make(const TFormField& field, std::function<void()> submit,
                                       std::function<void()> changed) override;
};

}  // namespace corvane
