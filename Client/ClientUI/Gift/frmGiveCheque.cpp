/*
 * Asks for the amount of a cheque and has the receiver's id typed again before the cheque is
 * passed on. SetTarget stores the receiver and resets the boxes, so it has to run before the
 * dialog is used for a new receiver. The confirm button runs Confirm, which puts both texts
 * through Check and either shows a hint and moves the focus, or closes the dialog and raises
 * OnGiveCheque with the stored target.
 */
#include "Client/ClientUI/Gift/frmGiveCheque.h"

#include <charconv>

#include "Client/ClientUI/Gift/GiftDialogParts.h"
#include "Client/ClientUI/Gift/GiftQuantityBox.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

constexpr int kLeft = 16;
constexpr int kEditWidth = 180;

// The text as a decimal number, 0 when it is none (or too large for one).
std::int64_t NumberOf(std::string_view text) {
    text = TrimControls(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses a number with anything after it: "50" gives 50, while "50x" and an
    // empty text give 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

TfrmGiveCheque::TfrmGiveCheque(TComponent* owner, TskSkinData* skin)
    : TForm(owner), skin_(gift_dialog::SkinOr(skin)) {
    SkinFrame = gift_dialog::SetUpDialog(*this, owner, skin_, "支票", DialogWidth, DialogHeight);
    gift_dialog::AddLabel(this, skin_, kLeft, 12, "请输入支票金额：（50-5000万）");
    edtGiveValue = gift_dialog::AddEdit(this, skin_, kLeft, 32, kEditWidth);
    // This filters typed keys only; Check still judges the full text on confirming.
    edtGiveValue->OnKeyPress = [](TObject*, char16_t& key) {
        if (!IsGiftQuantityKey(key))
            key = 0;
    };
    gift_dialog::AddLabel(this, skin_, kLeft + kEditWidth + 6, 35, "万");
    gift_dialog::AddLabel(this, skin_, kLeft, 66, "接收支票用户：");
    lbUser = gift_dialog::AddLabel(this, skin_, kLeft, 86, "");
    gift_dialog::AddLabel(this, skin_, kLeft, 112, "请输入用户ID确认：");
    edtUserID = gift_dialog::AddEdit(this, skin_, kLeft, 132, kEditWidth);
    lbHint = gift_dialog::AddLabel(this, skin_, kLeft, 164, "");
    lbHint->Font().SetColor(clRed);
    lbHint->DefaultFont().SetColor(clRed);
    lbHint->SetUseSkinColor(false);
    btnOK = gift_dialog::AddButton(this, skin_, 40, DialogHeight - 38, "确认");
    btnOK->OnClick = [this](TObject*) { Confirm(); };
    btnCancel = gift_dialog::AddButton(this, skin_, DialogWidth - gift_dialog::ButtonWidth - 40,
                                       DialogHeight - 38, "取消");
    btnCancel->SetCancel(true);
    btnCancel->OnClick = [this](TObject*) { Close(); };
}

TfrmGiveCheque::TCheck TfrmGiveCheque::Check(std::string_view amountText, std::string_view userIdText,
                                             std::int32_t receiverId) {
    // The amount is tested first, so with both boxes wrong only its hint appears. An unreadable
    // amount becomes 0 and falls below MinAmount.
    const std::int64_t amount = NumberOf(amountText);
    if (amount < MinAmount || amount > MaxAmount)
        return TCheck::Amount;
    if (NumberOf(userIdText) != receiverId)
        return TCheck::UserId;
    return TCheck::Ok;
}

void TfrmGiveCheque::SetTarget(std::int32_t receiverId, std::int32_t giftId, const std::string& nickName) {
    receiverId_ = receiverId;
    giftId_ = giftId;
    nickName_ = nickName;
    lbUser->SetCaption(Format("(%d)%s", {receiverId, nickName}));
    // 50 is MinAmount, so the amount passes Check as it stands, while the id box is emptied and
    // has to be typed for each receiver.
    edtGiveValue->SetText("50");
    edtUserID->SetText("");
    lbHint->SetCaption("");
}

void TfrmGiveCheque::Confirm() {
    switch (Check(edtGiveValue->Text(), edtUserID->Text(), receiverId_)) {
        case TCheck::Amount:
            lbHint->SetCaption("提示：支票金额只能是50到5000万");
            edtGiveValue->SetFocus();
            return;
        case TCheck::UserId:
            lbHint->SetCaption("提示：请重新输入确认ID");
            edtUserID->SetFocus();
            return;
        case TCheck::Ok:
            break;
    }
    // Check has bounded the value to 50..5000, so the narrowing loses nothing. The number stays in
    // units of ten thousand: "120" is passed on as 120.
    const auto amount = static_cast<std::int32_t>(NumberOf(edtGiveValue->Text()));
    Close();
    if (OnGiveCheque)
        OnGiveCheque(receiverId_, giftId_, amount, nickName_);
}
