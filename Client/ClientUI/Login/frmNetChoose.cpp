/*
 * Builds the dialog's skinned controls in code and ties them to one stored line number. The
 * constructor reads the number with GetNetType and checks the matching radio box; after that the
 * dialog works only on its controls until OK writes a number back through SetNetType to the same
 * registryFile_. AddBox and AddButton create the controls with the form as both owner and parent.
 */
#include "Client/ClientUI/Login/frmNetChoose.h"

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

TfrmNetChoose::TfrmNetChoose(TComponent* owner, TskSkinData* skin, std::string registryFile)
    : TForm(owner), registryFile_(std::move(registryFile)) {
    SetCaption("网络选择");
    SetPosition(poOwnerFormCenter);
    skinFrame = new TskSkinFrame(this);
    skinFrame->SetBorderIcons(biSystemMenu);
    skinFrame->SetSkinData(skin);
    // Sized inside the skin's frame, which is wider than the plain one: the
    // buttons at the bottom stay whole.
    SetClientSize(300, 180);
    // The rows are fixed: labels at 16 and 40, boxes at 66, 90 and 114, buttons at 144. The
    // buttons are 26 high, so they end at 170 within the client height of 180.
    int top = 16;
    for (const char* text : {"系统判断您当前的网络类型为：  电信", "您还可以手动选择网络类型"}) {
        auto* label = new TskSkinStdLabel(this);
        label->SetParent(this);
        label->SetBounds(20, top, 260, 16);
        label->SetCaption(text);
        label->SetSkinDataName("stdlabel");
        label->SetSkinData(skin);
        top += 24;
    }
    crbTelecom = AddBox("电信", true, 66, skin);
    crbNetcom = AddBox("网通", true, 90, skin);
    crbDefaultChoose = AddBox("下次登录为默认选择的网络", false, 114, skin);
    (GetNetType(registryFile_) != 0 ? crbNetcom : crbTelecom)->SetChecked(true);
    btnOk = AddButton("确定", 60, skin);
    btnOk->OnClick = [this](TObject*) { btnOkClick(); };
    btnCancel = AddButton("取消", 170, skin);
    btnCancel->OnClick = [this](TObject*) { Close(); };
}

TskSkinCheckRadioBox* TfrmNetChoose::AddBox(const char* caption, bool radio, int top, TskSkinData* skin) {
    auto* box = new TskSkinCheckRadioBox(this);
    box->SetParent(this);
    box->SetRadio(radio);
    box->SetGroupIndex(radio ? 1 : 0);  // the two lines exclude each other
    box->SetBounds(40, top, 220, 20);
    box->SetCaption(caption);
    box->SetSkinDataName(radio ? "radiobox" : "checkbox");
    box->SetSkinData(skin);
    return box;
}

TskSkinButton* TfrmNetChoose::AddButton(const char* caption, int left, TskSkinData* skin) {
    auto* button = new TskSkinButton(this);
    button->SetParent(this);
    button->SetBounds(left, 144, 70, 26);
    button->SetCaption(caption);
    button->SetSkinDataName("button");
    button->SetSkinData(skin);
    return button;
}

void TfrmNetChoose::btnOkClick() {
    // Must agree with the constructor: 0 is telecom, and any other number is read back as netcom.
    SetNetType(crbTelecom->Checked() ? 0 : 1, registryFile_);
    Close();
}
