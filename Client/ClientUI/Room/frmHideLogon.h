#pragma once
// The hidden-entry question of the hall: users who may enter rooms hidden
// are asked before each room, unless they ticked the check box once.

#include "Platform/Gui/Form.h"

namespace corvane {
class TLabel;
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinFrame;
}  // namespace corvane

class TfrmHideLogon : public corvane::TForm {
public:
    static constexpr int YesResult = 1;
    static constexpr int NoResult = 7;

    explicit TfrmHideLogon(corvane::TComponent* owner);

    // Shows the question modally: YesResult for "是", anything else
    // otherwise; `dontAskAgain` tells whether the check box was ticked.
    int Ask(bool& dontAskAgain);

    corvane::TskSkinButton& YesButton() const { return *btnYes_; }
    corvane::TskSkinButton& NoButton() const { return *btnNo_; }
    corvane::TskSkinCheckRadioBox& DontAskBox() const { return *chkDontAsk_; }

private:
    corvane::TskSkinFrame* SkinFrame_ = nullptr;
    corvane::TLabel* lblText_ = nullptr;
    corvane::TskSkinButton* btnYes_ = nullptr;
    corvane::TskSkinButton* btnNo_ = nullptr;
    corvane::TskSkinCheckRadioBox* chkDontAsk_ = nullptr;
};
