// The chat editor's page: one frame whose document is in design mode. What
// the user types and what the editor pastes reads back as the page's markup.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTextEdit>
#include <algorithm>

#include "CorvaneTestPaths.h"
#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/RichTextDocument.h"
#include "WebTestForm.h"

namespace corvane {
namespace {

// The shape of the resource pack's editor page.
const std::string kEditorPage =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head><body>"
    "<iframe id=\"ChatEditor\" src=\"about:blank\" srcdoc=\"&lt;html&gt;&lt;head&gt;&lt;style&gt;p { margin: "
    "0; "
    "}&lt;/style&gt;&lt;/head&gt;&lt;body contenteditable=&quot;true&quot;&gt;&lt;/body&gt;&lt;/html&gt;\" "
    "onload=\"this.contentWindow.document.designMode = 'on';\"></iframe></body></html>";

// The fixture writes the editor page into a browser and keeps the frame's document. Tests type
// through the browser or change the frame's document directly, then read the result back from the
// frame's body. The outer page is looked at only to tell it apart from the frame.
class EditableDocumentTest : public TWebTestForm {
protected:
    EditableDocumentTest() {
        // The blank page comes first, so a document exists to load the markup into. The frame's
        // own content sits in srcdoc with its tags escaped, so it takes a second parse to become a
        // document.
        Open("about:blank")->LoadFromStream(kEditorPage);
        // This is a borrowed pointer, never deleted here. It may be null if the frame was not
        // made, which a constructor cannot assert, so the first test checks it.
        editor = browser->Document()->Frame(0);
    }

    // The cast is unchecked: it holds only while the browser's widget is a QTextEdit.
    QTextEdit& View() { return static_cast<QTextEdit&>(*browser->Widget()); }
    std::string Picture(const char* name) {
        return std::string(CORVANE_TEST_DATA) + "/Platform/Web/data/program/Emotions/" + name;
    }

    THtmlDocument* editor = nullptr;
};

TEST_F(EditableDocumentTest, TheFrameIsTheEditingSurface) {
    ASSERT_EQ(browser->Document()->FrameCount(), 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->DesignMode());
    // Design mode belongs to the frame's document alone. The outer page stays out of it even
    // though the one view they are shown in accepts typing.
    EXPECT_FALSE(browser->Document()->DesignMode());
    EXPECT_FALSE(View().isReadOnly());
    // An index past the last frame gives null, so callers can probe for a frame without asking for
    // the count.
    EXPECT_EQ(browser->Document()->Frame(1), nullptr);
}

TEST_F(EditableDocumentTest, TypedTextReadsBackEscapedInTheBody) {
    browser->SetFocus();
    // The keys go to the browser's widget and not to the body element, so this covers the way from
    // the view back to the tree.
    gui.Type(browser, "a<b c");
    EXPECT_EQ(editor->Body()->InnerHTML(), "a&lt;b c");
    // The outer form adds the body's own tag: name in upper case, attribute kept as the page wrote
    // it.
    EXPECT_EQ(editor->Body()->OuterHTML(), "<BODY contenteditable=\"true\">a&lt;b c</BODY>");
    EXPECT_EQ(editor->Body()->InnerText(), "a<b c");
}

TEST_F(EditableDocumentTest, PastedLineBreakMarksKeepTheirComment) {
    browser->SetFocus();
    gui.Type(browser, "one");
    // The paste lands at the caret, after "one", and must leave the caret behind the comment, or
    // "two" would come out ahead of it.
    editor->Selection().PasteHTML("<BR><!--  -->");
    gui.Type(browser, "two");
    EXPECT_EQ(editor->Body()->InnerHTML(), "one<BR><!--  -->two");
    // In plain text the BR reads as CR LF and the comment adds nothing.
    EXPECT_EQ(editor->Body()->InnerText(), "one\r\ntwo");
}

TEST_F(EditableDocumentTest, PicturesInsertedByPathReadBackAsUrls) {
    browser->SetFocus();
    gui.Type(browser, "hi");
    // This space goes in through the tree, not at the caret, so the tree and the view must agree
    // on the text before the pictures follow.
    editor->Body()->InsertAdjacentHTML("beforeEnd", " ");
    editor->Focus();
    // The caret is put at the end explicitly, since the insertion above did not go through it.
    // Otherwise the first picture could land before the space.
    View().moveCursor(QTextCursor::End);
    editor->Selection().PasteHTML("<img src=\"" + Picture("12.gif") + "\">");
    // There is no caret move between the two pastes: the second picture follows the first only if
    // a paste advances the caret past what it inserted.
    editor->Selection().PasteHTML("<img src=\"" + Picture("7.gif") + "\">");
    const std::string url =
        "file://" + std::string(CORVANE_TEST_DATA) + "/Platform/Web/data/program/Emotions/";
    EXPECT_EQ(editor->Body()->InnerHTML(),
              "hi <IMG src=\"" + url + "12.gif\"><IMG src=\"" + url + "7.gif\">");
    // The pictures are shown: blue (12) and green (7) pixels in the view.
    gui.ProcessMessages();
    QImage shot = gui.Render(browser);
    int blue = 0, green = 0;
    // The scan covers the top left 100 by 30 pixels. A pixel counts when its own channel is above
    // 200 and the other two are below 60, so (0, 0, 255) is blue while a blended (128, 128, 255)
    // is not.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) {
            QColor c = shot.pixelColor(x, y);
            // The comparison chain is a bool, so each pixel adds 0 or 1.
            blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
            green += c.green() > 200 && c.red() < 60 && c.blue() < 60;
        }
    EXPECT_GE(blue, 9);
    EXPECT_GE(green, 9);
}

// Markup set on the body is parsed, while text set through a range is taken literally. The same
// "<i>" that would open an element in the first comes back as "&lt;i&gt;" from the second.
TEST_F(EditableDocumentTest, BodyContentSetAndClearedThroughTheTree) {
    editor->Body()->SetInnerHTML("set <b>bold</b>");
    EXPECT_EQ(editor->Body()->InnerHTML(), "set <B>bold</B>");
    editor->Body()->CreateTextRange().SetText("plain <i>");
    EXPECT_EQ(editor->Body()->InnerHTML(), "plain &lt;i&gt;");
    editor->Body()->SetInnerHTML("");
    EXPECT_EQ(editor->Body()->InnerHTML(), "");
    // The rendering is checked as well as the tree: clearing must leave no stray character in the
    // view's document.
    EXPECT_TRUE(editor->RichText().isEmpty());
}

TEST_F(EditableDocumentTest, TheBodyStyleIsTheTypedTextsDefaultNotPartOfIt) {
    THtmlStyle style = editor->Body()->Style();
    // The setters reach the rendering's default font, which is how text typed later gets the look
    // without carrying it in its markup.
    style.SetFontWeight("bold");
    style.SetColor("#FF0000");
    style.SetFontSize("12pt");
    style.SetFontFamily("宋体");
    // The colour reads back in lower case whatever case it was set in.
    EXPECT_EQ(style.Color(), "#ff0000");
    EXPECT_TRUE(editor->RichText().defaultFont().bold());
    EXPECT_EQ(editor->RichText().defaultFont().pointSize(), 12);
    browser->SetFocus();
    gui.Type(browser, "x");
    // Just the letter: had the style been applied to the typed run, it would come back wrapped in
    // formatting tags.
    EXPECT_EQ(editor->Body()->InnerHTML(), "x");
}

TEST_F(EditableDocumentTest, SelectionRangesReadAndReplaceTheSelectedText) {
    editor->Body()->SetInnerHTML("abc def");
    editor->ExecCommand("SelectAll");
    EXPECT_EQ(editor->Selection().Text(), "abc def");
    // Asked while all seven characters are selected, which is the state in which cutting has
    // something to take.
    EXPECT_TRUE(editor->QueryCommandEnabled("Cut"));
    // The new text replaces the selection and is escaped like typed text. The selection left
    // afterwards is empty.
    editor->Selection().SetText("x<y");
    EXPECT_EQ(editor->Body()->InnerHTML(), "x&lt;y");
    EXPECT_EQ(editor->Selection().Text(), "");
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// A drop: the view takes the drag over it; the drop itself is the owner's
// when it handles drops (the editor decides what goes in), else the view's.
class EditableDocumentDropTest : public EditableDocumentTest {
protected:
    // Plays a whole drag on the viewport, enter and then drop at the same point, and returns true
    // only if both events were accepted. The data must outlive the call, because the events hold
    // only a pointer to it.
    bool DragAndDrop(const QMimeData& mime) {
        QWidget* viewport = View().viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the event can live on the stack and its accepted flag is
        // final when the call returns.
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // Work the drop queued is done before callers look at the page.
        gui.ProcessMessages();
        return enter.isAccepted() && drop.isAccepted();
    }
};

TEST_F(EditableDocumentDropTest, TheOwnerGetsEveryFormatWithTheTextFirstAndThePageStaysAsItWas) {
    std::vector<TDropData> drops;
    // The handler captures the local list by reference and copies each drop into it, so the
    // formats can be examined after the drag data is gone.
    browser->OnDrop = [&](TObject* sender, const TDropData& data) {
        EXPECT_EQ(sender, browser);
        drops.push_back(data);
    };
    QMimeData mime;
    mime.setHtml("<b>bold</b>");
    mime.setText("plain");
    mime.setImageData(QImage(2, 2, QImage::Format_RGB32));
    ASSERT_TRUE(DragAndDrop(mime));
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_FALSE(drops[0].empty());
    // The HTML was set first on the drag data, so text in first place is the browser's ordering
    // and not the order of setting.
    EXPECT_EQ(drops[0][0].Format, "text/plain");
    EXPECT_EQ(drops[0][0].Data, "plain");
    // Searches the whole drop, because the order of the formats after the text is not part of the
    // rule.
    const auto has = [&](const std::string& format) {
        return std::any_of(drops[0].begin(), drops[0].end(),
                           [&](const TDropFormat& f) { return f.Format == format; });
    };
    EXPECT_TRUE(has("text/html"));
    EXPECT_TRUE(has("application/x-qt-image"));
    // With a handler set, the view inserts nothing itself, so the body is still empty after an
    // accepted drop.
    EXPECT_EQ(editor->Body()->InnerText(), "");
}

// No OnDrop is assigned here. The same events are accepted as before, but the text now goes into
// the page.
TEST_F(EditableDocumentDropTest, WithoutAnOwnerTheViewTakesTheDrop) {
    QMimeData mime;
    mime.setText("plain");
    ASSERT_TRUE(DragAndDrop(mime));
    EXPECT_EQ(editor->Body()->InnerText(), "plain");
}

}  // namespace
}  // namespace corvane
