// The room's small dialogs with the shipped skins and pictures: the own
// information's checks and the digest a reconnection uses, the points
// exchange's limits, the user information filled without a modal loop, the
// avatar picker's pages and the about box.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

#include "Client/ClientUI/RoomDialogs/frmAbout.h"
#include "Client/ClientUI/RoomDialogs/frmExchangeMoney.h"
#include "Client/ClientUI/RoomDialogs/frmMyInfoSet.h"
#include "Client/ClientUI/RoomDialogs/frmSelectFace.h"
#include "Client/ClientUI/RoomViews/RoomCommands.h"
#include "Client/ClientUI/RoomViews/frmUserInfo.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Gui/Label.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "tests/Client/ClientUI/RoomViews/RoomPartsFixture.h"

namespace roomtest {
namespace {

// The dialog is given only this text's digest, while the rows below type the text itself. Change
// both together, or the rows with the right old password fail.
const std::string kOldPassword = "secret";

class RoomDialogsTest : public RoomPartsFixture {
protected:
    // Caption and text are joined by a colon, and an empty result means that no message was shown.
    // The recorded dialogs pile up, so a test that runs several cases clears them before each one.
    std::string LastMessage() const {
        return dialogs_.empty() ? "" : dialogs_.back().caption + ":" + dialogs_.back().text;
    }
};

struct OwnInfoCase {
    const char* name;
    const char* nickname;
    bool changePassword;
    const char* oldPassword;
    const char* newPassword;
    const char* confirmation;
    const char* message;   // "" none: the handler gets the result
    const char* digestOf;  // the new password's digest is of this text ("" none)
};

TEST_F(RoomDialogsTest, OwnInformationIsCheckedBeforeItGoes) {
    // The second row types a wrong old password and two different new ones, but goes through
    // because the box isn't ticked. Blanks are dropped before comparing, so " abc " equals "abc".
    // In the last row "" and "  " are therefore equal, and the message is about the empty
    // password, not about a difference.
    const OwnInfoCase cases[] = {
        {"blank nickname", "  ", false, "", "", "", "错误:昵称不能为空", ""},
        {"nickname alone", "新名字", false, "wrong", "x", "y", "", ""},
        {"wrong old password", "新名字", true, "wrong", "abc", "abc",
         "密码修改错误:您输入的旧密码不正确，请重新输入", ""},
        {"confirmation differs", "新名字", true, "secret", "abc", "abd",
         "密码修改错误:您两次输入的密码不一致，请重新输入。", ""},
        {"blanks around are dropped", "新名字", true, "secret", " abc ", "abc", "", "abc"},
        {"empty new password", "新名字", true, "secret", "", "  ",
         "密码修改错误:新密码不能为空，请重新输入。", ""},
    };
    for (const OwnInfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.clear();
        auto* dialog = new TfrmMyInfoSet(room_);
        std::string got;
        // The four values are joined by "|" so that one comparison checks them all. The text stays
        // empty if the handler is never called.
        dialog->OnModify = [&](const std::string& digest, const std::string& nick,
                               const std::string& newDigest, std::uint16_t face) {
            got = digest + "|" + nick + "|" + newDigest + "|" + std::to_string(face);
        };
        // Face 7 isn't changed afterwards, so it must come back as the last field of the result.
        dialog->Fill(5001, 7, corvane::Md5HexOfText(kOldPassword), "小明");
        dialog->edtNickName->SetText(c.nickname);
        dialog->ChkModifyPwd->SetChecked(c.changePassword);
        EXPECT_EQ(dialog->edtNewPwd->Enabled(), c.changePassword);
        dialog->edtOldPwd->SetText(c.oldPassword);
        dialog->edtNewPwd->SetText(c.newPassword);
        dialog->edtAffirmPwd->SetText(c.confirmation);
        const bool sent = dialog->Confirm();
        EXPECT_EQ(LastMessage(), c.message);
        // A dialog is sent exactly when it has shown no message.
        EXPECT_EQ(sent, std::string(c.message).empty());
        if (sent) {
            // An unchanged password is reported as an empty text. Hashing "" would not do, since
            // MD5 gives a full digest even for an empty text.
            const std::string newDigest =
                std::string(c.digestOf).empty() ? "" : corvane::Md5HexOfText(c.digestOf);
            // The first field is the digest given to Fill, even in the row where "wrong" was typed
            // as the old password and the box left unticked.
            EXPECT_EQ(got, corvane::Md5HexOfText(kOldPassword) + "|新名字|" + newDigest + "|7");
        } else {
            EXPECT_EQ(got, "");
            if (c.changePassword) {
                // A refused password change empties the boxes, so the user types them again;
                // joining the two texts checks both at once.
                EXPECT_EQ(dialog->edtOldPwd->Text() + dialog->edtNewPwd->Text(), "");
            }
            // Only a refused dialog is freed by hand. After a successful Confirm the test doesn't
            // touch the pointer again.
            dialog->Free();
        }
        gui_.ProcessMessages();
    }
}

TEST_F(RoomDialogsTest, UntickingThePasswordChangeEmptiesAndDisablesTheBoxes) {
    auto* dialog = new TfrmMyInfoSet(room_);
    // The digest "d" is a mere filler, as nothing is confirmed in this test.
    dialog->Fill(5001, 7, "d", "小明");
    dialog->ChkModifyPwd->SetChecked(true);
    dialog->edtNewPwd->SetText("abc");
    dialog->ChkModifyPwd->SetChecked(false);
    EXPECT_EQ(dialog->edtNewPwd->Text(), "");
    EXPECT_FALSE(dialog->edtOldPwd->Enabled());
    // The chosen face replaces the 7 from Fill.
    dialog->ChooseFace(12);
    EXPECT_EQ(dialog->Face(), 12);
    dialog->Free();
}

TEST_F(RoomDialogsTest, TheNicknameIsCutInWholeCharactersSoItsEscapedFormFits) {
    // The length is counted after escaping. Twenty-seven letters and the four characters of "&lt;"
    // make 31 and fit; 29 and four make 33, so the "<" goes as a whole instead of leaving half an
    // entity. Blanks at the ends are dropped first.
    const struct {
        std::string typed;
        std::string sent;
    } cases[] = {
        {" <b>明 ", "&lt;b&gt;明"},
        {std::string(29, 'a') + "<", std::string(29, 'a')},
        {std::string(27, 'a') + "<", std::string(27, 'a') + "&lt;"},
        {[] {
             std::string s;
             // Sixteen of these are cut to fifteen. With 31 fitting and 33 not, each must count as
             // two: 30 fits, 32 doesn't.
             for (int i = 0; i < 16; ++i)
                 s += "中";
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 15; ++i)
                 s += "中";
             return s;
         }()},
        {"a中&", "a中&amp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmMyInfoSet::SafeNickname(c.typed), c.sent) << c.typed;
}

TEST_F(RoomDialogsTest, TheNewDigestIsAdoptedOnlyOnTheServersConfirmation) {
    Engine().myself.UserId = 5001;
    // Sends a line as the server's own kind, LineSystem; the private line further down has the
    // same text but another kind.
    const auto line = [&](const char* html) {
        Engine().Report([&](IClientViewSink& s) { s.OnChatLine(html, 0, IClientViewSink::LineSystem); });
    };
    std::vector<std::string> told;
    // Collects each digest passed on, so that a second or a wrong notice would show at the end.
    room_->OnPasswordDigestChanged = [&](const std::string& digest) { told.push_back(digest); };
    room_->SendOwnInfo("digest", "小明", "0123456789abcdef0123456789abcdef", 3);
    EXPECT_EQ(engines_.calls.back(), "ModifyMyInfo digest 小明 0123456789abcdef0123456789abcdef 3");
    // The refusal leaves the old digest in place but doesn't forget the new one: the confirmation
    // further down adopts it without a second send.
    line("原密码错误");
    EXPECT_EQ(room_->LoginInfo().PasswordDigest, "digest");
    // A peer's line saying the same is no confirmation.
    Engine().Report(
        [&](IClientViewSink& s) { s.OnChatLine("您的个人资料修改成功!", 0, IClientViewSink::LinePrivate); });
    EXPECT_EQ(room_->LoginInfo().PasswordDigest, "digest");
    line("您的个人资料修改成功!");
    EXPECT_EQ(room_->LoginInfo().PasswordDigest, "0123456789abcdef0123456789abcdef");
    // Unchanged password: the digest stays.
    room_->SendOwnInfo("0123456789abcdef0123456789abcdef", "小明", "", 3);
    line("您的个人资料修改成功!");
    EXPECT_EQ(room_->LoginInfo().PasswordDigest, "0123456789abcdef0123456789abcdef");
    // Only the confirmed change is passed on, once.
    EXPECT_EQ(told, std::vector<std::string>{"0123456789abcdef0123456789abcdef"});
}

// The user has 1500 points in each case. Both ends are allowed: 1000 and 1500 pass, 999 and 2000
// don't. Although -5 is also below 1000, it gets the message for negative amounts, so that check
// comes first. The text "abc" gets the same message as 999.
TEST_F(RoomDialogsTest, ExchangeNeedsAThousandPointsAndNoMoreThanThereAre) {
    const struct {
        const char* typed;
        const char* message;
        int handled;  // -1 none
    } cases[] = {
        {"1000", "", 1000},
        {"1500", "", 1500},
        {"999", "注意:积分大于1000才能兑换！", -1},
        {"2000", "兑换错误:兑换的积分不能超过现有礼品积分！", -1},
        {"-5", "兑换错误:兑换的礼品价值不能小于0！", -1},
        {"abc", "注意:积分大于1000才能兑换！", -1},
    };
    for (const auto& c : cases) {
        dialogs_.clear();
        auto* dialog = new TfrmExchangeMoney(room_);
        // No accepted amount can be -1, so this value shows that the handler wasn't called.
        int handled = -1;
        dialog->OnExchange = [&](std::int32_t amount) { handled = amount; };
        dialog->Prepare(1500);
        dialog->edtGiftExchange->SetText(c.typed);
        const bool done = dialog->Confirm();
        EXPECT_EQ(LastMessage(), c.message) << c.typed;
        EXPECT_EQ(handled, c.handled) << c.typed;
        if (!done)
            dialog->Free();
        gui_.ProcessMessages();
    }
}

TEST_F(RoomDialogsTest, UserInformationShowsFromInsideTheEnginesReportWithoutAModalLoop) {
    // The user enters before his information arrives, because the nickname isn't part of
    // OnUserInfo and has to come from the list.
    Engine().Report([](IClientViewSink& s) {
        s.OnUserEnter(5002, "小红", 3, 30, 1010, 0, -1, 0, 0, 0, 0);
        // 127.0.0.1 as it comes from the wire.
        s.OnUserInfo(5002, 1234, 567, 0x0100007F);
    });
    TfrmUserInfo* window = parts_->Commands().UserInfoWindow();
    // An assertion that ends the test, since the lines below use the pointer.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Caption(), "查看好友信息");
    EXPECT_EQ(window->edtUserID->Text(), "5002");
    EXPECT_EQ(window->edtNickName->Text(), "小红");
    EXPECT_EQ(window->edtGiftScore->Text(), "1234");
    EXPECT_EQ(window->edtGoldScore->Text(), "567");
    // The lowest byte comes first: 0x0100007F gives 7F, 00, 00, 01, which is 127.0.0.1.
    EXPECT_EQ(window->edtIP->Text(), "127.0.0.1");
    // The wording of type and order is left open; they only must not be empty for a listed user.
    EXPECT_FALSE(window->edtUserType->Text().empty());
    EXPECT_FALSE(window->edtUserOrder->Text().empty());

    // A user no longer listed: only what the server said.
    Engine().Report([](IClientViewSink& s) { s.OnUserInfo(5009, 1, 2, 0); });
    // The same window is filled again, so the fields of the former user have to be emptied, or
    // "小红" would stand beside the id 5009.
    EXPECT_EQ(parts_->Commands().UserInfoWindow(), window);
    EXPECT_EQ(window->edtNickName->Text(), "");
    EXPECT_EQ(window->edtUserType->Text(), "");
    window->btnClose->ButtonClick();
    // Closing only hides the window, so it can still be asked here.
    EXPECT_FALSE(window->Visible());
}

TEST_F(RoomDialogsTest, TheAvatarPickerHasOnePageOfFiftyAndChoosesTheClickedCell) {
    TfrmSelectFace picker(room_, nullptr);
    EXPECT_EQ(picker.PageCount(), 1);
    EXPECT_EQ(picker.lblPages->Caption(), "1/1");
    EXPECT_FALSE(picker.btnPrior->Enabled());
    EXPECT_FALSE(picker.btnNext->Enabled());
    EXPECT_EQ(picker.IndexAt(0, 0), 0);
    // Cells are 41 pixels wide and high, ten to a row. The point is in column 3 of row 2, both
    // counted from 0, which gives 2 * 10 + 3 = 23.
    EXPECT_EQ(picker.IndexAt(3 * 41 + 5, 2 * 41 + 5), 23);
    // Ten columns end at 410 and five rows at 205, so these are the first points outside and
    // belong to no cell.
    EXPECT_EQ(picker.IndexAt(410, 5), -1);
    EXPECT_EQ(picker.IndexAt(5, 205), -1);
    int chosen = -1;
    picker.OnSelect = [&] { chosen = picker.Chosen(); };
    picker.PopupAt(100, 100);
    // GridClick takes no position and uses the one from the last GridMouseMove, so the move has to
    // come first.
    picker.GridMouseMove(3 * 41 + 5, 2 * 41 + 5);
    picker.GridClick();
    EXPECT_EQ(chosen, 23);
    EXPECT_FALSE(picker.Visible());
    picker.PopupAt(100, 100);
    // This point is outside the grid: the click closes the picker and the earlier choice of 23
    // stays.
    picker.GridMouseMove(500, 500);
    picker.GridClick();
    EXPECT_EQ(chosen, 23);
    EXPECT_FALSE(picker.Visible());
}

TEST_F(RoomDialogsTest, TheAboutBoxCentresItsTextsAndClosesOnAClick) {
    auto* about = new TfrmAbout(room_);
    about->Show();
    // The two labels are centred as one block with LabelGap between them. The margins left and
    // right may differ by one pixel, as an odd remainder can't be halved.
    const int pairLeft = about->lbApp->Left();
    const int pairRight = about->lbCompany->Left() + about->lbCompany->Width();
    EXPECT_EQ(about->lbCompany->Left() - (about->lbApp->Left() + about->lbApp->Width()), TfrmAbout::LabelGap);
    EXPECT_LE(std::abs(pairLeft - (about->ClientWidth() - pairRight)), 1);
    EXPECT_FALSE(about->lbApp->Caption().empty());
    bool freed = false;
    // The box is destroyed by the click, so its end is noted through this handler instead of
    // asking the pointer afterwards.
    about->OnDestroy = [&](corvane::TObject*) { freed = true; };
    about->lbCompanyEn->Click();
    // Messages are processed before the check, so that a destruction put off until after the click
    // has run.
    gui_.ProcessMessages();
    EXPECT_TRUE(freed);
}

// The three small windows and the own-information dialog with its picker,
// kept as pictures; each shows more than its background.
TEST_F(RoomDialogsTest, TheWindowsAreKeptAsPictures) {
    // Saving a picture doesn't create its folder, so this is done first; a folder that is already
    // there does no harm.
    QDir().mkpath(CORVANE_ARTIFACTS_DIR);
    Engine().Report([](IClientViewSink& s) {
        s.OnUserEnter(5002, "小红", 3, 30, 1010, 0, -1, 0, 0, 0, 0);
        s.OnUserInfo(5002, 1234, 567, 0x0100007F);
    });
    // The assertion in here leaves only this helper, so a window that can't be drawn fails the
    // test but the others are still kept.
    const auto keep = [&](corvane::TCustomForm* form, const char* name) {
        const QImage picture = gui_.RenderWindow(form);
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_GT(picture.width(), 100) << name;
        picture.save(QString(CORVANE_ARTIFACTS_DIR) + "/" + name + ".png");
    };
    // This window belongs to the room's parts and isn't freed here, unlike the dialogs created
    // below.
    keep(parts_->Commands().UserInfoWindow(), "user-info");
    auto* exchange = new TfrmExchangeMoney(room_);
    exchange->Prepare(1500);
    exchange->edtGiftExchange->SetText("1200");
    exchange->Show();
    keep(exchange, "exchange");
    exchange->Free();
    auto* info = new TfrmMyInfoSet(room_);
    info->Fill(5001, 7, "d", "小明");
    info->Show();
    keep(info, "own-info");
    info->Free();
    auto* about = new TfrmAbout(room_);
    about->Show();
    keep(about, "about");
    about->Free();
    TfrmSelectFace picker(room_, nullptr);
    picker.PopupAt(10, 10);
    // The point lies in column 1 of row 1, so the picture is taken with the pointer over cell 11.
    picker.GridMouseMove(50, 50);
    keep(&picker, "avatar-picker");
}

}  // namespace
}  // namespace roomtest
