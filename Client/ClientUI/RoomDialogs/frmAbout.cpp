/*
 * Builds a borderless box of three labels and closes it on a click or on losing activation. The
 * captions are set and the labels centred when the form is shown.
 */
#include "Client/ClientUI/RoomDialogs/frmAbout.h"

#include "Platform/Gui/Label.h"

using namespace corvane;

namespace {

constexpr int kTopRow = 16;
constexpr int kBottomRow = 44;

}  // namespace

TfrmAbout::TfrmAbout(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsNone);
    SetClientSize(397, 74);
    SetPosition(poScreenCenter);
    SetColor(clWhite);
    lbApp = new TLabel(this);
    lbCompany = new TLabel(this);
    lbCompanyEn = new TLabel(this);
    // The labels get the form's click handler too, so a click on their text also closes the box.
    for (TLabel* label : {lbApp, lbCompany, lbCompanyEn}) {
        label->SetParent(this);
        label->SetAutoSize(true);
        label->OnClick = [this](TObject*) { Close(); };
    }
    OnClick = [this](TObject*) { Close(); };
    OnDeactivate = [this](TObject*) { Close(); };
    // Closing deletes the form, so it must be created with new and not used afterwards.
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

void TfrmAbout::DoShow() {
    lbApp->SetCaption("Corvane 视频聊天室");
    lbCompany->SetCaption("Corvane 社区出品");
    lbCompanyEn->SetCaption("Made by the Corvane community");
    // Must come after the captions: the labels size themselves to their text, and the layout reads
    // those widths.
    LayOutLabels();
    TForm::DoShow();
}

void TfrmAbout::LayOutLabels() {
    // With widths of 120 and 57 the pair takes 197 of 397 pixels, so it starts at 100 and the
    // second label at 240.
    const int pair = lbApp->Width() + LabelGap + lbCompany->Width();
    const int left = (ClientWidth() - pair) / 2;
    lbApp->SetBounds(left, kTopRow, lbApp->Width(), lbApp->Height());
    lbCompany->SetBounds(left + lbApp->Width() + LabelGap, kTopRow, lbCompany->Width(), lbCompany->Height());
    lbCompanyEn->SetBounds((ClientWidth() - lbCompanyEn->Width()) / 2, kBottomRow, lbCompanyEn->Width(),
                           lbCompanyEn->Height());
}
