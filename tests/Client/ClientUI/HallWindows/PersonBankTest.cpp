// The personal bank opened from a logged-in hall, against the demo login
// server: the password asked for on opening, the query, deposits and withdrawals, refused operations
// and an unreachable server.

#include <gtest/gtest.h>

#include <QTcpServer>

#include "Client/ClientUI/Hall/BankConnection.h"
#include "Client/ClientUI/HallWindows/frmPersonBank.h"
#include "Platform/Gui/Strings.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Tarnwick/TarnwickSocket.h"
#include "tests/support/HallWindowFixture.h"

using namespace corvane;

namespace {

class PersonBankTest : public HallWindowFixture {
protected:
    void SetUp() override {
        HallWindowFixture::SetUp();
        hall_ = MakeHall();
        hall_->ConnectLoginServer("demo", "demo123");
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return heard_.Any(); }, 5000));
        ASSERT_TRUE(hall_->LoggedIn());
    }

    // Runs one step and waits for the status line to change.
    void Answered(TfrmPersonBank& bank, const std::function<void()>& step) {
        bank.lblTip5->SetCaption("");
        step();
        ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return !bank.lblTip5->Caption().empty(); }, 5000));
    }

    void ExpectShown(TfrmPersonBank& bank, const std::string& carried, const std::string& inBank,
                     const std::string& status) {
        EXPECT_EQ(bank.lblCarryScore->Caption(), carried);
        EXPECT_EQ(bank.lblBankScore->Caption(), inBank);
        EXPECT_EQ(bank.lblTip5->Caption(), status);
    }

    TfrmHall* hall_ = nullptr;
};

TEST_F(PersonBankTest, OpeningQueriesAndTheRightPasswordShowsBothBalances) {
    TfrmPersonBank* bank = hall_->OpenPersonBank();
    // Nothing typed yet: the bank asks for the password, no error, and no
    // query goes out (the server shows nothing without the password).
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] { return bank->lblTip5->Caption() == TBankConnection::PasswordPromptText; }, 5000));
    ExpectShown(*bank, "0", "0", TBankConnection::PasswordPromptText);
    EXPECT_TRUE(bank->edtModifyScore->Enabled());
    EXPECT_TRUE(bank->edtPassword->Enabled());
    // "刷新资料" with the box still empty asks again, once connected.
    bank->btnRefresh->ButtonClick();
    EXPECT_FALSE(bank->edtPassword->Enabled());
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return bank->edtPassword->Enabled(); }, 5000));
    EXPECT_EQ(bank->lblTip5->Caption(), TBankConnection::PasswordPromptText);
    bank->edtPassword->SetText("demo123");
    bank->btnRefresh->ButtonClick();
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return bank->lblTip5->Caption() == TBankConnection::DoneText; }, 5000));
    ExpectShown(*bank, "100000", "5000", TBankConnection::DoneText);

    // A wrong password gets the server's text and leaves the amounts.
    bank->edtPassword->SetText("wrong");
    bank->btnRefresh->ButtonClick();
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return bank->lblTip5->Caption() == "密码错误，请重新输入！"; }, 5000));
    ExpectShown(*bank, "100000", "5000", "密码错误，请重新输入！");
}

TEST_F(PersonBankTest, DepositsWithdrawalsAndRefusalsEndInTheirStatusTexts) {
    TfrmPersonBank* bank = hall_->OpenPersonBank();
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] { return bank->lblTip5->Caption() == TBankConnection::PasswordPromptText; }, 5000));
    bank->edtPassword->SetText("demo123");
    bank->btnRefresh->ButtonClick();
    ASSERT_TRUE(
        gui_.ProcessEventsUntil([&] { return bank->lblTip5->Caption() == TBankConnection::DoneText; }, 5000));
    const struct {
        int operation;
        const char* amount;
        const char* carried;
        const char* inBank;
        const char* status;
        const char* amountAfter;
    } cases[] = {
        {0, "1000", "99000", "6000", TBankConnection::DoneText, "1000"},
        {1, "500", "99500", "5500", TBankConnection::DoneText, "500"},
        {1, "99999999", "99500", "5500", "银行中的金币不足！", "99999999"},
        {0, "100001", "99500", "5500", "携带的金币不足！", "100001"},
    };
    for (const auto& c : cases) {
        bank->cbbOperationType->SetItemIndex(c.operation);
        EXPECT_EQ(bank->btnConfirm->Caption(), c.operation == 0 ? "确定存入" : "确定取出");
        bank->edtModifyScore->SetText(c.amount);
        Answered(*bank, [&] { bank->btnConfirm->ButtonClick(); });
        ExpectShown(*bank, c.carried, c.inBank, c.status);
        EXPECT_EQ(bank->edtModifyScore->Text(), c.amountAfter) << c.amount;
        // The hall's top bar carries what the bank says the user carries.
        EXPECT_EQ(hall_->lbGoldScore->Caption(), c.carried) << c.amount;
    }
    // Amounts that are not above 0 never reach the server; the box is emptied.
    for (const char* amount : {"0", "-5", "abc", ""}) {
        bank->edtModifyScore->SetText(amount);
        bank->btnConfirm->ButtonClick();
        ExpectShown(*bank, "99500", "5500", TBankConnection::BadAmountText);
        EXPECT_EQ(bank->edtModifyScore->Text(), "") << amount;
    }
}

TEST_F(PersonBankTest, AnUnreachableServerShowsTheTimeOutTextAndKeepsTheInputsDisabled) {
    std::uint16_t closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    auto* bank = new TfrmPersonBank(
        hall_, [] { return corvane::TInterfacePtr<ITarnwick>(TTarnwickSocket::Create().Get()); });
    bank->Show();
    bank->SetConnection(10001, "127.0.0.1", closedPort);
    bank->RefreshData();
    ASSERT_TRUE(gui_.ProcessEventsUntil(
        [&] { return bank->lblTip5->Caption() == TBankConnection::TimeOutText; }, 15000));
    EXPECT_FALSE(bank->edtModifyScore->Enabled());
    EXPECT_FALSE(bank->edtPassword->Enabled());
    // Closing frees the window.
    bank->Close();
    gui_.ProcessMessages();
}

}  // namespace
