#pragma once
// The line dialog ("网络选择"): the user picks the telecom or the netcom
// line; "确定" stores the choice in the settings, "取消" leaves it.

#include <string>

#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinData;
class TskSkinFrame;
}  // namespace corvane

class TfrmNetChoose : public corvane::TForm {
public:
    // `registryFile`: where the line is kept (the user's settings file).
    TfrmNetChoose(corvane::TComponent* owner, corvane::TskSkinData* skin, std::string registryFile);

    corvane::TskSkinCheckRadioBox* crbTelecom = nullptr;
    corvane::TskSkinCheckRadioBox* crbNetcom = nullptr;
    corvane::TskSkinCheckRadioBox* crbDefaultChoose = nullptr;
    corvane::TskSkinButton* btnOk = nullptr;
    corvane::TskSkinButton* btnCancel = nullptr;
    corvane::TskSkinFrame* skinFrame = nullptr;

private:
    corvane::TskSkinCheckRadioBox* AddBox(const char* caption, bool radio, int top,
                                          corvane::TskSkinData* skin);
    corvane::TskSkinButton* AddButton(const char* caption, int left, corvane::TskSkinData* skin);
    void btnOkClick();

    std::string registryFile_;
};
