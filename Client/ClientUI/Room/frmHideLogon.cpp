/*
 * Builds a skinned yes/no dialog with a check box and runs it modally; the pressed button's modal
 * result becomes the answer, and the box's state is handed back beside it.
 */
#include "Client/ClientUI/Room/frmHideLogon.h"

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Label.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace {

// Null without the data module; the controls are then given no skin data.
TskSkinData* ProgramSkin() {
    return gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr;
}

TskSkinButton* MakeButton(TfrmHideLogon* form, const char* caption, int result, int left) {
    auto* button = new TskSkinButton(form);
    button->SetParent(form);
    button->SetSkinData(ProgramSkin());
    button->SetCaption(caption);
    // Ends ShowModal with this value, so the buttons need no click handler.
    button->SetModalResult(result);
    button->SetBounds(left, 84, 75, 25);
    return button;
}

}  // namespace

TfrmHideLogon::TfrmHideLogon(TComponent* owner) : TForm(owner) {
    SetCaption("提示");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SkinFrame_ = new TskSkinFrame(this);
    SkinFrame_->SetSkinData(ProgramSkin());
    SetClientSize(330, 120);

    lblText_ = new TLabel(this);
    lblText_->SetParent(this);
    lblText_->SetCaption("您有隐身登录到房间的权限，你是否隐身登录到房间？");
    lblText_->SetBounds(16, 16, 300, 20);

    chkDontAsk_ = new TskSkinCheckRadioBox(this);
    chkDontAsk_->SetParent(this);
    chkDontAsk_->SetSkinData(ProgramSkin());
    chkDontAsk_->SetCaption("下次不提示，直接隐身进入房间");
    chkDontAsk_->SetBounds(16, 46, 300, 20);

    // Two 75-pixel buttons at 80 and 175 leave 20 pixels between them and 80 on either side of the
    // 330-pixel client width.
    btnYes_ = MakeButton(this, "是", YesResult, 80);
    btnNo_ = MakeButton(this, "否", NoResult, 175);
}

int TfrmHideLogon::Ask(bool& dontAskAgain) {
    const int result = ShowModal();
    // Read whatever the answer was: a ticked box with "否" still reports true.
    dontAskAgain = chkDontAsk_->Checked();
    return result;
}
