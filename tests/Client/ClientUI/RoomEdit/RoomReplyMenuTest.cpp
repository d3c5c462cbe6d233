// "编辑回复..." of a room window's reply menus opens the reply editor; what
// it saves shows in another room window's menu the next time that opens.

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/RoomChat/RoomChatSender.h"
#include "Client/ClientUI/RoomEdit/frmReplyEdit.h"
#include "Client/ClientUI/RoomEdit/frmReplyInput.h"
#include "Client/ClientUI/RoomParts/Reply.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/RoomViews/RoomPartsFixture.h"
#include "tests/support/TempFolder.h"

using namespace corvane;
using namespace roomtest;

namespace {

using TTexts = std::vector<std::string>;

// Puts a second room window on the base fixture's hall and lets both windows read their replies
// from one temporary Reply.dat. A reply added in one window reaches the other through that file,
// after a save and a reload.
class RoomReplyMenuTest : public RoomPartsFixture {
protected:
    void SetUp() override {
        RoomPartsFixture::SetUp();
        other_ = TfrmRoom::Create(
            hall_, {std::make_unique<FakeLoader>(otherEngines_), nullptr, &splash_, &TRoomPartViews::Make});
        ASSERT_NE(other_, nullptr);
        // The window may be destroyed before TearDown; clearing the pointer keeps TearDown from
        // freeing it twice.
        other_->OnDestroy = [this](TObject*) { other_ = nullptr; };
        otherParts_ = dynamic_cast<TRoomPartViews*>(&other_->Views());
        ASSERT_NE(otherParts_, nullptr);
        replyFolder_.AddFile("Reply.dat", "[Auto]\n1=away\n[ShortCut]\n1=hello\n");
        for (TRoomPartViews* parts : {parts_, otherParts_}) {
            // The number picks the section a list is read from: 0 gives [ShortCut] with "hello", 1
            // gives [Auto] with "away".
            parts->ChatSender().ShortCutReplies() = TReply(0, replyFolder_ / "Reply.dat");
            parts->ChatSender().AutoReplies() = TReply(1, replyFolder_ / "Reply.dat");
        }
    }
    void TearDown() override {
        // Freed before the base tears down, since the window was created on hall_ and splash_ from
        // there.
        if (other_ != nullptr)
            other_->Free();
        RoomPartsFixture::TearDown();
    }

    // The editor, when it opens, adds `text` through its input and saves.
    void AddOnOpen(TRoomChatSender& sender, const std::string& text) {
        // Only hooks are set here, so this has to run before the click that opens the editor.
        // Showing the editor presses btnAdd, which brings up the input; the input's own hook sets
        // the text and presses its btnOK, and the editor's btnOK then saves.
        TfrmReplyEdit& editor = sender.ReplyEditor();
        TfrmReplyInput& input = editor.Input();
        const TNotifyEvent inputShow = input.OnShow;
        input.OnShow = [this, &input, inputShow, text](TObject* s) {
            inputShow(s);
            QTimer::singleShot(0, [this, &input, text] {
                // The clock passes ShowDelayMs before the text goes in, so work the input puts off
                // by that delay cannot come after SetText.
                gui_.Advance(TfrmReplyInput::ShowDelayMs);
                input.hceInput->SetText(text);
                gui_.Click(input.btnOK, {5, 5});
            });
        };
        editor.OnShow = [&editor](TObject*) {
            // A zero timer lets the show finish first. The second click counts on the first one
            // returning after the input has closed, or the editor would save without the new text.
            QTimer::singleShot(0, [&editor] {
                editor.btnAdd->ButtonClick();
                editor.btnOK->ButtonClick();
            });
        };
    }
    static TTexts Captions(TMenu& menu) {
        TTexts captions;
        for (int i = 0; i < menu.Items()->Count(); ++i)
            captions.push_back(menu.Items()->Items(i)->Caption());
        return captions;
    }

    FakeLoaderState otherEngines_;
    TfrmRoom* other_ = nullptr;
    TRoomPartViews* otherParts_ = nullptr;
    TTempFolder replyFolder_;
};

TEST_F(RoomReplyMenuTest, ARepliesWrittenInOneRoomShowInTheOthersMenu) {
    struct TCase {
        const char* name;
        bool automatic;
        std::string text;
        TTexts expected;
    };
    const TCase cases[] = {
        {"quick replies", false, "来自编辑器", {"hello", "来自编辑器", "-", "编辑回复..."}},
        {"automatic replies", true, "马上回来", {"away", "马上回来", "-", "编辑回复..."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRoomChatSender& mine = parts_->ChatSender();
        TRoomChatSender& theirs = otherParts_->ChatSender();
        TPopupMenu& myMenu =
            c.automatic ? *parts_->ChatFrame().popAutoReply : *parts_->ChatFrame().popShortCutReply;
        TPopupMenu& theirMenu =
            c.automatic ? *otherParts_->ChatFrame().popAutoReply : *otherParts_->ChatFrame().popShortCutReply;
        (c.automatic ? mine.AutoReplies() : mine.ShortCutReplies()).FillMenu(myMenu);
        (c.automatic ? theirs.AutoReplies() : theirs.ShortCutReplies()).FillMenu(theirMenu);
        // The edit item comes last, so its index moves with the number of replies: 2 when there is
        // one reply and the separator.
        TMenuItem* editItem = myMenu.Items()->Items(myMenu.Items()->Count() - 1);
        ASSERT_EQ(editItem->Caption(), "编辑回复...");
        EXPECT_TRUE(editItem->Enabled());

        AddOnOpen(mine, c.text);
        if (c.automatic)
            mine.AutoReplyItemClick(editItem);
        else
            mine.ShortCutReplyClick(editItem);
        EXPECT_EQ(Captions(myMenu), c.expected) << "the own menu at once";
        // Still three items against four: the save does not touch a menu that another window has
        // already filled.
        EXPECT_NE(Captions(theirMenu), c.expected);

        // The other window's menu as it opens.
        if (c.automatic) {
            otherEngines_.myself.Level = 1010;
            // The list is read again before the menu is filled, as FillMenu builds from the
            // replies in memory. For quick replies the popup handler does both by itself.
            theirs.AutoReplies().ReloadIfChanged();
            theirs.AutoReplies().FillMenu(theirMenu);
        } else {
            theirs.frameChatViewpopShortCutReplyPopup();
        }
        EXPECT_EQ(Captions(theirMenu), c.expected);
    }
}

}  // namespace
