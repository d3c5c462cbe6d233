// The reply editor and its input on the shipped skin and editor page: the
// list edited through the real input, the 200-byte limit with GBK text, and
// Reply.dat written only by "确定".

#include "Client/ClientUI/RoomEdit/frmReplyEdit.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/RoomEdit/frmReplyInput.h"
#include "Client/ClientUI/RoomParts/Reply.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinListView.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"
#include "tests/support/TempFolder.h"

namespace corvane::test {
namespace {

using TTexts = std::vector<std::string>;

// Joins whole copies of the piece, so the result never ends inside a multi-byte character; with
// zero times it is empty.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Reads in binary mode so that line ends arrive unchanged and two readings can be compared byte
// for byte. A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one press in the editor does; the input, when it opens, is answered
// with `typed` (nothing typed keeps what it shows) and OK, or cancelled.
struct TStep {
    // The fields are filled by position, so a Select step has to spell out the empty text and the
    // false before its index, as in {Select, "", false, 1}.
    enum TKind { Add, Modify, Delete, Select } kind;
    std::string typed;
    bool cancel = false;
    int item = 0;  // for Select
};

// Runs two nested modal dialogs from one thread. Play plans the presses inside the editor, and
// AnswerInput plans the answer for the input that such a press opens. The planned answers wait in
// answers_, and what the dialogs did is collected in shown_ and boxes_.
class ReplyEditTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        previous_ = SetDialogResponder([this](const TDialogRequest& r) {
            boxes_.push_back(r.caption + ":" + r.text);
            return TDialogAnswer{};
        });
        file_ = folder_ / "Reply.dat";
    }
    void TearDown() override {
        SetDialogResponder(previous_);
        ChatFixture::TearDown();
    }

    // The input answers with the next planned answer; it records what it showed.
    void AnswerInput(TfrmReplyInput& input) {
        // The handler stays on the input for as long as the editor lives, so it is installed once.
        // Wrapping it a second time would answer a single opening twice and take two answers from
        // the queue.
        if (answering_)
            return;
        answering_ = true;
        // Keeps the input's own OnShow, which must still run first because it prepares the text
        // that is measured later.
        const TNotifyEvent base = input.OnShow;
        input.OnShow = [this, &input, base](TObject* sender) {
            base(sender);
            // Deferred to the input's event loop, so the click that closes the input comes after
            // its OnShow has returned.
            QTimer::singleShot(0, [this, &input] {
                // The input shows its text once its page has settled.
                gui.Advance(TfrmReplyInput::ShowDelayMs);
                // Measured before the text is replaced: 0 for an addition, 3 when "abc" is being
                // modified.
                shown_.push_back(input.hceInput->GetTextLength());
                // A copy, because erasing the first element on the next line would leave a
                // reference to it dangling.
                const TStep step = answers_.front();
                answers_.erase(answers_.begin());
                if (!step.typed.empty()) {
                    input.hceInput->Clear();
                    input.hceInput->SetText(step.typed);
                }
                gui.Click(step.cancel ? input.btnCancel : input.btnOK, {5, 5});
            });
        };
    }

    // Opens the editor on Reply.dat's quick replies, plays the steps and
    // closes it with "确定" or "取消"; the editor's result.
    int Play(TfrmReplyEdit& editor, TReply& reply, const std::vector<TStep>& steps, bool ok) {
        editor.SetReply(&reply);
        // ShowModal does not return until the editor closes, so the steps must be scheduled from
        // OnShow to run within it. The steps and the result flag are captured by value because
        // this handler remains on the editor after Play has returned.
        editor.OnShow = [&, steps, ok](TObject*) {
            QTimer::singleShot(0, [&, steps, ok] {
                for (const TStep& step : steps) {
                    switch (step.kind) {
                        case TStep::Add:
                        case TStep::Modify:
                            answers_.push_back(step);
                            // Modify without a selected item opens no input, so none is hooked.
                            // Its answer then stays in the queue, which is why the table test
                            // empties answers_ before each row.
                            if (step.kind == TStep::Add || editor.lvReply->Selected() != nullptr)
                                AnswerInput(editor.Input());
                            // Pressed from code: the input's own buttons get the
                            // mouse while this press would still hold it.
                            (step.kind == TStep::Add ? editor.btnAdd : editor.btnModify)->ButtonClick();
                            break;
                        case TStep::Delete:
                            gui.Click(editor.btnDelete, {5, 5});
                            break;
                        case TStep::Select:
                            // Selects by zero-based index and without the mouse; the index must
                            // exist in the list at that moment, after any earlier deletions.
                            editor.lvReply->SetSelected(editor.lvReply->Items()[step.item]);
                            break;
                    }
                }
                // Closes the editor after the last step. Without this press ShowModal would keep
                // waiting and the test would hang.
                gui.Click(ok ? editor.btnOK : editor.btnCancel, {5, 5});
            });
        };
        return editor.ShowModal();
    }

    static TTexts Captions(const TfrmReplyEdit& editor) {
        TTexts texts;
        for (int i = 0; i < editor.lvReply->Items().Count(); ++i)
            texts.push_back(editor.lvReply->Items()[i]->Caption());
        return texts;
    }
    // Uses -1 for no focus, so the tables can state it as a plain number.
    static int FocusedIndex(const TfrmReplyEdit& editor) {
        const TListItem* item = editor.lvReply->ItemFocused();
        return item != nullptr ? item->Index() : -1;
    }

    TTempFolder folder_;
    std::string file_;
    TDialogResponder previous_;
    std::vector<std::string> boxes_;
    std::vector<TStep> answers_;
    std::vector<int> shown_;
    bool answering_ = false;
};

// Each character is two bytes in GBK, so this is exactly 200 bytes, and the extra letter in k201
// is the first byte too many.
const std::string k200 = Repeat("回", 100);
const std::string k201 = Repeat("回", 100) + "x";
const std::string kLimitBox = "提示:回复限制长度为200字符，您输入的字符数超过了此长度";

TEST_F(ReplyEditTest, EditsTheListThroughTheInput) {
    struct TCase {
        const char* name;
        std::string file;
        std::vector<TStep> steps;
        TTexts list;
        int focused;
        std::vector<std::string> boxes;
        std::vector<int> shown;  // the input's text length as it opened
    };
    // Focus after a deletion keeps the same index if an item is still there: removing index 1 of
    // a, b, c leaves c at 1, while removing index 1 of a, b falls back to 0. The refused 201-byte
    // row expects two openings of the input, both empty, so nothing of the refused text carries
    // over.
    const TCase cases[] = {
        {"add", "[ShortCut]\n1=a\n2=b\n", {{TStep::Add, "新的回复"}}, {"a", "b", "新的回复"}, 2, {}, {0}},
        {"a cancelled input adds nothing",
         "[ShortCut]\n1=a\n",
         {{TStep::Add, "不要", true}},
         {"a"},
         -1,
         {},
         {0}},
        {"200 bytes are taken, 201 refused",
         "[ShortCut]\n1=a\n",
         {{TStep::Add, k201}, {TStep::Add, k200}},
         {"a", k200},
         1,
         {kLimitBox},
         {0, 0}},
        {"modify shows the text and replaces it",
         "[ShortCut]\n1=abc\n2=b\n",
         {{TStep::Select, "", false, 0}, {TStep::Modify, "改过"}},
         {"改过", "b"},
         0,
         {},
         {3}},
        {"modify with nothing selected does nothing",
         "[ShortCut]\n1=a\n",
         {{TStep::Modify, "x"}},
         {"a"},
         -1,
         {},
         {}},
        {"deleting the last item focuses the new last",
         "[ShortCut]\n1=a\n2=b\n",
         {{TStep::Select, "", false, 1}, {TStep::Delete}},
         {"a"},
         0,
         {},
         {}},
        {"deleting in the middle focuses the next",
         "[ShortCut]\n1=a\n2=b\n3=c\n",
         {{TStep::Select, "", false, 1}, {TStep::Delete}},
         {"a", "c"},
         1,
         {},
         {}},
        {"deleting the only item leaves nothing focused",
         "[ShortCut]\n1=a\n",
         {{TStep::Select, "", false, 0}, {TStep::Delete}},
         {},
         -1,
         {},
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file must be in place before the TReply below is built on it.
        folder_.AddFile("Reply.dat", c.file);
        // The first argument picks the section: 0 works on [ShortCut] and 1 on [Auto], as the
        // later tests show.
        TReply reply(0, file_);
        auto* editor = new TfrmReplyEdit(form);
        boxes_.clear();
        shown_.clear();
        answers_.clear();
        // Each row has a new editor with an input of its own, which needs the hook again. Left at
        // true, its input would open and wait with nobody to answer it.
        answering_ = false;
        EXPECT_EQ(Play(*editor, reply, c.steps, true), mrOk);
        EXPECT_EQ(Captions(*editor), c.list);
        EXPECT_EQ(FocusedIndex(*editor), c.focused);
        EXPECT_EQ(boxes_, c.boxes);
        EXPECT_EQ(shown_, c.shown);
        EXPECT_EQ(reply.Texts(), c.list);
        // A second object built from the file shows that the list reached the disk and not just
        // the object the editor was given.
        TReply reread(0, file_);
        EXPECT_EQ(reread.Texts(), c.list) << "saved by 确定";
        delete editor;
    }
}

TEST_F(ReplyEditTest, CancelLeavesReplyDatAsItWas) {
    folder_.AddFile("Reply.dat", "[Auto]\n1=away\n[ShortCut]\n1=a\n");
    // Taken as raw bytes, so even a rewrite with the same replies in another layout would be
    // noticed.
    const std::string before = FileText(file_);
    TReply reply(0, file_);
    auto* editor = new TfrmReplyEdit(form);
    // The additions and deletions do happen in the editor's list; "取消" has to keep them from both
    // the file and the reply object.
    EXPECT_EQ(
        Play(*editor, reply, {{TStep::Add, "x"}, {TStep::Select, "", false, 0}, {TStep::Delete}}, false),
        mrCancel);
    EXPECT_EQ(FileText(file_), before);
    EXPECT_EQ(reply.Texts(), TTexts{"a"});
    delete editor;
}

TEST_F(ReplyEditTest, TheEditorReadsWhatAnotherWindowSavedAndKeepsTheOtherSection) {
    folder_.AddFile("Reply.dat", "[Auto]\n1=away\n[ShortCut]\n1=a\n");
    // Both objects are built while the file holds just "a". If the editor relied on what the first
    // one held then, its save would drop the reply added through the other one.
    TReply mine(0, file_);
    TReply other(0, file_);
    gui.Clock().Advance(1000);
    auto* editor = new TfrmReplyEdit(form);
    ASSERT_EQ(Play(*editor, other, {{TStep::Add, "from the other room"}}, true), mrOk);
    // The first window's editor opens on the file as it is now.
    ASSERT_EQ(Play(*editor, mine, {{TStep::Add, "mine"}}, true), mrOk);
    EXPECT_EQ(TReply(0, file_).Texts(), (TTexts{"a", "from the other room", "mine"}));
    EXPECT_EQ(TReply(1, file_).Texts(), TTexts{"away"});
    // One atomic write: no temporary file stays beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
        ++files;
    EXPECT_EQ(files, 1);
    delete editor;
}

TEST_F(ReplyEditTest, TheInputShowsEmotionCodesAsPicturesAndEnterPressesOK) {
    ShowForm();
    auto* input = new TfrmReplyInput(form);
    gui.ProcessMessages();
    EXPECT_EQ(input->Caption(), "输入");
    EXPECT_EQ(input->hceInput->MaxLength, 200);
    input->SetReplyText("hi\\e12");
    // The old handler is copied into base before the assignment replaces it. Calling input->OnShow
    // from inside would call this handler itself without end.
    input->OnShow = [&, base = input->OnShow](TObject* s) {
        base(s);
        QTimer::singleShot(0, [&] {
            // The timer runs from showing until the delay has passed and then stops by itself, so
            // the text is in place before Enter is sent.
            EXPECT_TRUE(input->Timer1->Enabled());
            gui.Advance(TfrmReplyInput::ShowDelayMs);
            EXPECT_FALSE(input->Timer1->Enabled());
            gui.Key(input->hceInput->wb(), Qt::Key_Return);
        });
    };
    // Ask returns after Enter has closed the input. The emotion shown as a picture must come back
    // as the same code, so the text is unchanged.
    EXPECT_EQ(input->Ask(), "hi\\e12");
    delete input;
}

}  // namespace
}  // namespace corvane::test
