#pragma once
// The exit dialog ("系统提示") the hall shows before it closes: two picture
// buttons from the skin, "change account" (result 6) and "exit" (result 1);
// closing it any other way keeps the hall open.

#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
}  // namespace corvane

class TfrmExitMsg : public corvane::TForm {
public:
    static constexpr int ChangeAccountResult = 6;
    static constexpr int ExitResult = 1;

    TfrmExitMsg(corvane::TComponent* owner, corvane::TskSkinData* skin);

    corvane::TskSkinButton* btnChangeAccount = nullptr;
    corvane::TskSkinButton* btnExit = nullptr;
    corvane::TskSkinFrame* skinFrame = nullptr;

private:
    corvane::TskSkinButton* AddButton(const char* element, int left, int result);

    corvane::TskSkinData* skin_;
};
