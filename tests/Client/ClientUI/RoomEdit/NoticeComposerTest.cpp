// The horn, temporary-notice and system-notice composers on the shipped skin
// and editor page: their differences, the limits with GBK text, the final
// text fitted to its field, Enter, the horn's kind and the stored fonts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/FrameFont.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/RoomEdit/frmLaba.h"
#include "Client/ClientUI/RoomEdit/frmRoomNotice.h"
#include "Client/ClientUI/RoomEdit/frmSystemNotice.h"
#include "Client/ClientUI/RoomText/RoomTextRules.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"
#include "tests/support/TempFolder.h"

namespace corvane::test {
namespace {

// Drives three notice composers through real clicks and key presses and compares what their OnSend
// handlers deliver. The fixture builds one of each on the shared form, turns every send into a
// tagged line in sent_ and every message box into a line in boxes_. Tests therefore clear those
// lists before an action and read them afterwards. Global state, namely the dialog responder, the
// config file name and UserFont, is swapped in SetUp and put back in TearDown, so a new global
// touched by a composer needs the same treatment.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

class NoticeComposerTest : public ChatFixture {
protected:
    // The base fixture comes first because the composers need its form. The config path and the
    // fonts are replaced before the composers are built, so whatever they take from those globals
    // is the test's and not the user's.
    void SetUp() override {
        ChatFixture::SetUp();
        previous_ = SetDialogResponder([this](const TDialogRequest& r) {
            // Caption, four flag bits and text are joined with colons. The mask 0xF0 keeps bits 4
            // to 7, which is how a box with 48 and a box with 16 stay apart although their texts
            // are the same.
            boxes_.push_back(r.caption + ":" + std::to_string(r.flags & 0xF0) + ":" + r.text);
            return TDialogAnswer{};
        });
        oldConfig_ = gMaskOffSet.FileName();
        // Points the stored settings into the temporary folder, so a font change in a test cannot
        // reach a real config file.
        gMaskOffSet.SetFileName(folder_ / "Users/1001/Config.dat");
        oldFont_ = UserFont;
        // All four entries start with the same text, so a test can tell that an entry changed by
        // comparing it with this one string.
        UserFont = {"宋体,9,0,0,0,0", "宋体,9,0,0,0,0", "宋体,9,0,0,0,0", "宋体,9,0,0,0,0"};
        ShowForm();
        horn_ = new TfrmLaba(form);
        temp_ = new TfrmRoomNotice(form);
        system_ = new TfrmSystemNotice(form);
        // The flag is written as 0 or 1, so a world horn with the text "x" is recorded as "horn 1
        // " followed by the marked-up text.
        horn_->OnSend = [this](const std::string& text, bool world) {
            sent_.push_back("horn " + std::to_string(world) + " " + text);
        };
        temp_->OnSend = [this](const std::string& text) { sent_.push_back("temp " + text); };
        system_->OnSend = [this](const std::string& text) { sent_.push_back("system " + text); };
        gui.ProcessMessages();
    }
    // The responder and the send handlers hold this fixture's address. The responder is global and
    // would outlive the fixture, so the previous one goes back before the base class tears down.
    void TearDown() override {
        SetDialogResponder(previous_);
        gMaskOffSet.SetFileName(oldConfig_);
        UserFont = oldFont_;
        ChatFixture::TearDown();
    }
    std::vector<TNoticeComposer*> All() const { return {horn_, temp_, system_}; }
    // Takes the text between the last "<FONT STYLE...>" tag and the closing "</FONT>", whose
    // length is the 7 subtracted here. The search runs from the back because a prefix may carry
    // tags of its own. For <FONT STYLE="...">abc</FONT> it returns "abc". The input must end with
    // that closing tag, since the 7 bytes are dropped without looking at them.
    static std::string Body(const std::string& sent) {
        const std::size_t open = sent.find('>', sent.rfind("<FONT STYLE"));
        return sent.substr(open + 1, sent.size() - open - 1 - 7);
    }

    TTempFolder folder_;
    std::string oldConfig_;
    TUserFont oldFont_;
    TDialogResponder previous_;
    std::vector<std::string> boxes_;
    std::vector<std::string> sent_;
    TfrmLaba* horn_ = nullptr;
    TfrmRoomNotice* temp_ = nullptr;
    TfrmSystemNotice* system_ = nullptr;
};

TEST_F(NoticeComposerTest, TheThreeDifferWhereTheyShould) {
    struct TCase {
        TNoticeComposer* composer;
        std::string caption;
        std::string prompt;
        std::string send;
        int limit;
        bool fontButton;
        bool emotion;
        bool fontBarShown;
        bool sizeBox;
    };
    const TCase cases[] = {
        {horn_, "小喇叭", TfrmLaba::SmallHornText, "发送喇叭", 200, true, true, false, false},
        {temp_, "临时公告", "发送临时公告：", "发送公告", 800, true, true, false, true},
        {system_, "系统公告", "请输入系统公告的内容：", "发送公告", 200, false, false, true, true},
    };
    // Visibility of the font bar is checked before the font button is clicked, because the click
    // itself shows the bar. A button that a composer does not have is a null pointer, so the click
    // is made only where the table promises one.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.composer->Caption(), c.caption);
        EXPECT_EQ(c.composer->lblPrompt->Caption(), c.prompt);
        EXPECT_EQ(c.composer->btnSend->Caption(), c.send);
        EXPECT_EQ(c.composer->htmlchtdt->MaxLength, c.limit);
        EXPECT_EQ(c.composer->btnFont != nullptr, c.fontButton);
        EXPECT_EQ(c.composer->btnEmotion != nullptr, c.emotion);
        EXPECT_EQ(c.composer->pnlFont->Visible(), c.fontBarShown);
        EXPECT_EQ(c.composer->frmFont->cmbFontSize->Visible(), c.sizeBox);
        if (c.fontButton) {
            gui.Click(c.composer->btnFont, {5, 5});
            EXPECT_TRUE(c.composer->pnlFont->Visible());
        }
    }
    // The two names must refer to one control, so these compare pointers and not captions.
    EXPECT_EQ(system_->btnSendNotice, system_->btnSend);
    EXPECT_EQ(horn_->lblaba, horn_->lblPrompt);
}

// The limits count GBK bytes. A Chinese character here is two of them, although it is three in the
// UTF-8 source, so 100 characters make exactly 200, and 199 letters plus one character make 201
// and are refused.
TEST_F(NoticeComposerTest, LimitsPassAtTheirEdgeAndTheSentTextFitsItsField) {
    struct TCase {
        const char* name;
        TNoticeComposer* composer;
        std::string typed;
        bool sent;
        std::string box;
    };
    // A refusal has the same wording everywhere, but the temporary notice uses another caption and
    // other flag bits than the horn and the system notice.
    const std::string warn = "提示:48:您输入的字数超过最大字符限制！";
    const std::string error = "错误:16:您输入的字数超过最大字符限制！";
    const TCase cases[] = {
        {"horn of 200 GBK bytes", horn_, Repeat("喇", 100), true, ""},
        {"horn of 201", horn_, Repeat("喇", 100) + "x", false, warn},
        {"horn of 199 and a character", horn_, Repeat("a", 199) + "喇", false, warn},
        {"system notice of 200", system_, Repeat("系", 100), true, ""},
        {"system notice of 201", system_, "x" + Repeat("系", 100), false, warn},
        {"temporary notice of 800", temp_, Repeat("临", 400), true, ""},
        {"temporary notice of 801", temp_, Repeat("临", 400) + "y", false, error},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        sent_.clear();
        boxes_.clear();
        // The same composer serves several rows, so the text of the row before must be gone before
        // the next one is set.
        c.composer->htmlchtdt->Clear();
        c.composer->htmlchtdt->SetText(c.typed);
        gui.Click(c.composer->btnSend, {5, 5});
        EXPECT_EQ(boxes_, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // An assertion that stops the test, because the lines below index sent_[0].
        ASSERT_EQ(sent_.size(), c.sent ? 1u : 0u);
        if (!c.sent)
            continue;
        // Drops everything before the first tag, for instance "horn 0 ", so that the test's own
        // label does not count towards the field size below.
        const std::string text = sent_[0].substr(sent_[0].find('<'));
        const std::string body = Body(text);
        EXPECT_TRUE(text.ends_with("</FONT>"));
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the typed text begins with the body. The body may be shorter: 200 typed bytes pass the
        // input limit, yet the tags around them also take room in the field.
        EXPECT_EQ(c.typed.rfind(body, 0), 0u) << "a prefix of what was typed";
        // A body cut through the middle of a two-byte character would not survive the trip to GBK
        // and back unchanged.
        EXPECT_EQ(GbkToUtf8(Utf8ToGbk(body)), body);
        if (c.composer != temp_) {
            // Measures the whole text with its tags and prefix, not just the body, since all of it
            // has to fit the field.
            EXPECT_LE(GbkByteLength(text), roomtext::BroadcastFieldBytes);
        } else {
            EXPECT_EQ(body, c.typed) << "a temporary notice travels whole";
        }
    }
}

TEST_F(NoticeComposerTest, ASystemNoticeGoesBehindTheRedPrefix) {
    system_->htmlchtdt->SetText("abc");
    gui.Click(system_->btnSendNotice, {5, 5});
    ASSERT_EQ(sent_.size(), 1u);
    // Fixes the exact output: the prefix directly followed by the font tag, with no separator. The
    // 9pt and 宋体 come from the stored font set in SetUp.
    EXPECT_EQ(sent_[0], std::string("system ") + roomtext::SystemNoticePrefix +
                            "<FONT STYLE=\"font:9pt 宋体; color:#000000\">abc</FONT>");
}

// The expected count is taken from the composer's own Kind().EnterSends, so changing that flag
// changes what this test asks for.
TEST_F(NoticeComposerTest, EnterSendsFromTheHornAndTheTemporaryNoticeOnly) {
    for (TNoticeComposer* composer : All()) {
        composer->Show();
        gui.ProcessMessages();
        sent_.clear();
        composer->htmlchtdt->SetText("hi");
        // The key goes to the browser inside the editor, so the composer has to be shown and the
        // browser focused before Enter is pressed.
        composer->htmlchtdt->wb()->SetFocus();
        gui.Key(composer->htmlchtdt->wb(), Qt::Key_Return);
        EXPECT_EQ(sent_.size(), composer->Kind().EnterSends ? 1u : 0u) << composer->Caption();
        composer->Hide();
    }
}

TEST_F(NoticeComposerTest, TheHornsKindSetsItsLabelAndFlag) {
    EXPECT_TRUE(horn_->CheckBoxLaba->Checked());
    EXPECT_FALSE(horn_->CheckBoxWorldLaba->Checked());
    // Goes to the world horn, back to the small one and to the world horn again, so switching is
    // checked in both directions and not just away from the initial state.
    for (bool world : {true, false, true}) {
        sent_.clear();
        gui.Click(world ? horn_->CheckBoxWorldLaba : horn_->CheckBoxLaba, {5, 5});
        EXPECT_EQ(horn_->lblaba->Caption(), world ? TfrmLaba::WorldHornText : TfrmLaba::SmallHornText);
        horn_->htmlchtdt->SetText("嘀");
        gui.Click(horn_->btnSend, {5, 5});
        ASSERT_EQ(sent_.size(), 1u);
        EXPECT_TRUE(sent_[0].starts_with(world ? "horn 1 " : "horn 0 ")) << sent_[0];
    }
}

TEST_F(NoticeComposerTest, TheHornWritesAtSizeTenWhateverTheBarSays) {
    // The bar is given size 14 and then a bold change, so a size taken from it would appear as
    // 14pt in the sent text.
    horn_->frmFont->SetFontText("黑体,14,1,0,0,0");
    horn_->frmFont->btnBold->SetDown(true);
    // SetDown changes the button's state; the handler is then called directly in place of a mouse
    // click.
    horn_->frmFont->btnBoldClick(horn_->frmFont->btnBold);
    horn_->htmlchtdt->SetText("x");
    gui.Click(horn_->btnSend, {5, 5});
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_NE(sent_[0].find("10pt"), std::string::npos) << sent_[0];
}

TEST_F(NoticeComposerTest, AChangedFontIsStoredUnderItsKeyAndTheSameOneWritesNothing) {
    const std::string config = gMaskOffSet.FileName();
    struct TCase {
        TNoticeComposer* composer;
        std::string key;
        // A pointer to member lets one loop read the matching UserFont entry for each composer.
        std::string TUserFont::*entry;
    };
    const TCase cases[] = {{horn_, "Laba", &TUserFont::Laba},
                           {temp_, "RoomNotice", &TUserFont::RoomNotice},
                           {system_, "SystemNotice", &TUserFont::SystemNotice}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Removing the file makes the existence check below speak for this row alone. The call
        // does not fail when there is no file yet, as in the first row.
        std::filesystem::remove(config);
        // The same text as stored: nothing is written.
        c.composer->frmFont->SetFontText(UserFont.*c.entry);
        c.composer->frmFont->OnFontChange(*c.composer->frmFont->GetFont(), UserFont.*c.entry);
        EXPECT_FALSE(std::filesystem::exists(config));
        // Bold makes the font text differ from the stored one, which must update the entry in
        // memory and also write the file.
        c.composer->frmFont->btnBold->SetDown(true);
        c.composer->frmFont->btnBoldClick(c.composer->frmFont->btnBold);
        EXPECT_NE(UserFont.*c.entry, "宋体,9,0,0,0,0");
        std::ifstream in(config);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find(c.key + "="), std::string::npos) << text.str();
        // Counts whatever lies in the folder, so a leftover temporary file beside Config.dat would
        // give 2.
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_ / "Users/1001"))
            ++files;
        EXPECT_EQ(files, 1) << "written in one piece";
    }
}

}  // namespace
}  // namespace corvane::test
