// The room settings dialog on the shipped skin: filling from the records,
// the role rules, the single-setting buttons and OK with what changed, the
// welcome's lines and style, and the byte limits cut on whole characters.

#include "Client/ClientUI/RoomEdit/frmRoomInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/ClientUI/RoomText/RoomTextRules.h"
#include "Platform/Base/Colors.h"
#include "Skin/BoxControls/SkinColorComboBox.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinFontComboBox.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"

namespace corvane::test {
namespace {

// Opens the room settings dialog on records kept in the fixture, works its controls and compares
// what its OnSave handler receives. Each save is stored as one of these entries: the two records
// plus the flags that tell which of them changed. Open fills the dialog from room_ and notices_,
// so a test alters those first and opens again to see the effect. Edits made in the dialog do not
// flow back into the fixture's records; a test that wants to reopen on saved texts copies them
// over itself.
struct TSaved {
    TRoomInfo room;
    bool settings;
    bool notices;
    TRoomNotices texts;
};

class RoomInfoDialogTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        ShowForm();
        dialog_ = new TfrmRoomInfo(form);
        dialog_->OnSave = [this](const TRoomInfo& room, bool settings, bool notices,
                                 const TRoomNotices& texts) {
            // Stores copies, so an entry keeps the values of its own save while the dialog goes on
            // changing.
            saved_.push_back({room, settings, notices, texts});
        };
        room_.RoomId = 88;
        room_.RoomName = "测试房间";
        room_.OwnerId = 1001;
        // Four fixed places, with 0 for an empty one; the dialog shows such a place as "0" and not
        // as blank text.
        room_.ViceOwnerIds = {1002, 0, 0, 0};
        room_.HasPassword = 1;
        room_.RoomPassword = "pw";
        room_.GiftIntervalMs = 200;
        room_.PublicChatOn = 1;
        room_.PrivateChatOn = 1;
        room_.TempNoticeOn = 1;
        room_.ShowEnterLeave = 1;
        // Entry 0 is the welcome: lines separated by <br>, then "{style}" and a font and colour.
        // The other three are plain notices and carry no style part.
        notices_.Notices = {"欢迎<br>第二行{style}font:bold 12pt 宋体;color:#00FF00", "<b>公告一</b>", "",
                            ""};
    }
    // The default role and level leave the agent, vice owner, name and password controls enabled,
    // as the 255/100 row of the role test confirms. Opening again on a dialog that was used before
    // refills it, and several tests depend on that.
    void Open(int role = 255, int level = 100) {
        dialog_->ShowSettings(room_, notices_, role, level);
        gui.ProcessMessages();
    }

    TfrmRoomInfo* dialog_ = nullptr;
    TRoomInfo room_;
    TRoomNotices notices_;
    std::vector<TSaved> saved_;
};

TEST_F(RoomInfoDialogTest, FillsFromTheRecords) {
    Open();
    EXPECT_EQ(dialog_->Caption(), "房间信息");
    EXPECT_TRUE(dialog_->Showing());
    EXPECT_EQ(dialog_->pcRoomManage->ActivePage(), dialog_->tsFunction);
    EXPECT_FALSE(dialog_->tsInfo->TabVisible());
    EXPECT_EQ(dialog_->edtRoomMaster->Text(), "1001");
    EXPECT_EQ(dialog_->edtRoomOwners[0]->Text(), "1002");
    EXPECT_EQ(dialog_->edtRoomOwners[3]->Text(), "0");
    EXPECT_EQ(dialog_->editRoomName->Text(), "测试房间");
    EXPECT_EQ(dialog_->edtPwd->Text(), "pw");
    // The interval of 200 ms from the record is shown by name, not as a number.
    EXPECT_EQ(dialog_->cbbSpeed->Text(), "慢速");
    EXPECT_TRUE(dialog_->chkDisableRoomNotice->Checked() == false);
    EXPECT_TRUE(dialog_->chkBet->Checked() == false);
    // The welcome: its lines in the memo, its style in the four controls.
    EXPECT_EQ(dialog_->memoRoomNotify->Lines().Count(), 2);
    EXPECT_EQ(dialog_->memoRoomNotify->Lines()[0], "欢迎");
    EXPECT_EQ(dialog_->memoRoomNotify->Lines()[1], "第二行");
    EXPECT_EQ(dialog_->CmbWelcomeShape->Text(), "粗体");
    EXPECT_EQ(dialog_->CmbWelcomeSize->Text(), "12");
    EXPECT_EQ(dialog_->CmbWelcomeStyle->FontName(), "宋体");
    EXPECT_EQ(dialog_->CmbWelcomeColor->Selected(), RGB(0, 255, 0));
    EXPECT_EQ(dialog_->CmbWelcomeColor->Text(), "浅绿色");
    // The memos are numbered from the first plain notice, so memo 0 shows Notices[1]. The welcome
    // has its own memo.
    EXPECT_EQ(dialog_->MemoNotifies[0]->Text(), "<b>公告一</b>");
    // Every colour by its Chinese name, none by an identifier.
    for (int i = 0; i < dialog_->CmbWelcomeColor->Items().Count(); ++i)
        EXPECT_FALSE(dialog_->CmbWelcomeColor->Items()[i].starts_with("cl"))
            << dialog_->CmbWelcomeColor->Items()[i];
}

TEST_F(RoomInfoDialogTest, OKWithoutChangesReportsNoChange) {
    // A welcome with its style, and one as a server may have it: no style, markup.
    const std::string welcomes[] = {notices_.Notices[0], "欢迎<b>光临</b> &amp; 再见"};
    for (const std::string& welcome : welcomes) {
        SCOPED_TRACE(welcome);
        saved_.clear();
        notices_.Notices[0] = welcome;
        // Each round refills the same dialog, which the OK of the round before has closed.
        Open();
        gui.Click(dialog_->btnOK, {5, 5});
        ASSERT_EQ(saved_.size(), 1u);
        // OK reports once even when nothing changed, with both flags false, so the receiver must
        // look at the flags and not at the call alone.
        EXPECT_FALSE(saved_[0].settings);
        EXPECT_FALSE(saved_[0].notices);
        // The welcome must come back byte for byte. Rebuilding it from the memo would escape the
        // <b> tags and append a style to a text that had none, and so turn an untouched notice
        // into a changed one.
        EXPECT_EQ(saved_[0].texts.Notices[0], welcome);
        EXPECT_FALSE(dialog_->Showing());
    }
}

TEST_F(RoomInfoDialogTest, ANoticeWithoutStyleKeepsTheWelcomeControlsAndShowsWhole) {
    // This first opening sets the style controls to bold and 12 from the styled welcome. Shape is
    // then moved to another item, so the values found after the second opening can only have been
    // kept.
    Open();
    notices_.Notices[0] = "只有文字";
    dialog_->CmbWelcomeShape->SetItemIndex(2);
    Open();
    EXPECT_EQ(dialog_->memoRoomNotify->Text(), "只有文字");
    EXPECT_EQ(dialog_->CmbWelcomeShape->Text(), "斜体");
    EXPECT_EQ(dialog_->CmbWelcomeSize->Text(), "12");
}

TEST_F(RoomInfoDialogTest, ARoomManagerCannotChangeTheAgentOrViceOwnersOneAndTwo) {
    struct TCase {
        int role;
        int level;
        bool agent;
        bool vice12;
        bool namePassword;
    };
    // Role and level both count: role 50 may edit the first two vice owners and the name at level
    // 100, but loses both at level 1060. Role 30 keeps the name and password without the vice
    // owners, and in this table role 255 alone may change the agent.
    const TCase cases[] = {{30, 100, false, false, true},
                           {255, 100, true, true, true},
                           {100, 100, false, false, false},
                           {50, 1060, false, false, false},
                           {50, 100, false, true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + "/" + std::to_string(c.level));
        Open(c.role, c.level);
        EXPECT_EQ(dialog_->btnSetRoomOwner->Enabled(), c.agent);
        EXPECT_EQ(dialog_->edtRoomMaster->Enabled(), c.agent);
        // The table has no column for places three and four, because they stay enabled in every
        // row. Index 2 is the third place.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(dialog_->btnSetRoomOwners[i]->Enabled(), i >= 2 || c.vice12) << i;
            EXPECT_EQ(dialog_->edtRoomOwners[i]->Enabled(), i >= 2 || c.vice12) << i;
        }
        EXPECT_EQ(dialog_->btnSetRoomPwd->Enabled(), c.namePassword);
        EXPECT_EQ(dialog_->editRoomName->Enabled(), c.namePassword);
    }
}

// The rows run in order on one open dialog and build on each other. "The same id again" presses
// the button with 1003 still in the field and expects no save, because the row before has already
// saved it.
TEST_F(RoomInfoDialogTest, SingleSettingButtonsSaveOnlyWhatChanged) {
    Open();
    struct TCase {
        const char* name;
        std::function<void()> edit;
        // Null means that the button is one of the array btnSetRoomOwners, which a pointer to a
        // single button member cannot name; index then picks it.
        TskSkinButton* TfrmRoomInfo::*button;
        int index;  // of btnSetRoomOwners, or -1
        bool saves;
        // Left empty in rows that save nothing. Calling an empty std::function throws, so the loop
        // must skip those rows before it gets to the check.
        std::function<void(const TRoomInfo&)> check;
    };
    // The long name is 49 letters and one two-byte GBK character, 51 bytes in all. The expected
    // name ends after the letters, so the character is dropped whole and not split. A password of
    // just spaces counts as no password and clears the flag as well.
    const TCase cases[] = {
        {"vice owner 3", [&] { dialog_->edtRoomOwners[2]->SetText("1003"); }, nullptr, 2, true,
         [](const TRoomInfo& r) { EXPECT_EQ(r.ViceOwnerIds[2], 1003u); }},
        {"the same id again", [] {}, nullptr, 2, false, {}},
        {"no number", [&] { dialog_->edtRoomOwners[3]->SetText("abc"); }, nullptr, 3, false, {}},
        {"name cut on a character", [&] { dialog_->editRoomName->SetText(std::string(49, 'a') + "名"); },
         &TfrmRoomInfo::btnSetRoomName, -1, true,
         [](const TRoomInfo& r) { EXPECT_EQ(r.RoomName, std::string(49, 'a')); }},
        {"password cleared", [&] { dialog_->edtPwd->SetText("  "); }, &TfrmRoomInfo::btnSetRoomPwd, -1, true,
         [](const TRoomInfo& r) {
             EXPECT_EQ(r.HasPassword, 0);
             EXPECT_EQ(r.RoomPassword, "");
         }},
        {"speed", [&] { dialog_->cbbSpeed->SetItemIndex(4); }, &TfrmRoomInfo::btnSetSpeed, -1, true,
         [](const TRoomInfo& r) { EXPECT_EQ(r.GiftIntervalMs, 20u); }},
        {"the same speed", [] {}, &TfrmRoomInfo::btnSetSpeed, -1, false, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        saved_.clear();
        c.edit();
        TskSkinButton* button = c.button != nullptr ? dialog_->*c.button : dialog_->btnSetRoomOwners[c.index];
        gui.Click(button, {5, 5});
        ASSERT_EQ(saved_.size(), c.saves ? 1u : 0u);
        if (!c.saves)
            continue;
        EXPECT_TRUE(saved_[0].settings);
        EXPECT_FALSE(saved_[0].notices);
        c.check(saved_[0].room);
        // The saved record also becomes the one the dialog compares with next, which is why
        // pressing the speed button again with the same item saves nothing.
        EXPECT_EQ(dialog_->Room(), saved_[0].room);
    }
}

TEST_F(RoomInfoDialogTest, OKSavesAMultiLineWelcomeWithItsStyleAndTheFlags) {
    Open();
    // Each line break becomes <br>, and the typed angle brackets are escaped, so the only tags in
    // the stored welcome are those the dialog adds for its lines.
    dialog_->memoRoomNotify->SetText("第一行\r\n第二行 <好>\r\n第三行");
    dialog_->CmbWelcomeShape->SetItemIndex(2);
    dialog_->CmbWelcomeSize->SetItemIndex(6);
    dialog_->CmbWelcomeColor->SetSelected(RGB(255, 0, 0));
    // The second memo belongs to Notices[2]. Its 499 letters and one two-byte character make 501
    // GBK bytes.
    dialog_->MemoNotifies[1]->SetText(std::string(499, 'x') + "公");
    dialog_->chkBet->SetChecked(true);
    // The box is worded the other way round from the record: checking "disable" turns PublicChatOn
    // from 1 to 0, whereas chkBet sets AllowDice directly.
    dialog_->chkDisablePubChat->SetChecked(true);
    gui.Click(dialog_->btnOK, {5, 5});
    ASSERT_EQ(saved_.size(), 1u);
    EXPECT_TRUE(saved_[0].settings);
    EXPECT_TRUE(saved_[0].notices);
    EXPECT_EQ(saved_[0].room.AllowDice, 1);
    EXPECT_EQ(saved_[0].room.PublicChatOn, 0);
    // The italic, the 16 and the red come from the controls set above, while 宋体 is left over from
    // the welcome the dialog was opened with.
    EXPECT_EQ(saved_[0].texts.Notices[0],
              "第一行<br>第二行 &lt;好&gt;<br>第三行{style}font:italic 16pt 宋体;color:#FF0000");
    // The memo nobody touched keeps its markup as it was, although another notice is saved with
    // it.
    EXPECT_EQ(saved_[0].texts.Notices[1], "<b>公告一</b>");
    EXPECT_EQ(saved_[0].texts.Notices[2], std::string(499, 'x'))
        << "cut before the character that does not fit";
    // What was saved reads back the same when the dialog opens on it.
    notices_ = saved_[0].texts;
    // Only the notices are carried over here; room_ still holds the original settings.
    Open();
    EXPECT_EQ(dialog_->memoRoomNotify->Lines().Count(), 3);
    EXPECT_EQ(dialog_->memoRoomNotify->Lines()[1], "第二行 <好>");
    EXPECT_EQ(dialog_->CmbWelcomeShape->Text(), "斜体");
    EXPECT_EQ(dialog_->CmbWelcomeSize->Text(), "16");
}

// A colour that cannot be read falls back alone: the size 10 from the same style text is still
// applied, so one bad part does not discard the rest.
TEST_F(RoomInfoDialogTest, AMalformedStyleColourShowsBlue) {
    notices_.Notices[0] = "hi{style}font:normal 10pt 宋体;color:#XYZ";
    Open();
    EXPECT_EQ(dialog_->CmbWelcomeColor->Selected(), RGB(0, 0, 255));
    EXPECT_EQ(dialog_->CmbWelcomeSize->Text(), "10");
}

}  // namespace
}  // namespace corvane::test
