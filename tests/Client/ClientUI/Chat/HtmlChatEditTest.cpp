// The chat editor on the pack's editor page: typed text, line breaks and
// emotion pictures read back as chat text; Enter, the clipboard and the font.

#include "Client/ClientUI/Chat/HtmlChatEdit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <string>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"

namespace corvane::test {
namespace {

// Types, pastes, drops and clicks into a THtmlChatEdit and compares the chat text read back. Keys
// pass through the application's message hook into HandleAppMessage, which handles Enter and the
// Ctrl keys before the browser sees them. An accepted Enter calls OnEnterChat, which reads the
// text into entered; a message box is caught by the dialog responder and kept in boxes. Reading
// through ReadChatText or ReadChatInfo also empties the editor, so many tests use one read as the
// check and as the start of the next step.
class HtmlChatEditTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        edit = new THtmlChatEdit(form);
        edit->SetParent(form);
        edit->SetAlign(alClient);
        edit->OnEnterChat = [this](TObject*) { entered.push_back(edit->ReadChatText()); };
        hook = gui.App().AddMessageHook([this](HWND wnd, TMessage& m) {
            bool handled = false;
            edit->HandleAppMessage(wnd, m, handled);
            if (handled)
                m.Result = 1;
            return handled;
        });
        // Answers each dialog at once, so no modal box waits for a user, and keeps "caption:text"
        // for the checks.
        previous = SetDialogResponder([this](const TDialogRequest& r) {
            boxes.push_back(r.caption + ":" + r.text);
            return TDialogAnswer{};
        });
        ShowForm();
        edit->wb()->SetFocus();
    }
    // The responder and the hook both capture this test, so they are taken out before the fixture
    // tears down and no late message can reach edit.
    void TearDown() override {
        SetDialogResponder(previous);
        hook.Reset();
        ChatFixture::TearDown();
    }

    // Dereferences without a check, so it may be used only once the editor document exists.
    THtmlDocument& Editor() { return *edit->GetEditorDocument(); }
    void Type(const std::string& text) { gui.Type(edit->wb(), text); }
    void Key(int key, Qt::KeyboardModifiers mods = {}) { gui.Key(edit->wb(), key, {}, mods); }

    THtmlChatEdit* edit = nullptr;
    THookRegistration hook;
    TDialogResponder previous;
    std::vector<std::string> entered;
    std::vector<std::string> boxes;
};

TEST_F(HtmlChatEditTest, ThePacksPageGivesAnEditingSurface) {
    ASSERT_NE(edit->GetEditorDocument(), nullptr);
    EXPECT_TRUE(Editor().DesignMode());
    EXPECT_EQ(edit->MaxLength, 1000);
    EXPECT_EQ(edit->FontStyle, "font:10pt 宋体; color:#000000");
}

TEST_F(HtmlChatEditTest, TheFinishedPageIsReportedOnceTheEditingSurfaceExists) {
    auto* second = new THtmlChatEdit(form);
    second->SetParent(form);
    std::vector<TObject*> senders;
    // Set after the construction and still in time, because the report waits for the event loop.
    second->OnNavigateComplete2 = [&](TObject* sender) { senders.push_back(sender); };
    EXPECT_TRUE(senders.empty()) << "reported from the event loop";
    gui.ProcessMessages();
    EXPECT_EQ(senders, std::vector<TObject*>{second->wb()});
}

TEST_F(HtmlChatEditTest, TypedTextReadsEscapedAndReadingEmptiesTheEditor) {
    Type("a<b");
    // The length is that of the escaped text: "a&lt;b" has 6 characters for the 3 typed.
    EXPECT_EQ(edit->GetTextLength(), 6);
    EXPECT_EQ(edit->ReadChatText(), "a&lt;b");
    EXPECT_EQ(Editor().Body()->InnerHTML(), "");
    EXPECT_EQ(edit->ReadChatText(), "");
}

TEST_F(HtmlChatEditTest, CtrlEnterBreaksTheLineWhichReadsAsOneBlank) {
    Type("one");
    Key(Qt::Key_Return, Qt::ControlModifier);
    Type("two");
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(edit->ReadChatText(), "one two");
}

TEST_F(HtmlChatEditTest, EmotionsAreInsertedAtTheCaretAndReadAsCodes) {
    Type("hi");
    edit->InsertEmotion("/p/Emotions/", "12.gif");
    edit->InsertEmotion("/p/VIPEmotions/", "7.gif");
    Type("!");
    EXPECT_EQ(edit->EmotionFolder(), "/p/VIPEmotions/");
    // The folder picks the letter, \e1 for Emotions and \E1 for VIPEmotions, and the file's number
    // follows with two digits: 12.gif gives \e112, 7.gif gives \E107.
    EXPECT_EQ(edit->ReadChatText(), "hi\\e112\\E107!");
}

TEST_F(HtmlChatEditTest, AnUnknownPictureIsDroppedAndTheTextKept) {
    Type("keep");
    // The name holds no number to make a code from, so this picture vanishes while the text and
    // the next picture stay.
    edit->InsertEmotion("/p/Emotions/", "smile.gif");
    edit->InsertEmotion("/p/Emotions/", "3.gif");
    EXPECT_EQ(edit->ReadChatInfo(), "<FONT STYLE=\"font:10pt 宋体; color:#000000\">keep\\e103</FONT>");
    EXPECT_EQ(Editor().Body()->InnerHTML(), "");
}

TEST_F(HtmlChatEditTest, TextAndMarkupSetByTheOwner) {
    edit->SetText("a<b");
    EXPECT_EQ(Editor().Body()->InnerHTML(), "a&lt;b");
    // SetHtml takes markup as it is, where SetText escapes it. On reading, the B tags fall away
    // and the picture becomes a code by its folder and number, even with a file URL in front.
    edit->SetHtml("<B>bold</B> <IMG src=\"file:///p/VIPEmotions/5.gif\">");
    EXPECT_EQ(edit->ReadChatText(), "bold \\E105");
    edit->InsertHtml("<I>x</I>");
    EXPECT_EQ(edit->ReadChatText(), "x");
}

TEST_F(HtmlChatEditTest, BlanksOnlyReadAsNothing) {
    Type("   ");
    // Blanks count as no text, so ReadChatInfo gives an empty string and not an empty FONT
    // element.
    EXPECT_EQ(edit->GetTextLength(), 0);
    EXPECT_EQ(edit->ReadChatInfo(), "");
}

TEST_F(HtmlChatEditTest, EnterSendsUpToMaxLengthAndWarnsAboveIt) {
    // Counted in GBK bytes, two for each Chinese character: "中文ab" is 2+2+1+1 = 6 and just fits,
    // "中文abc" is 7 and is refused.
    edit->MaxLength = 6;
    Key(Qt::Key_Return);
    EXPECT_TRUE(entered.empty()) << "an empty editor sends nothing";
    Type("中文ab");
    Key(Qt::Key_Return);
    EXPECT_EQ(entered, std::vector<std::string>{"中文ab"});
    EXPECT_TRUE(boxes.empty());
    Type("中文abc");
    Key(Qt::Key_Return);
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_EQ(boxes, std::vector<std::string>{"提示:您输入的字数超过最大字符限制！"});
    EXPECT_EQ(edit->GetTextLength(), 7) << "the text is kept";
    // Without a handler Enter only stops the line break.
    edit->OnEnterChat = nullptr;
    Key(Qt::Key_Return);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(edit->ReadChatText(), "中文abc");
}

TEST_F(HtmlChatEditTest, PastedTextIsTextCutOnWholeCharacters) {
    QApplication::clipboard()->setText("a<b & <img src=\"x.gif\">");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->ReadChatText(), "a&lt;b &amp; &lt;img src=&quot;x.gif&quot;&gt;");

    // The single x shifts the two-byte characters to odd offsets, so the limit falls inside one. 1
    // + 1023 * 2 = 2047 bytes fit and the next character would make 2049; in UTF-8 the same text
    // is 1 + 1023 * 3 bytes.
    std::string longText = "x";
    for (int i = 0; i < 1500; ++i)
        longText += "龙";
    QApplication::clipboard()->setText(QString::fromStdString(longText));
    edit->PasteText();
    const std::string pasted = edit->ReadChatText();
    EXPECT_EQ(GbkByteLength(pasted), 2047u);
    EXPECT_EQ(pasted, longText.substr(0, 1 + 1023 * 3));

    // A text that begins with a line end pastes nothing at all, not even the words after it.
    QApplication::clipboard()->setText("\r\nafter a line end");
    edit->PasteText();
    EXPECT_EQ(Editor().Body()->InnerHTML(), "");
}

TEST_F(HtmlChatEditTest, DroppedTextIsTextOnceAndOtherFormatsAreNotTaken) {
    std::string longText = "x";
    for (int i = 0; i < 1500; ++i)
        longText += "龙";
    // Each case lists the formats on offer as pairs of type and data, in which a type may occur
    // twice, and then the text the editor must give back. Without plain text nothing is inserted.
    const struct {
        const char* name;
        TDropData data;
        std::string read;
    } cases[] = {
        {"markup and a foreign picture tag stay text",
         {{"text/plain", "a<b & <img src=\"emotion/12.gif\">"}},
         "a&lt;b &amp; &lt;img src=&quot;emotion/12.gif&quot;&gt;"},
        {"cut on whole characters", {{"text/plain", longText}}, longText.substr(0, 1 + 1023 * 3)},
        {"text offered as HTML too goes in once",
         {{"text/plain", "hi"}, {"text/html", "<b>hi</b>"}, {"text/plain", "hi"}},
         "hi"},
        {"a picture", {{"image/png", std::string("\x89PNG\r\n", 6)}}, ""},
        {"a picture's markup", {{"text/html", "<img src=\"emotion/12.gif\">"}}, ""},
        {"files", {{"text/uri-list", "file:///tmp/12.gif\r\n"}}, ""},
        {"empty text", {{"text/plain", ""}}, ""},
    };
    for (const auto& c : cases) {
        // The read that follows empties the editor, so each case starts from a blank one.
        edit->DropText(c.data);
        EXPECT_EQ(edit->ReadChatText(), c.read) << c.name;
    }
}

TEST_F(HtmlChatEditTest, ADropOnTheBrowserReachesTheEditorAtTheCaret) {
    Type("ab");
    // Qt delivers drag and drop events of a scroll area to its viewport, so they are sent there
    // and not to the view itself.
    auto* view = static_cast<QAbstractScrollArea*>(edit->wb()->Widget());
    QMimeData mime;
    mime.setText("<c>");
    // The drop offers a picture beside the text; the result shows that just the text is taken,
    // escaped and placed after "ab".
    mime.setImageData(QImage(4, 4, QImage::Format_RGB32));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The browser's own handling takes the drag over it; the drop is the editor's.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QApplication::sendEvent(view->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(edit->ReadChatText(), "ab&lt;c&gt;");
}

TEST_F(HtmlChatEditTest, TheFontBecomesTheBodysStyleAndTheChatLinesStyle) {
    // The colour has red in its low byte, so 0x0000FF is written as #ff0000.
    edit->SetFont(fsBold | fsUnderline, "宋体", 0x0000FF, 12);
    EXPECT_EQ(edit->FontStyle, "font:bold 12pt 宋体; color:#ff0000; text-decoration:underline");
    EXPECT_EQ(Editor().Body()->Style().FontWeight(), "bold");
    EXPECT_EQ(Editor().Body()->Style().FontSize(), "12pt");
    edit->SetFont(fsItalic, "Arial", 0x00FF00, 9);
    EXPECT_EQ(edit->FontStyle, "font:italic 9pt Arial; color:#00ff00");
    // The new style has no underline, so SetFont must also take away what the earlier call had set
    // on the body.
    EXPECT_FALSE(Editor().Body()->Style().TextDecorationUnderline());
    Type("x");
    EXPECT_EQ(edit->ReadChatInfo(), "<FONT STYLE=\"font:italic 9pt Arial; color:#00ff00\">x</FONT>");
}

TEST_F(HtmlChatEditTest, TheEditorsKeysAndMenu) {
    Type("abc");
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Editor().Selection().Text(), "abc");
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "abc");
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Editor().Body()->InnerText(), "");
    // Puts back the "abc" that Ctrl+X left on the clipboard, so the menu below opens on an editor
    // with text and no selection.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->GetTextLength(), 3);

    gui.Click(edit->wb(), {20, 10}, mbRight);
    ASSERT_TRUE(MenuShown());
    TMenuItem* items = edit->EditorMenu()->Items();
    std::vector<std::string> captions;
    std::vector<bool> enabled;
    for (int i = 0; i < items->Count(); ++i) {
        captions.push_back(items->Items(i)->Caption());
        enabled.push_back(items->Items(i)->Enabled());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"全选(Ctrl+A)", "复制(Ctrl+C)", "粘贴(Ctrl+V)",
                                                  "剪切(Ctrl+X)", "清除(Ctrl+Q)"}));
    // Copy and cut are disabled because nothing is selected after the paste; select all, paste and
    // clear do not need a selection.
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false, true}));
    frame->SkinMenu()->CloseMenu();

    // Ctrl+Q empties the whole editor without a selection, unlike Ctrl+X above, which cut the
    // selected text.
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Editor().Body()->InnerHTML(), "");
}

}  // namespace
}  // namespace corvane::test
