// The chat view: lines appended at the end of its page, the page rebuilt from
// the last five lines after every 150, links reported and never followed, its
// own menus and keys instead of the browser's.

#include "Client/ClientUI/Chat/HtmlChatView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGlyphRun>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Client/ClientUI/Chat/ChatFixture.h"
#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {
namespace {

constexpr int kWaitMs = 5000;

std::string Line(int n) {
    return "<SPAN class=\"nickrgb\">line " + std::to_string(n) + "</SPAN><BR>";
}

class HtmlChatViewTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        view = new THtmlChatView(form);
        view->SetParent(form);
        view->SetAlign(alClient);
        view->OnSelect = [this](TObject*, const std::string& address) { selected.push_back(address); };
        hook = gui.App().AddMessageHook([this](HWND wnd, TMessage& m) {
            bool handled = false;
            view->HandleAppMessage(wnd, m, handled);
            if (handled)
                m.Result = 1;
            return handled;
        });
        ShowForm();
    }
    void TearDown() override {
        hook.Reset();
        ChatFixture::TearDown();
    }

    void Init() {
        view->InitView("", 0);
        gui.ProcessMessages();
    }
    THtmlDocument& Page() { return *view->wb()->Document(); }
    std::string Body() { return Page().Body()->InnerHTML(); }
    std::string Lines(int from, int to) {
        std::string html;
        for (int i = from; i <= to; ++i)
            html += Line(i);
        return html;
    }
    // What the view itself shows (read without asking the page).
    const QTextDocument& ViewText() { return *static_cast<QTextEdit*>(view->wb()->Widget())->document(); }
    bool Shows(const std::string& text) {
        return ViewText().toPlainText().toStdString().find(text) != std::string::npos;
    }
    // The faces that draw the view's text: its laid-out glyph runs' families
    // (in lower case: a face Qt reached by substitution reports its name so).
    std::set<std::string> DrawingFaces() {
        std::set<std::string> faces;
        for (QTextBlock b = ViewText().begin(); b.isValid(); b = b.next()) {
            ViewText().documentLayout()->blockBoundingRect(b);  // laid out up to here
            for (int i = 0; i < b.layout()->lineCount(); ++i)
                for (const QGlyphRun& run : b.layout()->lineAt(i).glyphRuns())
                    faces.insert(run.rawFont().familyName().toLower().toStdString());
        }
        return faces;
    }
    // The view's rows of text as laid out: where each starts, its baseline,
    // its own height and the size of its text.
    struct TRow {
        qreal Left;
        qreal Baseline;
        qreal Height;
        qreal PointSize;
    };
    std::vector<TRow> TextRows() {
        std::vector<TRow> rows;
        const QTextDocument& text = ViewText();
        for (QTextBlock b = text.begin(); b.isValid(); b = b.next()) {
            const QRectF box = text.documentLayout()->blockBoundingRect(b);
            for (int i = 0; i < b.layout()->lineCount(); ++i) {
                const QTextLine row = b.layout()->lineAt(i);
                const QString shown = b.text().mid(row.textStart(), row.textLength()).trimmed();
                if (shown.isEmpty() || shown == QString(QChar::LineSeparator))
                    continue;
                const QTextCharFormat format = b.begin().fragment().charFormat();
                rows.push_back({box.left() + row.x(), box.top() + row.y() + row.ascent(), row.height(),
                                format.font().resolve(text.defaultFont()).pointSizeF()});
            }
        }
        return rows;
    }
    QScrollBar& Scroll() { return *static_cast<QTextEdit*>(view->wb()->Widget())->verticalScrollBar(); }
    void RightClick(TPoint p) {
        gui.Click(view->wb(), p, mbRight);
        gui.ProcessMessages();
    }
    static std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

    // A view of its own, as a new room's (the old one goes).
    void NewView() {
        delete view;
        view = new THtmlChatView(form);
        view->SetParent(form);
        view->SetAlign(alClient);
        gui.ProcessMessages();
        Init();
    }

    // Outlives the form (members end after TearDown).
    TskSkinData testSkin;
    THtmlChatView* view = nullptr;
    THookRegistration hook;
    std::vector<std::string> selected;
};

TEST_F(HtmlChatViewTest, TheViewShowsThePacksTemplateAndTakesLinesOnlyOnceItHasAPage) {
    view->AppendHtml(Line(0));
    EXPECT_EQ(view->LineCount(), 0) << "a line before the page exists is dropped";
    Init();
    EXPECT_EQ(Body(), "");
    EXPECT_NE(Page().Head()->InnerHTML().find(".nickrgb"), std::string::npos) << Page().Head()->InnerHTML();
    view->AppendHtml(Line(1));
    view->AppendHtml(Line(2));
    EXPECT_EQ(Body(), Lines(1, 2));
    EXPECT_EQ(view->LineCount(), 2);
}

TEST_F(HtmlChatViewTest, AfterEvery150LinesThePageIsRebuiltFromTheLastFive) {
    Init();
    for (int i = 1; i <= 150; ++i)
        view->AppendHtml(Line(i));
    EXPECT_EQ(Body(), Lines(1, 150));
    // Each line is a paragraph of its own, laid out alone as it comes.
    EXPECT_GE(Page().RichText().blockCount(), 150);
    view->AppendHtml(Line(151));
    EXPECT_EQ(Body(), Lines(146, 151));
    EXPECT_EQ(view->LineCount(), 1);
    // A long room: the page never holds more than 155 lines.
    for (int i = 152; i <= 1000; ++i)
        view->AppendHtml(Line(i));
    EXPECT_EQ(view->LineCount(), (1000 - 151) % 150 + 1);
    EXPECT_EQ(Body(), Lines(1000 - view->LineCount() - 4, 1000));
    EXPECT_EQ(view->LastLines().Count(), THtmlChatView::KeptLineCount);
    EXPECT_EQ(view->LastLines().Get(4), Line(1000));
}

// The rebuilt page has its lines in the view at once: the view never paints
// it empty while lines wait to show (a flash at every rebuild).
TEST_F(HtmlChatViewTest, TheRebuiltPageShowsItsLinesAtOnce) {
    Init();
    for (int i = 1; i <= 150; ++i)
        view->AppendHtml(Line(i));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line 150"); }, kWaitMs));
    view->AppendHtml(Line(151));
    // Read from the view without letting the loop run.
    EXPECT_EQ(ViewText().toPlainText().toStdString(),
              "line 146\nline 147\nline 148\nline 149\nline 150\nline 151\n");
    // The next lines wait and show together, as before.
    view->AppendHtml(Line(152));
    EXPECT_FALSE(Shows("line 152"));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line 152"); }, kWaitMs));
}

// The rebuilt page is short, but the bar that showed stays (empty) until the
// page needs it again: the text keeps its width instead of being laid out
// whole without the bar and again with it. Clearing the view lets it go.
TEST_F(HtmlChatViewTest, TheScrollBarStaysThroughTheRebuildUntilThePageNeedsItAgain) {
    Init();
    QWidget& viewport = *static_cast<QTextEdit*>(view->wb()->Widget())->viewport();
    for (int i = 1; i <= 150; ++i)
        view->AppendHtml(Line(i));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line 150"); }, kWaitMs));
    ASSERT_TRUE(Scroll().isVisible());
    const int textWidth = viewport.width();
    int widthChanges = 0;
    const auto watch = QObject::connect(&Scroll(), &QScrollBar::rangeChanged,
                                        [&] { widthChanges += viewport.width() != textWidth; });
    view->AppendHtml(Line(151));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line 151"); }, kWaitMs));
    EXPECT_EQ(Scroll().maximum(), 0) << "the six lines fit";
    EXPECT_TRUE(Scroll().isVisible());
    EXPECT_EQ(viewport.width(), textWidth);
    // Filled past the view again: the bar is needed, as before the rebuild.
    int next = 152;
    for (; next < 290 && Scroll().maximum() == 0; ++next) {
        view->AppendHtml(Line(next));
        ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line " + std::to_string(next)); }, kWaitMs));
    }
    ASSERT_GT(Scroll().maximum(), 0);
    EXPECT_TRUE(Scroll().isVisible());
    EXPECT_EQ(viewport.width(), textWidth);
    EXPECT_EQ(widthChanges, 0);
    QObject::disconnect(watch);
    // Cleared by the user, the empty page has no bar.
    view->Clear();
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return !Scroll().isVisible(); }, kWaitMs));
    EXPECT_GT(viewport.width(), textWidth);
}

TEST_F(HtmlChatViewTest, ClearEmptiesThePageButKeepsTheCountAndTheLastLines) {
    Init();
    for (int i = 1; i <= 7; ++i)
        view->AppendHtml(Line(i));
    view->Clear();
    EXPECT_EQ(Body(), "");
    EXPECT_EQ(view->LineCount(), 7);
    EXPECT_EQ(view->LastLines().Get(0), Line(3));
    view->AppendHtml(Line(8));
    EXPECT_EQ(Body(), Line(8));
}

TEST_F(HtmlChatViewTest, TheViewFollowsNewLinesOnlyWhileScrollingIsOn) {
    Init();
    for (int i = 1; i <= 60; ++i)
        view->AppendHtml(Line(i));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line 60"); }, kWaitMs));
    ASSERT_GT(Scroll().maximum(), 0);
    EXPECT_EQ(Scroll().value(), Scroll().maximum());
    view->EnableScroll = false;
    Scroll().setValue(0);
    view->AppendHtml(Line(61));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line 61"); }, kWaitMs));
    EXPECT_EQ(Scroll().value(), 0);
    view->ScrollToEnd();
    EXPECT_EQ(Scroll().value(), Scroll().maximum());
}

// A burst of lines is laid out and painted once: the page's elements have
// every line at once, the view shows them together a moment later (each its
// own paragraph, the view at the end), and whoever reads the page's
// rendering before that finds them all in it.
TEST_F(HtmlChatViewTest, ABurstOfLinesShowsTogetherAndReadingThePageShowsItAtOnce) {
    Init();
    for (int i = 1; i <= 40; ++i)
        view->AppendHtml(Line(i));
    EXPECT_EQ(Body(), Lines(1, 40));
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return Shows("line 40"); }, kWaitMs));
    EXPECT_GE(ViewText().blockCount(), 40);
    EXPECT_GT(Scroll().maximum(), 0);
    EXPECT_EQ(Scroll().value(), Scroll().maximum());

    for (int i = 41; i <= 45; ++i)
        view->AppendHtml(Line(i));
    // Read without letting the loop run: the rendering has the new lines.
    EXPECT_NE(Page().RichText().toPlainText().toStdString().find("line 45"), std::string::npos);
    EXPECT_GE(ViewText().blockCount(), 45);
    view->AppendHtml(Line(46));
    EXPECT_GT(Page().Body()->ScrollHeight(), 0);
    EXPECT_TRUE(Shows("line 46"));
}

TEST_F(HtmlChatViewTest, AClickedLinkIsReportedAndNeverFollowed) {
    Init();
    view->AppendHtml("<A href=\"id:1234:abc\">abcdefghijklmnopqrstuvwxyz</A><BR>");
    gui.Click(view->wb(), {14, 12});
    gui.ProcessMessages();
    EXPECT_EQ(selected, std::vector<std::string>{"id:1234:abc"});
    EXPECT_NE(Body().find("id:1234:abc"), std::string::npos) << "the page stays";
    // The program's own navigations are stopped as well.
    view->wb()->Navigate("http://127.0.0.1:1/");
    gui.ProcessMessages();
    EXPECT_EQ(selected.back(), "http://127.0.0.1:1/");
    EXPECT_FALSE(view->wb()->Busy());
}

struct LinkCase {
    const char* address;
    int id;
    const char* nickName;
};

TEST_F(HtmlChatViewTest, ARightClickOnAUserLinkOpensTheLinkMenuForThatUser) {
    Init();
    const LinkCase cases[] = {
        {"id:1234:Tom Lee", 1234, "Tom"},
        {"id:abc:小明", 0, "小明"},
        {"id:77", 77, ""},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.address);
        view->Clear();
        view->AppendHtml(std::string("<A href=\"") + c.address + "\">abcdefghijklmnopqrstuvwxyz</A><BR>");
        RightClick({14, 12});
        EXPECT_TRUE(MenuShown());
        EXPECT_EQ(view->LinkUserId(), c.id);
        EXPECT_EQ(view->LinkNickName(), c.nickName);
        frame->SkinMenu()->CloseMenu();
    }
    EXPECT_TRUE(selected.empty()) << "a right click is no navigation";
}

TEST_F(HtmlChatViewTest, TheLinkMenusCommandsCopyAndReportTheUser) {
    Init();
    std::vector<std::string> events;
    auto record = [&](const char* name) {
        return [&events, name](TObject*, int id, const std::string& nick) {
            events.push_back(std::string(name) + " " + std::to_string(id) + " " + nick);
        };
    };
    view->OnSelectToGift = record("gift");
    view->OnSelectToChat = record("chat");
    view->OnFindinUserList = record("find");
    view->AppendHtml("<A href=\"id:42:Ann\">abcdefghijklmnopqrstuvwxyz</A><BR>");
    RightClick({14, 12});
    TMenuItem* items = view->LinkMenu()->Items();
    std::vector<std::string> captions;
    for (int i = 0; i < items->Count(); ++i)
        captions.push_back(items->Items(i)->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"复制昵称", "复制ID", "-", "选中赠送用户", "选中聊天对象",
                                                  "用户定位"}));
    items->Find("复制昵称")->Click();
    EXPECT_EQ(ClipboardText(), "Ann");
    items->Find("复制ID")->Click();
    EXPECT_EQ(ClipboardText(), "42");
    items->Find("选中赠送用户")->Click();
    items->Find("选中聊天对象")->Click();
    items->Find("用户定位")->Click();
    EXPECT_EQ(events, (std::vector<std::string>{"gift 42 Ann", "chat 42 Ann", "find 42 Ann"}));
}

TEST_F(HtmlChatViewTest, ACopiedNicknameIsCutTo255BytesOnWholeCharacters) {
    Init();
    std::string nick;
    for (int i = 0; i < 200; ++i)
        nick += "龙";
    view->AppendHtml("<A href=\"id:5:" + nick + "\">abcdefghijklmnopqrstuvwxyz</A><BR>");
    RightClick({14, 12});
    view->LinkMenu()->Items()->Find("复制昵称")->Click();
    std::string copied = ClipboardText();
    EXPECT_EQ(GbkByteLength(copied), 254u);
    EXPECT_EQ(copied, nick.substr(0, 127 * 3));
}

TEST_F(HtmlChatViewTest, TheGeneralMenuEnablesWhatThePageAllows) {
    Init();
    RightClick({100, 100});
    ASSERT_TRUE(MenuShown());
    TMenuItem* items = view->GeneralMenu()->Items();
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->Items(0)->Caption(), "全选(Ctrl+A)");
    EXPECT_EQ(items->Items(1)->Caption(), "复制(Ctrl+C)");
    EXPECT_EQ(items->Items(2)->Caption(), "清除(Ctrl+Q)");
    EXPECT_FALSE(items->Items(0)->Enabled());
    EXPECT_FALSE(items->Items(1)->Enabled());
    EXPECT_FALSE(items->Items(2)->Enabled());
    frame->SkinMenu()->CloseMenu();

    view->AppendHtml("plain text<BR>");
    RightClick({100, 100});
    EXPECT_TRUE(items->Items(0)->Enabled());
    EXPECT_FALSE(items->Items(1)->Enabled()) << "nothing is selected";
    EXPECT_TRUE(items->Items(2)->Enabled());
    frame->SkinMenu()->CloseMenu();

    view->SelectAll();
    RightClick({100, 100});
    EXPECT_TRUE(items->Items(1)->Enabled());
    items->Items(2)->Click();
    EXPECT_EQ(Body(), "");
}

TEST_F(HtmlChatViewTest, TheBrowsersOwnKeysAreReplaced) {
    Init();
    view->wb()->SetFocus();
    // Nothing to select: no error.
    gui.Key(view->wb(), Qt::Key_A, "a", Qt::ControlModifier);
    EXPECT_EQ(Page().Selection().Text(), "");

    view->AppendHtml("copy me");
    QApplication::clipboard()->setText("before");
    gui.Key(view->wb(), Qt::Key_A, "a", Qt::ControlModifier);
    EXPECT_EQ(Page().Selection().Text(), "copy me");
    gui.Key(view->wb(), Qt::Key_C, "c", Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "copy me");

    struct KeyCase {
        WPARAM key;
        unsigned shift;
        bool handled;
    };
    const KeyCase keys[] = {
        {VK_F1 + 4, 0, true},  // F5: no reload
        {'F', ssCtrl, true},   // no find box
        {'F', 0, false},       // typing is the browser's
        {VK_DOWN, 0, false},   // so is moving
        {'Q', ssCtrl, false},  // the view's menu only
    };
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.key);
        TWindowSystem::Instance().SetKeyShift(k.shift);
        TMessage m{WM_KEYDOWN, k.key, 0, 0};
        bool handled = false;
        view->HandleAppMessage(view->wb()->Handle(), m, handled);
        EXPECT_EQ(handled, k.handled);
    }
    TWindowSystem::Instance().SetKeyShift(0);
    // Another window's messages are not the view's.
    TMessage up{WM_RBUTTONUP, 0, 0, 0};
    bool handled = false;
    view->HandleAppMessage(form->Handle(), up, handled);
    EXPECT_FALSE(handled);
    view->HandleAppMessage(view->wb()->Handle(), up, handled);
    EXPECT_TRUE(handled);
}

std::string FaceOf(const QFont& font) {
    return QRawFont::fromFont(font).familyName().toLower().toStdString();
}

TEST_F(HtmlChatViewTest, ALineOfLatinDigitsAndHanIsDrawnInOneFaceTheControlsFaceForThePagesFace) {
    // The template asks for 宋体 by its Latin name, as the controls' fonts name it.
    TFont control;
    control.SetName("宋体");
    const std::string controlFace = FaceOf(ToQFont(control));
    ASSERT_EQ(controlFace, "wenquanyi micro hei");
    Init();
    struct FaceCase {
        std::string line;
        std::set<std::string> faces;
    };
    const FaceCase cases[] = {
        // Parts naming no face take the page's; the sender's text names its own.
        {"<a href=\"id:1007:用户7\" class=\"nickrgb\">用户7(1007)</a><FONT class=\"nickrgb\"> 对 大家 说: "
         "</FONT><FONT STYLE=\"FONT: 9pt 宋体; color: #000000\">第 42 句话, hello everyone 你好</FONT><BR>",
         {controlFace}},
        {"<FONT STYLE=\"font-family: Tahoma\">Tahoma 12 号字</FONT><BR>", {controlFace}},
        {"<FONT face=\"微软雅黑\">yahei 3 雅黑</FONT><BR>", {controlFace}},
        {"<FONT face=\"Arial\">Arial 12</FONT><BR>", {FaceOf(QFont("Arial"))}},
        // Faces we don't map are Qt's to find, installed or not.
        {"<FONT face=\"DejaVu Serif\">serif 12</FONT><BR>", {"dejavu serif"}},
        {"<FONT face=\"No Such Face\">none 12</FONT><BR>", {FaceOf(QFont("No Such Face"))}},
    };
    EXPECT_EQ(FaceOf(QFont("Arial")), "dejavu sans");
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.line);
        view->Clear();
        view->AppendHtml(c.line);
        Page().ShowAppended();
        gui.ProcessMessages();
        EXPECT_EQ(DrawingFaces(), c.faces);
    }
}

// The template's body asks for 10pt text, lines 150 % of their height apart
// and side margins of 6px: a line shows so however it came into the view,
// and the rebuild keeps the lines as they were.
TEST_F(HtmlChatViewTest, ALineShowsInThePagesSizeAndLineHeightHoweverItCameIn) {
    Init();
    const std::string head = Page().Head()->InnerHTML();
    ASSERT_NE(head.find("line-height: 150%"), std::string::npos) << head;
    const struct {
        const char* WayIn;
        std::function<void()> Fill;
        std::size_t Rows;
    } cases[] = {
        {"appended",
         [&] {
             for (int i = 1; i <= 4; ++i)
                 view->AppendHtml(Line(i));
         },
         4},
        {"kept through the rebuild",
         [&] {
             for (int i = 1; i <= THtmlChatView::ResetLineCount + 1; ++i)
                 view->AppendHtml(Line(i));
         },
         THtmlChatView::KeptLineCount + 1},
        {"written with the page",
         [&] { Page().Write("<html><head>" + head + "</head><body>" + Lines(1, 4) + "</body></html>"); }, 4},
    };
    std::vector<TRow> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.WayIn);
        NewView();
        c.Fill();
        Page().ShowAppended();
        gui.ProcessMessages();
        const std::vector<TRow> rows = TextRows();
        ASSERT_EQ(rows.size(), c.Rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].PointSize, 10);
            EXPECT_EQ(rows[i].Left, 6);
            if (i > 0) {
                EXPECT_NEAR(rows[i].Baseline - rows[i - 1].Baseline, 1.5 * rows[i - 1].Height, 0.01);
            }
        }
        // The same rows, in the same places.
        if (first.empty())
            first = rows;
        EXPECT_EQ(rows[0].Baseline, first[0].Baseline);
        EXPECT_EQ(rows[0].Height, first[0].Height);
    }
}

// The chat view on the flat-colour test skin, for a person to look at
// (<build>/artifacts/chat-view.png): the rows of text are one line height
// apart on the screen too.
TEST_F(HtmlChatViewTest, TheViewPaintsItsLinesOneLineHeightApart) {
    StandardTestSkin().LoadInto(testSkin);
    frame->SetSkinData(&testSkin);
    Init();
    for (int i = 1; i <= 30; ++i)
        view->AppendHtml("<a href=\"id:100" + std::to_string(i) + ":用户\" class=\"nickrgb\">用户" +
                         std::to_string(i) + "</a><FONT class=\"nickrgb\"> 对 大家 说: </FONT>第 " +
                         std::to_string(i) + " 句话, hello everyone 你好<BR>");
    Page().ShowAppended();
    gui.ProcessMessages();
    const QImage shot = gui.RenderWindow(form);
    QDir().mkpath(CORVANE_ARTIFACTS_DIR);
    EXPECT_TRUE(shot.save(QString(CORVANE_ARTIFACTS_DIR) + "/chat-view.png"));

    // Where rows of ink begin, down the left half of the view's text.
    QWidget& viewport = *static_cast<QTextEdit*>(view->wb()->Widget())->viewport();
    const QImage text = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb paper = text.pixel(text.width() - 1, text.height() - 1);
    std::vector<int> rowTops;
    bool inked = false;
    for (int y = 0; y < text.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < text.width() / 2 && !ink; ++x)
            ink = text.pixel(x, y) != paper;
        if (ink && !inked)
            rowTops.push_back(y);
        inked = ink;
    }
    const std::vector<TRow> rows = TextRows();
    ASSERT_GE(rows.size(), 2u);
    const int step = static_cast<int>(rows[1].Baseline - rows[0].Baseline);
    EXPECT_EQ(step, 1.5 * rows[0].Height);
    ASSERT_GE(rowTops.size(), 5u);
    for (std::size_t i = 2; i < rowTops.size(); ++i)
        EXPECT_EQ(rowTops[i] - rowTops[i - 1], step) << i;
}

}  // namespace
}  // namespace corvane::test
