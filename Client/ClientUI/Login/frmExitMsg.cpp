/*
 * Builds a small modal dialog whose outcome is carried entirely by its modal result: each button
 * brings its own, and Escape gives mrCancel.
 */
#include "Client/ClientUI/Login/frmExitMsg.h"

#include "Platform/Base/Messages.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

TfrmExitMsg::TfrmExitMsg(TComponent* owner, TskSkinData* skin) : TForm(owner), skin_(skin) {
    SetCaption("系统提示");
    SetPosition(poOwnerFormCenter);
    SetClientSize(300, 110);
    skinFrame = new TskSkinFrame(this);
    skinFrame->SetBorderIcons(biSystemMenu);
    skinFrame->SetSkinData(skin);
    btnChangeAccount = AddButton("button_changeaccount", 24, ChangeAccountResult);
    btnExit = AddButton("button_exit", 160, ExitResult);
    // Escape leaves the dialog as closing it does: the hall stays.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
        if (key != VK_ESCAPE)
            return;
        // Zeroing the key marks it as handled, so the focused control doesn't get it too.
        key = 0;
        SetModalResult(mrCancel);
    };
    // The buttons' pictures follow the program's skin each time.
    OnShow = [this](TObject*) {
        btnChangeAccount->SetSkinData(skin_);
        btnExit->SetSkinData(skin_);
    };
}

// The form owns the button and frees it. With a width of 116, lefts of 24 and 160 span 24 to 140
// and 160 to 276, leaving equal margins of 24 in the 300 wide client area.
TskSkinButton* TfrmExitMsg::AddButton(const char* element, int left, int result) {
    auto* button = new TskSkinButton(this);
    button->SetParent(this);
    button->SetBounds(left, 36, 116, 36);
    button->SetSkinDataName(element);
    button->SetModalResult(result);
    return button;
}
