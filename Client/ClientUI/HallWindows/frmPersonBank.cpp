/*
 * Lays out a small bank window and ties it to a TBankConnection, which holds the balances, the
 * status text and whether input is allowed. The refresh and confirm buttons copy the password box
 * into the connection and then call it. Its change callback leads back to ShowState, which redraws
 * the labels and boxes from the connection, so the window keeps no balance of its own.
 */
#include "Client/ClientUI/HallWindows/frmPersonBank.h"

#include "Client/ClientUI/Hall/BankConnection.h"
#include "Client/ClientUI/HallWindows/HallControls.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/TarnwickHelper.h"
#include "Platform/Gui/Strings.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace {

// Boxes start at 110 and are 150 wide, so they end at 260 in the 300-pixel client area.
constexpr int kValueLeft = 110;
constexpr int kBoxWidth = 150;

}  // namespace

TfrmPersonBank::TfrmPersonBank(TComponent* owner, TSocketFactory createSocket, TskSkinData* skin)
    : TForm(owner) {
    if (!skin && gKestrine)
        skin = gKestrine->skinData1.get();
    SetCaption("个人银行");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetClientSize(300, 250);
    SetPosition(poOwnerFormCenter);
    BuildControls(skin);
    corvane::TInterfacePtr<ITarnwick> socket;
    if (createSocket) {
        socket = createSocket();
    } else {
        // The helper is kept as a member because the destructor has to close the library. If
        // CreateInstance fails, the socket stays empty and the connection is built with that empty
        // pointer.
        tarnwick_ = std::make_unique<TTarnwickHelper>();
        if (tarnwick_->CreateInstance())
            socket = *tarnwick_->GetSocket();
    }
    bank_ = std::make_unique<TBankConnection>(std::move(socket));
    // Hooked up only after BuildControls, since ShowState writes to the labels and boxes. The
    // direct call below fills them before the first change arrives.
    bank_->SetOnChange([this] { ShowState(); });
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    ShowState();
}

TfrmPersonBank::~TfrmPersonBank() {
    // The connection took over the socket, so it has to go before CloseInstance shuts the library
    // it came from. Left to member destruction, it would still be alive during that call.
    bank_.reset();
    if (tarnwick_)
        tarnwick_->CloseInstance();
}

TskSkinStdLabel* TfrmPersonBank::AddLabel(const std::string& text, int x, int y, TskSkinData* skin) {
    return AddSkinLabel(this, this, skin, text, x, y);
}

// With 80-pixel buttons at x = 15, 110 and 205, the gaps and both margins are 15 pixels each: 15 +
// 80 + 15 = 110.
TskSkinButton* TfrmPersonBank::AddButton(const std::string& caption, int x, TskSkinData* skin) {
    auto* button = new TskSkinButton(this);
    button->SetParent(this);
    button->SetSkinDataName("button");
    button->SetBounds(x, 205, 80, 25);
    button->SetSkinData(skin);
    button->SetCaption(caption);
    return button;
}

void TfrmPersonBank::BuildControls(TskSkinData* skin) {
    SkinFrame = new TskSkinFrame(this);
    SkinFrame->SetBorderIcons(biSystemMenu);
    SkinFrame->SetSkinData(skin);
    AddLabel("携带金币：", 20, 16, skin);
    lblCarryScore = AddLabel("0", kValueLeft, 16, skin);
    AddLabel("银行金币：", 20, 42, skin);
    lblBankScore = AddLabel("0", kValueLeft, 42, skin);
    AddLabel("操作：", 20, 70, skin);
    cbbOperationType = new TskSkinComboBox(this);
    cbbOperationType->SetParent(this);
    cbbOperationType->SetBounds(kValueLeft, 66, kBoxWidth, 22);
    cbbOperationType->SetSkinData(skin);
    // The order of these two items matters: Confirm and OperationChanged both take index 1 as
    // withdrawing and anything else as depositing.
    cbbOperationType->Items().Add("存入金币");
    cbbOperationType->Items().Add("取出金币");
    // Selected before the handlers are attached, so it cannot run OperationChanged while
    // btnConfirm does not exist yet.
    cbbOperationType->SetItemIndex(0);
    cbbOperationType->OnChange = [this](TObject*) { OperationChanged(); };
    cbbOperationType->OnClick = [this](TObject*) { OperationChanged(); };
    AddLabel("金币数量：", 20, 100, skin);
    edtModifyScore = new TskSkinEdit(this);
    edtModifyScore->SetParent(this);
    edtModifyScore->SetBounds(kValueLeft, 96, kBoxWidth, 22);
    edtModifyScore->SetSkinData(skin);
    AddLabel("登录密码：", 20, 130, skin);
    edtPassword = new TskSkinPasswordEdit(this);
    edtPassword->SetParent(this);
    edtPassword->SetBounds(kValueLeft, 126, kBoxWidth, 22);
    edtPassword->SetSkinData(skin);
    lblTip5 = AddLabel(TBankConnection::ConnectingText, 20, 170, skin);
    lblTip5->SetWidth(260);
    btnRefresh = AddButton("刷新资料", 15, skin);
    btnRefresh->OnClick = [this](TObject*) { RefreshData(); };
    btnConfirm = AddButton("确认存入", 110, skin);
    btnConfirm->OnClick = [this](TObject*) { Confirm(); };
    btnCancel = AddButton("取消", 205, skin);
    btnCancel->OnClick = [this](TObject*) { Close(); };
}

void TfrmPersonBank::SetConnection(std::uint32_t userId, const std::string& address, std::uint16_t port) {
    bank_->SetConnection(userId, address, port);
}

void TfrmPersonBank::RefreshData() {
    bank_->SetPassword(edtPassword->Text());
    bank_->Refresh();
}

void TfrmPersonBank::Confirm() {
    bank_->SetPassword(edtPassword->Text());
    const auto operation = cbbOperationType->ItemIndex() == 1 ? TBankReq::Withdraw : TBankReq::Deposit;
    // A false result empties the amount box so that a new amount can be typed; otherwise the text
    // stays.
    if (!bank_->Confirm(operation, edtModifyScore->Text()))
        edtModifyScore->SetText("");
}

void TfrmPersonBank::OperationChanged() {
    btnConfirm->SetCaption(cbbOperationType->ItemIndex() == 1 ? "确定取出" : "确定存入");
}

void TfrmPersonBank::ShowState() {
    lblCarryScore->SetCaption(std::to_string(bank_->Carried()));
    lblBankScore->SetCaption(std::to_string(bank_->Bank()));
    lblTip5->SetCaption(bank_->Status());
    // Enabling comes before the focus call below, because a disabled box cannot take the focus.
    edtModifyScore->SetEnabled(bank_->InputsEnabled());
    edtPassword->SetEnabled(bank_->InputsEnabled());
    // Asked for the password: typing goes to its box.
    if (bank_->Status() == TBankConnection::PasswordPromptText)
        edtPassword->SetFocus();
    // The status text doubles as the state here, so OnCarried runs on each redraw that finds
    // DoneText, and a handler should accept the same amount twice. It is still empty during the
    // constructor's call.
    if (OnCarried && bank_->Status() == TBankConnection::DoneText)
        OnCarried(bank_->Carried());
}
