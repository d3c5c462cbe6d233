/*
 * Configures the shared composer as the horn composer and adds a choice between two horn kinds.
 * The radio pair decides both the label's text and the flag passed to OnSend; limits, fitting and
 * fonts are handled by TNoticeComposer through the kHorn record.
 */
#include "Client/ClientUI/RoomEdit/frmLaba.h"

#include "Client/ClientUI/RoomEdit/RoomDialogParts.h"
#include "Client/ClientUI/RoomText/RoomTextRules.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

// The composer copies this record but not the strings it points to, so they must outlive the form,
// as these literals do.
const TNoticeComposer::TKind kHorn{
    .Caption = "小喇叭",
    .Prompt = "",
    .Limit = roomtext::HornLimit,
    .SendCaption = "发送喇叭",
    .EnterSends = true,
    .FontButton = true,
    .EmotionButton = true,
    .FontEntry = &TUserFont::Laba,
    .FontKey = "Laba",
    .FixedSize = TfrmLaba::FontSize,
    .OverLimitIcon = MB_ICONWARNING,
    .OverLimitCaption = "提示",
    .Prefix = "",
    .FieldBytes = roomtext::BroadcastFieldBytes,
};

TskSkinCheckRadioBox* AddRadio(TfrmLaba* form, TskSkinData* skin, const char* caption, int left, int top) {
    auto* radio = new TskSkinCheckRadioBox(form);
    radio->SetParent(form);
    // One choice of two: drawn as radio buttons, not as check boxes.
    radio->SetSkinDataName("radiobox");
    radio->SetSkinData(skin);
    radio->SetRadio(true);
    radio->SetGroupIndex(1);
    radio->SetCaption(caption);
    radio->SetBounds(left, top, 90, 20);
    return radio;
}

}  // namespace

// The radios sit at y = 30 to 50, between the prompt and the editor area at 56. KindChosen is
// called by hand because kHorn has no prompt and the click handlers are not set yet.
TfrmLaba::TfrmLaba(TComponent* owner, TskSkinData* skin) : TNoticeComposer(owner, kHorn, skin) {
    lblaba = lblPrompt;
    CheckBoxLaba = AddRadio(this, Skin(), "小喇叭", 10, PromptTop + 22);
    CheckBoxWorldLaba = AddRadio(this, Skin(), "世界喇叭", 110, PromptTop + 22);
    CheckBoxLaba->SetChecked(true);
    KindChosen();
    CheckBoxLaba->OnClick = [this](TObject*) { KindChosen(); };
    CheckBoxWorldLaba->OnClick = [this](TObject*) { KindChosen(); };
}

void TfrmLaba::KindChosen() {
    lblaba->SetCaption(CheckBoxWorldLaba->Checked() ? WorldHornText : SmallHornText);
}

// Calling an empty OnSend would throw; Send has already checked HasHandler before it gets here.
void TfrmLaba::Deliver(const std::string& text) {
    OnSend(text, CheckBoxWorldLaba->Checked());
}
