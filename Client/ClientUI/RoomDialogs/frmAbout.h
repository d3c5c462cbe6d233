#pragma once
// The about box: the program's name and maker side by side, the maker's
// English name below. A click anywhere or deactivating closes it; it frees
// itself.

#include "Platform/Gui/Form.h"

namespace corvane {
class TLabel;
}  // namespace corvane

class TfrmAbout : public corvane::TForm {
public:
    static constexpr int LabelGap = 20;

    explicit TfrmAbout(corvane::TComponent* owner);

    corvane::TLabel* lbApp;
    corvane::TLabel* lbCompany;
    corvane::TLabel* lbCompanyEn;

protected:
    void DoShow() override;

private:
    void LayOutLabels();
};
