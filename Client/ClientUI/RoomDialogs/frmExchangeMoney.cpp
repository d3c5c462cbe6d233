/*
 * Asks for an amount of points and passes it on through OnExchange. Prepare or Ask stores the
 * available points first; the OK button then runs Confirm, which parses the box and checks the
 * amount before handing it over. A refused amount leaves the dialog open, while success or
 * cancelling closes and frees it.
 */
#include "Client/ClientUI/RoomDialogs/frmExchangeMoney.h"

#include <charconv>
#include <string>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Dialogs.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

TskSkinStdLabel* AddLabel(TForm* form, TskSkinData* skin, const char* caption, int x, int y) {
    auto* label = new TskSkinStdLabel(form);
    label->SetParent(form);
    label->SetBounds(x, y, 240, 16);
    label->SetSkinData(skin);
    label->SetCaption(caption);
    return label;
}

TskSkinButton* AddButton(TForm* form, TskSkinData* skin, const char* caption, int x) {
    auto* button = new TskSkinButton(form);
    button->SetParent(form);
    button->SetBounds(x, 120, 75, 25);
    button->SetSkinDataName("button");
    button->SetSkinData(skin);
    button->SetCaption(caption);
    return button;
}

// The box as a decimal number; 0 when it is none.
std::int64_t AmountOf(std::string_view text) {
    // The number must fill the whole trimmed text: "1500" gives 1500, but "1500a", an empty box or
    // a number too big for 64 bits gives 0, which Confirm then refuses as too small. A minus sign
    // is read, so negative amounts reach their own message.
    text = TrimControls(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

TfrmExchangeMoney::TfrmExchangeMoney(TComponent* owner, TskSkinData* skin) : TForm(owner) {
    // Falls back to the shell's shared skin, which stays owned by gKestrine; the pointer can still
    // be null when there is no shell.
    if (skin == nullptr && gKestrine != nullptr)
        skin = gKestrine->skinData1.get();
    SetCaption("积分兑换");
    SetBorderStyle(bsDialog);
    SetClientSize(311, 159);
    SetPosition(poOwnerFormCenter);
    AddLabel(this, skin, "积分：", 30, 24);
    edtGiftExchange = new TskSkinEdit(this);
    edtGiftExchange->SetParent(this);
    edtGiftExchange->SetBounds(80, 20, 180, 22);
    edtGiftExchange->SetSkinData(skin);
    AddLabel(this, skin, "注意：积分大于1000才能兑换。", 30, 56);
    AddLabel(this, skin, "兑换率为80%", 30, 80);
    btnOK = AddButton(this, skin, "确定", 70);
    btnOK->OnClick = [this](TObject*) { Confirm(); };
    btnCancel = AddButton(this, skin, "取消", 166);
    btnCancel->OnClick = [this](TObject*) {
        SetModalResult(mrCancel);
        Close();
    };
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

// Needed before Confirm can accept anything: available_ starts at 0, and any amount above that is
// refused.
void TfrmExchangeMoney::Prepare(std::int32_t available) {
    available_ = available;
    edtGiftExchange->SetText("");
}

TModalResult TfrmExchangeMoney::Ask(std::int32_t available) {
    Prepare(available);
    return ShowModal();
}

bool TfrmExchangeMoney::Confirm() {
    const std::int64_t amount = AmountOf(edtGiftExchange->Text());
    if (amount < 0) {
        MessageBox(Handle(), "兑换的礼品价值不能小于0！", "兑换错误", MB_OK | MB_ICONERROR);
        return false;
    }
    // Checked before the least amount, which decides the message. With 500 points available, 700
    // is reported as more than the user has, and 300 as below the minimum.
    if (amount > available_) {
        MessageBox(Handle(), "兑换的积分不能超过现有礼品积分！", "兑换错误", MB_OK | MB_ICONERROR);
        return false;
    }
    if (amount < LeastAmount) {
        MessageBox(Handle(), "积分大于1000才能兑换！", "注意", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The cast cannot lose digits, because the amount is already known to be no larger than
    // available_, a 32-bit number. The handler runs while the dialog is still open.
    if (OnExchange)
        OnExchange(static_cast<std::int32_t>(amount));
    SetModalResult(mrOk);
    Close();
    return true;
}
