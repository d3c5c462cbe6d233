#pragma once
// The controls of web pages' forms drawn with the program's skin: skinned
// edits, password edits, buttons, check boxes and fixed combo boxes, so a
// page's form looks like the program's own windows.

#include "Platform/Web/FormControlFactory.h"

namespace corvane {
class TskSkinData;
}

class TSkinFormControls : public corvane::IFormControlFactory {
public:
    explicit TSkinFormControls(corvane::TskSkinData* skin) : skin_(skin) {}

    std::unique_ptr<corvane::IFormControl> Make(const corvane::TFormField& field,
                                                std::function<void()> submit,
                                                std::function<void()> changed) override;

private:
    corvane::TskSkinData* skin_;
};
