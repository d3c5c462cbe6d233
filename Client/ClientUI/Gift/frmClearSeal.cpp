/*
 * Builds a fixed-size question with two buttons and reports the answer only through the modal
 * result; no coins or seals are touched here.
 */
#include "Client/ClientUI/Gift/frmClearSeal.h"

#include "Client/ClientUI/Gift/GiftDialogParts.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

TfrmClearSeal::TfrmClearSeal(TComponent* owner, TskSkinData* skin) : TForm(owner) {
    skin = gift_dialog::SkinOr(skin);
    SkinFrame = gift_dialog::SetUpDialog(*this, owner, skin, "清除印章", DialogWidth, DialogHeight);
    lbClear = gift_dialog::AddLabel(this, skin, 0, 28, "清除印章，您将付出10000金币！");
    btnOK = gift_dialog::AddButton(this, skin, 60, DialogHeight - 40, "确定");
    btnOK->SetModalResult(mrOk);
    // Mirrors the OK button, so each stands 60 pixels in from its side.
    btnCancel = gift_dialog::AddButton(this, skin, DialogWidth - gift_dialog::ButtonWidth - 60,
                                       DialogHeight - 40, "取消");
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetCancel(true);
    // The centring uses the label's width at the moment of the call, so it is repeated on each
    // showing.
    OnShow = [this](TObject*) { CentreText(); };
    CentreText();
}

void TfrmClearSeal::CentreText() {
    lbClear->SetLeft((DialogWidth - lbClear->Width()) / 2);
}
